// What the card's drag and drop finds of the running battle: the table node and its panels, the
// settings record's button-touch switch and the design coordinates of a touch.
#include "Classes/GameScene/VarnCard.h"
#include "Classes/GameScene/VarnGameTags.h"
#include "Classes/GameScene/VarnStatistics.h"
#include "data/VarnGameSetting.h"
#include "engine/director/Director.h"
#include "engine/nodes/Scene.h"
#include "engine/touch/Touch.h"
#include "engine/ui/Helper.h"
#include "engine/ui/Widget.h"

namespace {

// Hands are measured by a widget of their layer from the node's position as lower-left corner;
// rows by the node's first child around the node's position.
struct PanelKind {
    int tag;
    const char* widget;  // null for a row
};
constexpr PanelKind kPanels[] = {
    {varn_game::kTagPanelTop, "Panel_Top"},
    {varn_game::kTagPanelLow, "Panel_Low"},
    {varn_game::kTagPack1, "Panel_PackCards1"},
    {varn_game::kTagPack2, "Panel_PackCards2"},
    {varn_game::kTagRow1, nullptr},
    {varn_game::kTagRow2, nullptr},
    {varn_game::kTagRow3, nullptr},
};

struct RowOfArea {
    int area;
    int panelTag;
};
constexpr RowOfArea kRowsOfAreas[] = {
    {VarnCard::kAreaPlayerUnits, varn_game::kTagRow1},
    {VarnCard::kAreaOpponentUnits, varn_game::kTagRow1},
    {VarnCard::kAreaPlayerActions1, varn_game::kTagRow2},
    {VarnCard::kAreaOpponentActions1, varn_game::kTagRow2},
    {VarnCard::kAreaPlayerActions2, varn_game::kTagRow3},
    {VarnCard::kAreaOpponentActions2, varn_game::kTagRow3},
};

}  // namespace

engine::Node* VarnCard::_getTableNode() const {
    engine::Node* scene = engine::Director::getInstance()->getRunningScene();
    engine::Node* battle = scene ? scene->getChildByTag(0) : nullptr;
    return battle ? battle->getChildByTag(varn_game::kTagLayoutRoot) : nullptr;
}

VarnCard::TablePanel VarnCard::_getTablePanel(int tag) const {
    engine::Node* table = _getTableNode();
    engine::Node* node = table ? table->getChildByTag(tag) : nullptr;
    if (!node || node->getChildren().empty()) return {};
    engine::Node* layer = node->getChildren().front();
    for (const PanelKind& kind : kPanels) {
        if (kind.tag != tag) continue;
        const engine::Point position = node->getPosition();
        if (!kind.widget) {
            const engine::Size size = layer->getContentSize();
            return {true, engine::Rect(position.x - size.width / 2, position.y - size.height / 2, size.width,
                                       size.height)};
        }
        const engine::ui::Widget* widget = engine::ui::seekWidgetByName(layer, kind.widget);
        if (!widget) return {};
        return {true, engine::Rect(position, widget->getSize())};
    }
    return {};
}

VarnCard::TablePanel VarnCard::_getRowPanel(int area) const {
    for (const RowOfArea& row : kRowsOfAreas)
        if (row.area == area) return _getTablePanel(row.panelTag);
    return {};
}

bool VarnCard::_isTouchAllowedByBattle() const {
    if (!m_statistics) return false;
    // A scene without a settings record plays as a default one, which allows touches.
    const engine::Scene* scene = getScene();
    const VarnGameSetting* setting = VarnGameSetting::ofScene(scene);
    if (setting && !setting->isButtonTouchEnable()) return false;
    return !m_statistics->isVisibleConcedeWindow();
}

engine::Point VarnCard::_getTouchPoint(const engine::Touch* touch) {
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    const engine::Point location = touch->getLocation();
    if (visible.width <= 0 || visible.height <= 0) return location;
    return engine::Point(location.x * engine::Director::kDesignWidth / visible.width,
                         location.y * engine::Director::kDesignHeight / visible.height);
}
