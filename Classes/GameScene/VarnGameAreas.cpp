// Nodes of the battle layout by tag, and the reference point of each area of the board.
#include "Classes/GameEffects/VarnLampContainer.h"
#include "Classes/GameScene/VarnCard.h"
#include "Classes/GameScene/VarnGame.h"
#include "Classes/GameScene/VarnGameTags.h"
#include "engine/ui/Helper.h"

using namespace varn_game;

namespace {

constexpr float kHandOffsetY = 20;

// Ties an area of the board to one half of a row node.
struct RowArea {
    int area;
    int rowTag;
    bool lowerHalf;
};
// Each row node serves two areas: row 1, for instance, holds area 2 in its lower half and area 3
// in its upper half. The dealing code uses the same area numbers, so the two must change together.
constexpr RowArea kRowAreas[] = {
    {2, kTagRow1, true},  {6, kTagRow2, true},  {8, kTagRow3, true},
    {3, kTagRow1, false}, {7, kTagRow2, false}, {9, kTagRow3, false},
};

struct PanelArea {
    int area;
    int nodeTag;
    const char* panel;
    // Hands sit a little off the panel's centre, packs on it.
    float offsetY;
};
constexpr PanelArea kPanelAreas[] = {
    {4, kTagPanelLow, "Panel_Low", -kHandOffsetY},
    {5, kTagPanelTop, "Panel_Top", kHandOffsetY},
    {10, kTagPack1, "Panel_PackCards1", 0},
    {11, kTagPack2, "Panel_PackCards2", 0},
};

}  // namespace

// Returns the first child of the tagged node, which is where the widget searches by name begin.
// Null when the root, the node or that child is absent, so callers check before they search.
engine::Node* VarnGame::_getLayerByNodeTag(int tag) const {
    engine::Node* root = getChildByTag(kTagLayoutRoot);
    engine::Node* node = root ? root->getChildByTag(tag) : nullptr;
    if (!node || node->getChildren().empty()) return nullptr;
    return node->getChildren().front();
}

VarnLampContainer* VarnGame::_getLapContainerByNodeTag(int tag) const {
    engine::Node* root = getChildByTag(kTagLayoutRoot);
    engine::Node* node = root ? root->getChildByTag(tag) : nullptr;
    return node ? dynamic_cast<VarnLampContainer*>(node->getChildByTag(kTagLampContainer)) : nullptr;
}

// The point is in the layout root's coordinates, the same node the dealt cards are added to, so it
// can serve directly as a flight target. An unknown area or an absent node gives a default point.
engine::Point VarnGame::_getPositionCardInToArea(engine::Node* card, int area) const {
    engine::Node* root = getChildByTag(kTagLayoutRoot);
    if (!root) return {};
    for (const RowArea& row : kRowAreas) {
        if (row.area != area) continue;
        engine::Node* node = root->getChildByTag(row.rowTag);
        if (!node) return {};
        const float rowHeight =
            node->getChildren().empty() ? 0 : node->getChildren().front()->getContentSize().height;
        // A battle card is measured by its size on the table, another node by its content size,
        // and a null card counts as having no height.
        const auto* battleCard = dynamic_cast<const VarnCard*>(card);
        const float cardHeight = battleCard ? battleCard->getTableSize().height
                                 : card     ? card->getContentSize().height
                                            : 0;
        // Puts the card's outer edge on the row's outer edge, for a card centred on its position.
        // A row 200 high and a card 80 high give 100 - 40 = 60, so the centre lies 60 below or
        // above the row's own position.
        const float offset = rowHeight / 2 - cardHeight / 2;
        return {node->getPositionX(), node->getPositionY() + (row.lowerHalf ? -offset : offset)};
    }
    for (const PanelArea& panel : kPanelAreas) {
        if (panel.area != area) continue;
        engine::Node* node = root->getChildByTag(panel.nodeTag);
        engine::Node* layer = _getLayerByNodeTag(panel.nodeTag);
        engine::ui::Widget* widget = layer ? engine::ui::seekWidgetByName(layer, panel.panel) : nullptr;
        if (!node || !widget) return {};
        const engine::Size size = widget->getSize();
        // Half the size leads from the node's position to the panel's centre, then the offset
        // applies. For a panel 160 high, the low hand lies at 80 - 20 = 60 above the node and the
        // top hand at 80 + 20 = 100.
        return {node->getPositionX() + size.width / 2,
                node->getPositionY() + size.height / 2 + panel.offsetY};
    }
    return {};
}
