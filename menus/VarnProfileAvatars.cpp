// The profile's avatars: the large avatar in its frame, the strip of every avatar the player owns
// in the avatar panel that drops in from the top, and the choice of one of them.
#include <string>
#include <vector>

#include "Classes/GameEffects/VarnSoundPlayer.h"
#include "data/VarnSoundId.h"
#include "engine/actions/ActionEase.h"
#include "engine/actions/Actions.h"
#include "engine/platform/Log.h"
#include "engine/ui/ImageView.h"
#include "menus/VarnProfile.h"
#include "menus/VarnShopElement.h"
#include "store/VarnWorkingDB.h"
#include "ui/VarnScreenControls.h"
#include "ui/VarnTextInputKeyboard.h"

namespace {

constexpr const char* kStripName = "ScrollViewAvatarName";
constexpr const char* kAvatarFrame = "ImageViewAvatarFrame";
constexpr const char* kLargeAvatarFormat = "images/avatarszoom/%s_zoom.png";
constexpr int kZLargeAvatar = -10;
constexpr float kLargeAvatarPressedScale = 1.02f;

constexpr int kZAvatar = 1;
constexpr float kAvatarFirstX = 105;
constexpr float kAvatarStep = 180;
constexpr float kAvatarY = 235;
constexpr float kAvatarGrowSeconds = 0.5f;
constexpr int kStripVisibleAvatars = 4;
// Gap as a share of kAvatarWidth: (0.2 + 1) * 150 = 180. That has to match kAvatarStep, because
// avatars are placed by the step while the scroll width is worked out from this spacing.
constexpr float kStripSpacing = 0.2f;
constexpr float kAvatarWidth = 150;
constexpr float kStripMargin = 30;
// Avatars farther than this from the screen's centre fade out.
constexpr float kFadeStart = 300;
constexpr int kFadeFramesAfterArrow = 11;

// The panel drops by its height while the frame shrinks and the side panels make room.
constexpr float kPanelSeconds = 0.2f;
constexpr float kPanelDrop = 440;
constexpr float kSideShift = 220;

// Puts the name in place of "%s": the name "a_x" gives "images/avatarszoom/a_x_zoom.png". The
// format has to keep its "%s"; without it find returns npos and replace throws.
std::string largeAvatarPicture(const std::string& name) {
    std::string picture = kLargeAvatarFormat;
    return picture.replace(picture.find("%s"), 2, name);
}

}  // namespace

engine::ui::ScrollView* VarnProfile::_strip() const {
    return dynamic_cast<engine::ui::ScrollView*>(_getWidget(kTagAvatarNode, kStripName));
}

// The panel's visible flag serves as its open state. It also reads true during both slides, so
// m_panelMoving is needed to tell a resting panel from a moving one. A missing layout or panel
// counts as closed.
bool VarnProfile::isAvatarPanelShown() const {
    engine::Node* root = getChildByTag(kTagLayoutRoot);
    engine::Node* panel = root ? root->getChildByTag(kTagAvatarNode) : nullptr;
    return panel && panel->isVisible();
}

// Each element carries its avatar's name, which _onTouchAvatar reads back to know what was chosen.
// The strip is not cleared first, so a second call would add a second set.
void VarnProfile::_showAllBuyAvatars() {
    engine::ui::ScrollView* strip = _strip();
    if (!strip) return;
    std::vector<std::string> names;
    VarnWorkingDB().loadAllPlayerAvatar(names);
    strip->setInertiaScrollEnabled(false);
    strip->addEventListenerScrollView(
        this, static_cast<engine::ui::SEL_ScrollViewEvent>(&VarnProfile::_scrollEventAvatarsScrool));
    for (size_t i = 0; i < names.size(); ++i) {
        VarnShopElement* avatar = VarnShopElement::create(names[i], VarnShopElement::kElementTypeAvatar);
        if (!avatar) continue;
        avatar->setName(names[i]);
        avatar->setPosition(engine::Vec2(kAvatarFirstX + kAvatarStep * static_cast<float>(i), kAvatarY));
        avatar->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        avatar->setTouchEnabled(true);
        avatar->addTouchEventListener(this, toucheventselector(VarnProfile::_onTouchAvatar));
        avatar->setScale(0);
        avatar->runAction(engine::EaseBackOut::create(engine::ScaleTo::create(kAvatarGrowSeconds, 1)));
        strip->addChild(avatar, kZAvatar, static_cast<int>(i));
    }
    // Has to follow the loop, because the scroll width is worked out from the number of children
    // in the strip.
    _setSizeScrollPane(strip);
}

void VarnProfile::_setSizeScrollPane(engine::ui::ScrollView* strip) {
    _setSizeScrollPane(strip, kStripVisibleAvatars, kStripSpacing);
}

// Up to count avatars fit in the view, so the inner container takes the view's own size and there
// is nothing to scroll. Beyond that the width grows with the avatars: five give 1.2 * 150 * 5 + 30
// = 930. The fifth is centred at 105 + 4 * 180 = 825, so its right edge is at 900 and 30 stay
// free, as on the left. The height is kept.
void VarnProfile::_setSizeScrollPane(engine::ui::ScrollView* strip, int count, float spacing) {
    if (!strip) return;
    const int avatars = static_cast<int>(strip->getChildren().size());
    if (avatars <= count) {
        strip->setInnerContainerSize(strip->getContentSize());
        return;
    }
    const float inner = (spacing + 1) * kAvatarWidth * static_cast<float>(avatars) + kStripMargin;
    strip->setInnerContainerSize(engine::Size(inner, strip->getInnerContainerSize().height));
}

// Sets each avatar's opacity from its x position on the screen. Both arguments are ignored, so
// other methods call it directly to refresh the fade without a scroll event.
void VarnProfile::_scrollEventAvatarsScrool(engine::Ref*, engine::ui::ScrollviewEventType) {
    engine::ui::ScrollView* strip = _strip();
    if (!strip) return;
    for (engine::Node* node : strip->getChildren())
        if (auto* avatar = dynamic_cast<engine::ui::Widget*>(node))
            avatar->setOpacity(
                static_cast<uint8_t>(varn_screen::edgeOpacity(avatar->getWorldPosition().x, kFadeStart)));
}

void VarnProfile::_updateOpacityAvatars(float) {
    _scrollEventAvatarsScrool(nullptr, engine::ui::SCROLLVIEW_EVENT_SCROLLING);
}

// Recomputes the fade over the given number of frames. The first call is no repeat, so 11 frames
// are scheduled as 10 repeats. An earlier run is dropped first, so a second tap starts the count
// afresh. frames must be at least 1: 0 would turn into a huge unsigned count.
void VarnProfile::_fadeAvatarsFor(int frames) {
    unschedule(schedule_selector(VarnProfile::_updateOpacityAvatars));
    schedule(schedule_selector(VarnProfile::_updateOpacityAvatars), 0, static_cast<unsigned>(frames - 1), 0);
}

void VarnProfile::_onTouchScroolViewButton(engine::Ref* sender, engine::ui::TouchEventType event) {
    auto* arrow = dynamic_cast<engine::ui::Widget*>(sender);
    if (!varn_screen::pressFeedback(arrow, event)) return;
    varn_screen::scrollStripStep(_strip(), arrow->getTag() == kTagArrowToStart);
    _fadeAvatarsFor(kFadeFramesAfterArrow);
}

void VarnProfile::_onTouchAvatar(engine::Ref* sender, engine::ui::TouchEventType event) {
    auto* avatar = dynamic_cast<engine::ui::Widget*>(sender);
    if (!avatar || m_panelMoving || m_leaving) return;
    switch (event) {
        case engine::ui::TOUCH_EVENT_BEGAN:
            avatar->setScale(avatar->getScale() * varn_screen::kPressedScale);
            return;
        case engine::ui::TOUCH_EVENT_CANCELED:
            avatar->setScale(avatar->getScale() / varn_screen::kPressedScale);
            return;
        case engine::ui::TOUCH_EVENT_ENDED:
            break;
        default:
            return;
    }
    avatar->setScale(avatar->getScale() / varn_screen::kPressedScale);
    VarnSoundPlayer::playSound(VarnSound::kButton);
    // The picture in the frame changes before the panel closes, so the frame grows back with the
    // new avatar in it.
    _updateIconAvatar(avatar->getName());
    VarnWorkingDB().updatePlayerAvatar(avatar->getName());
    if (isAvatarPanelShown()) _showOrHideAvatarPanel();
}

void VarnProfile::_updateIconAvatar(const std::string& name) {
    engine::ui::Widget* frame = _getWidget(kTagCenterNode, kAvatarFrame);
    if (!frame) return;
    // The tag marks the current large avatar, so removing its holder keeps a single picture in the
    // frame. If the new picture cannot be created, the frame is left without one.
    if (engine::Node* old = frame->getChildByTag(kTagLargeAvatar)) old->removeFromParent();
    engine::ui::ImageView* avatar = engine::ui::ImageView::create(largeAvatarPicture(name));
    if (!avatar) return;
    const engine::Size size = frame->getContentSize();
    avatar->setPosition(engine::Vec2(size.width / 2, size.height / 2));
    avatar->setTouchEnabled(true);
    avatar->addTouchEventListener(this, toucheventselector(VarnProfile::_onTouchIconAvatar));
    frame->addChild(avatar, kZLargeAvatar, kTagLargeAvatar);
}

void VarnProfile::_onTouchIconAvatar(engine::Ref* sender, engine::ui::TouchEventType event) {
    auto* avatar = dynamic_cast<engine::ui::Widget*>(sender);
    if (!avatar || m_panelMoving || m_leaving) return;
    switch (event) {
        case engine::ui::TOUCH_EVENT_BEGAN:
            avatar->setScale(kLargeAvatarPressedScale);
            VarnSoundPlayer::playSound(VarnSound::kButton);
            return;
        case engine::ui::TOUCH_EVENT_CANCELED:
            avatar->setScale(1);
            return;
        case engine::ui::TOUCH_EVENT_ENDED:
            avatar->setScale(1);
            _showOrHideAvatarPanel();
            return;
        default:
            return;
    }
}

// This touch can close the panel but never open it, because it acts only while the panel is shown.
void VarnProfile::_onTouchDeck(engine::Ref*, engine::ui::TouchEventType event) {
    if (event == engine::ui::TOUCH_EVENT_ENDED && isAvatarPanelShown() && !m_panelMoving)
        _showOrHideAvatarPanel();
}

// Toggles the panel: its visible flag gives the direction and way turns that into a sign. Opening
// moves the panel by -440, the left picture by -220 and the right one by +220; closing uses the
// opposite signs. A call during a slide is ignored, because a second set of relative moves would
// leave the nodes displaced.
void VarnProfile::_showOrHideAvatarPanel() {
    engine::Node* root = getChildByTag(kTagLayoutRoot);
    engine::Node* panel = root ? root->getChildByTag(kTagAvatarNode) : nullptr;
    if (!panel || m_panelMoving) return;
    // Brings the opacities up to date before the panel comes into view. They are worked out from x
    // alone, so the vertical slide does not change them.
    _scrollEventAvatarsScrool(nullptr, engine::ui::SCROLLVIEW_EVENT_SCROLLING);
    const bool opening = !panel->isVisible();
    if (VarnTextInputKeyboard* keyboard = getKeyboard()) keyboard->setKeyboardTouchEnable(!opening);

    const float way = opening ? 1.0f : -1.0f;
    std::vector<engine::FiniteTimeAction*> together{engine::TargetedAction::create(
        panel, engine::MoveBy::create(kPanelSeconds, engine::Vec2(0, -kPanelDrop * way)))};
    if (engine::ui::Widget* frame = _getWidget(kTagCenterNode, kAvatarFrame))
        together.push_back(engine::TargetedAction::create(
            frame, engine::ScaleTo::create(kPanelSeconds, opening ? 0.0f : 1.0f)));
    if (engine::ui::Widget* main = _getWidget(kTagLeftNode, "ImageViewMain"))
        together.push_back(engine::TargetedAction::create(
            main, engine::MoveBy::create(kPanelSeconds, engine::Vec2(-kSideShift * way, 0))));
    if (engine::ui::Widget* stats = _getWidget(kTagRightNode, "ImageViewStats"))
        together.push_back(engine::TargetedAction::create(
            stats, engine::MoveBy::create(kPanelSeconds, engine::Vec2(kSideShift * way, 0))));

    m_panelMoving = true;
    engine::FiniteTimeAction* flip =
        engine::CallFunc::create(this, callfunc_selector(VarnProfile::_callbackMovePanel));
    engine::FiniteTimeAction* end =
        engine::CallFunc::create(this, callfunc_selector(VarnProfile::_callbackMovePanelEnd));
    engine::FiniteTimeAction* move = engine::Spawn::create(together);
    // The panel has to be visible during both slides, so opening flips the flag before the move
    // and closing after it. In both orders the end callback comes last and sees the new state.
    runAction(opening ? engine::Sequence::create(flip, move, end, nullptr)
                      : engine::Sequence::create(move, flip, end, nullptr));
}

void VarnProfile::_callbackMovePanel() {
    engine::Node* root = getChildByTag(kTagLayoutRoot);
    if (engine::Node* panel = root ? root->getChildByTag(kTagAvatarNode) : nullptr)
        panel->setVisible(!panel->isVisible());
}

// Runs after the flip, so the regions start taking touches when the panel has opened and stop when
// it has closed. Clearing m_panelMoving lets the next toggle through.
void VarnProfile::_callbackMovePanelEnd() {
    m_panelMoving = false;
    const bool shown = isAvatarPanelShown();
    for (const RegionPanel& region : kRegionPanels)
        if (engine::ui::Widget* widget = _getWidget(region.nodeTag, region.name))
            widget->setTouchEnabled(shown);
}
