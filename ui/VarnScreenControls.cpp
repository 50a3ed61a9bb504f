/*
 * Gives the menu screens their shared touch, scrolling, fading, entrance and label behaviour. The
 * functions keep no state of their own: each reads the node's current scale, position or size and
 * works from that, so the moment of the call matters. Scroll steps build on the strip's measured
 * position, and the entrance takes the regions' present places as their goals.
 */
#include "ui/VarnScreenControls.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "Classes/GameEffects/VarnSoundPlayer.h"
#include "data/VarnSoundId.h"
#include "engine/actions/Actions.h"
#include "engine/director/Director.h"
#include "engine/render/LabelTTF.h"
#include "engine/ui/ScrollView.h"

namespace varn_screen {

namespace {

constexpr float kStepPercent = 25;
constexpr float kStepSeconds = 0.1f;
constexpr float kDesignWidth = engine::Director::kDesignWidth;
constexpr float kDesignHeight = engine::Director::kDesignHeight;
constexpr float kDesignCentreX = 640;
constexpr float kFadePerPoint = 2;
constexpr float kFullOpacity = 255;
constexpr const char* kTypedFont = "fonts/Play-Regular.ttf";
constexpr int kZTyped = 5;

}  // namespace

bool pressFeedback(engine::Node* node, engine::ui::TouchEventType event) {
    if (!node) return false;
    switch (event) {
        case engine::ui::TOUCH_EVENT_BEGAN:
            // Growing multiplies and shrinking divides, so a node of any scale returns to it: 0.8
            // becomes 0.84 and then 0.8 again. This needs one cancelled or ended event for each
            // began.
            node->setScale(node->getScale() * kPressedScale);
            VarnSoundPlayer::playSound(VarnSound::kButton);
            return false;
        case engine::ui::TOUCH_EVENT_CANCELED:
            node->setScale(node->getScale() / kPressedScale);
            return false;
        case engine::ui::TOUCH_EVENT_ENDED:
            node->setScale(node->getScale() / kPressedScale);
            return true;
        default:
            return false;
    }
}

float stripPercent(engine::ui::ScrollView* strip) {
    const float range = strip->getInnerContainerSize().width - strip->getContentSize().width;
    // The container moves to negative x as the strip scrolls: 1000 wide in a 400 wide view the
    // range is 600, and x = -150 gives 25 percent. The strip must not be null.
    return -strip->getInnerContainer()->getPositionX() / (range > 0 ? range : strip->getContentSize().width) *
           100;
}

void scrollStripStep(engine::ui::ScrollView* strip, bool towardsStart) {
    if (!strip) return;
    const float now = stripPercent(strip);
    // Steps stop at the ends: from 90 percent towards the end the target is 100, not 115.
    const float to = towardsStart ? std::max(0.0f, now - kStepPercent) : std::min(100.0f, now + kStepPercent);
    strip->scrollToPercentHorizontal(to, kStepSeconds, true);
}

int edgeOpacity(float worldX, float fadeStart) {
    const float visibleWidth = engine::Director::getInstance()->getVisibleSize().width;
    // The distance is measured in design points, so the fade looks alike on any screen width. With
    // fadeStart 450, a design x of 1190 is 550 from the centre and gives 255 - 2 × 100 = 55.
    const float d = std::fabs(worldX * kDesignWidth / visibleWidth - kDesignCentreX);
    const float opacity = d <= fadeStart ? kFullOpacity : kFullOpacity - kFadePerPoint * (d - fadeStart);
    return static_cast<int>(std::max(0.0f, opacity));
}

engine::FiniteTimeAction* regionsEnter(engine::Node* root, int centreTag, int lowerTag, int upperTag,
                                       float seconds) {
    const struct {
        int tag;
        engine::Vec2 away;
    } kEntries[] = {
        {centreTag, {0, -kDesignHeight}}, {lowerTag, {kDesignWidth, 0}}, {upperTag, {0, kDesignHeight}}};
    std::vector<engine::FiniteTimeAction*> moves;
    for (const auto& entry : kEntries) {
        engine::Node* region = root ? root->getChildByTag(entry.tag) : nullptr;
        if (!region) continue;
        const engine::Vec2 home = region->getPosition();
        // The region is moved away at once, not when the action starts, so the returned action
        // must be run to bring it home. Call this while the regions rest in their places, since
        // home is read from there.
        region->setPosition(home + entry.away);
        moves.push_back(engine::TargetedAction::create(region, engine::MoveTo::create(seconds, home)));
    }
    // A zero delay stands in when no region was found, so the caller gets an action it can chain
    // in either case.
    if (moves.empty()) return engine::DelayTime::create(0);
    return engine::Sequence::create(moves);
}

void setScaleWithin(engine::Node* node, float scale, float maxWidth) {
    if (!node) return;
    node->setScale(scale);
    // The content size is unscaled. A label 900 wide at scale 0.5 takes 450; with maxWidth 360 the
    // scale becomes 0.5 × 360 / 450 = 0.4.
    const float width = node->getContentSize().width * scale;
    if (width > maxWidth && width > 0) node->setScale(scale * maxWidth / width);
}

engine::LabelTTF* replaceTypedLabel(engine::Node* parent, int tag, float fontSize, const engine::Size& box,
                                    const engine::Vec2& position) {
    if (!parent) return nullptr;
    if (engine::Node* old = parent->getChildByTag(tag)) old->removeFromParent();
    engine::LabelTTF* label =
        engine::LabelTTF::create("", kTypedFont, fontSize, box, engine::TextHAlignment::LEFT);
    // The old label is already gone at this point, so a caller must drop any pointer to it even
    // when it gets null back.
    if (!label) return nullptr;
    label->setAnchorPoint(engine::Vec2(0, 1));
    label->setPosition(position);
    if (auto* widget = dynamic_cast<engine::ui::Widget*>(parent))
        widget->addNode(label, kZTyped, tag);
    else
        parent->addChild(label, kZTyped, tag);
    return label;
}

}  // namespace varn_screen
