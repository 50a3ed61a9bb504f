/*
 * Moves the table's panels off the screen, builds the steps that bring them back, and adds the
 * hidden black cover. sendPanelsAway must run first, as its returned positions are the targets for
 * panelsComeBack. The two share no state but the panel table, whose order ties each position to
 * its panel.
 */
#include "Classes/GameScene/VarnTableEntrance.h"

#include <iterator>

#include "Classes/GameScene/VarnGameTags.h"
#include "engine/actions/Actions.h"
#include "engine/director/Director.h"
#include "engine/render/Sprite.h"

using namespace varn_game;

namespace varn_table {

namespace {

constexpr const char* kWhitePoint = "images/whitepoint.png";

enum class Offscreen { kLeft, kRight, kTop, kBottom };
struct EntrancePanel {
    int tag;
    Offscreen side;
};
// The row order is also the order in which the panels return.
constexpr EntrancePanel kEntrancePanels[] = {
    {kTagPanelMenu, Offscreen::kLeft},  {kTagPanelPlayer1, Offscreen::kLeft},
    {kTagPanelTime, Offscreen::kRight}, {kTagPanelPlayer2, Offscreen::kRight},
    {kTagPanelTop, Offscreen::kTop},    {kTagPanelLow, Offscreen::kBottom},
    {kTagRow2, Offscreen::kLeft},       {kTagRow3, Offscreen::kRight},
};

}  // namespace

std::vector<engine::Point> sendPanelsAway(engine::Node* root) {
    std::vector<engine::Point> homes;
    for (const EntrancePanel& panel : kEntrancePanels) {
        engine::Node* node = root ? root->getChildByTag(panel.tag) : nullptr;
        // A missing panel still gets an entry, so that index i means the same panel in both
        // functions. A second call before the panels are back would record their places off the
        // screen as their homes.
        homes.push_back(node ? node->getPosition() : engine::Point());
        if (!node) continue;
        const engine::Size size = node->getContentSize();
        switch (panel.side) {
            case Offscreen::kLeft:
                // Only one axis changes. A panel 300 wide and placed by its left edge goes to x =
                // -300, just out of view.
                node->setPositionX(-size.width);
                break;
            case Offscreen::kRight:
                node->setPositionX(engine::Director::kDesignWidth);
                break;
            case Offscreen::kTop:
                node->setPositionY(engine::Director::kDesignHeight);
                break;
            case Offscreen::kBottom:
                node->setPositionY(-size.height);
                break;
        }
    }
    return homes;
}

std::vector<engine::FiniteTimeAction*> panelsComeBack(engine::Node* root,
                                                      const std::vector<engine::Point>& homes) {
    std::vector<engine::FiniteTimeAction*> steps;
    // Stops at the shorter of the two lists, so a short or empty homes is never read past its end.
    for (size_t i = 0; i < std::size(kEntrancePanels) && i < homes.size(); ++i) {
        engine::Node* node = root ? root->getChildByTag(kEntrancePanels[i].tag) : nullptr;
        if (!node) continue;
        steps.push_back(
            engine::TargetedAction::create(node, engine::MoveTo::create(kEntranceMoveSeconds, homes[i])));
    }
    return steps;
}

void addBlackout(engine::Node* root, int z, int tag) {
    if (!root) return;
    engine::Sprite* black = engine::Sprite::create(kWhitePoint);
    // Without the picture an empty sprite is added, so the tag can still be found under the root.
    if (!black) black = engine::Sprite::create();
    black->setColor(engine::Color3B::BLACK);
    const engine::Size size = black->getContentSize();
    // Stretches the picture to the screen: one of 4 x 4 gets the scales 320 and 192. A size of 0
    // would divide by zero, so the design size itself is the scale then.
    black->setScaleX(size.width > 0 ? engine::Director::kDesignWidth / size.width
                                    : engine::Director::kDesignWidth);
    black->setScaleY(size.height > 0 ? engine::Director::kDesignHeight / size.height
                                     : engine::Director::kDesignHeight);
    // Anchored at its lower left corner, the cover grows up and to the right from the root's
    // origin.
    black->setAnchorPoint(engine::Vec2(0, 0));
    black->setVisible(false);
    root->addChild(black, z, tag);
}

}  // namespace varn_table
