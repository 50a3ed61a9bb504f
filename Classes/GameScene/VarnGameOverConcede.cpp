// Conceding: "ButtonMenu" opens the concede window (the demo and the tutorial leave at once), and
// its confirming button ends the battle as a loss.
#include "Classes/GameEffects/VarnSoundPlayer.h"
#include "Classes/GameScene/VarnGame.h"
#include "Classes/GameScene/VarnGameTags.h"
#include "Classes/GameScene/VarnStatistics.h"
#include "data/VarnGameSetting.h"
#include "data/VarnLocalized.h"
#include "data/VarnSoundId.h"
#include "engine/platform/Log.h"
#include "ui/VarnWindow.h"

using namespace varn_game;

namespace {

// The window keeps its own size, 480 by 210, and is drawn at this scale, so placement has to count
// the scaled width.
constexpr float kWindowScale = 1.1f;
constexpr float kWindowWidth = 480;
constexpr float kWindowHeight = 210;
constexpr float kWindowCentreX = 640;
constexpr float kWindowY = 300;
constexpr float kWindowFadeSeconds = 0.3f;
constexpr int kFullOpacity = 255;
// The same list hides these dialog children when the window opens and shows them when it closes,
// so a tag added here is handled both ways.
constexpr int kDialogHidden[] = {kTagDialogHidden1, kTagDialogHidden2};

}  // namespace

// The press only plays the sound; the action waits for the release, and a cancelled touch does
// nothing. Both are ignored once the battle is over or while the window is reported visible.
void VarnGame::_onTouchMenuButton(engine::Ref*, engine::ui::TouchEventType event) {
    if (statistics_->isVisibleConcedeWindow() || isGameOver_) return;
    if (event == engine::ui::TOUCH_EVENT_BEGAN) {
        VarnSoundPlayer::playSound(VarnSound::kButton);
    } else if (event == engine::ui::TOUCH_EVENT_ENDED) {
        const int type = _gameType();
        if (VarnGameSetting::traitsOf(type).mayConcede) {
            _getShowWindowConcede();
        } else {
            _returnMenuScene();
        }
    }
}

void VarnGame::_getShowWindowConcede() {
    engine::Node* dialog = _getRoot()->getChildByTag(kTagDialogLayer);
    // The window is created only when there is a dialog layer to hold it. If either is missing,
    // the method returns before it has hidden anything.
    VarnWindow* window = dialog ? VarnWindow::create() : nullptr;
    if (!window) {
        engine::log("VarnGame: no concede window");
        return;
    }
    window->initWindowWithDialog(VarnLocalized::getString("MGWN_concede").c_str(),
                                 VarnLocalized::getString("MGWT_concede").c_str(),
                                 engine::Size(kWindowWidth, kWindowHeight));
    window->setScale(kWindowScale);
    // The x position is the centre less half the scaled width: for a content width of 480 that is
    // 640 - 480 * 1.1 / 2 = 376.
    window->setPosition(
        engine::Vec2(kWindowCentreX - window->getContentSize().width * kWindowScale / 2, kWindowY));
    window->setWindowOpacity(0);
    window->setWindowFadeTo(kWindowFadeSeconds, kFullOpacity, false);
    // The cast drops VarnGame from the pointer's type, so the target set next must be a VarnGame.
    window->m_callback = static_cast<VarnWindow::SEL_WindowButton>(&VarnGame::_callbackTouchDialogButton);
    window->m_callbackTarget = this;
    // No pointer to the window is kept; the button callback finds it again by this tag.
    dialog->addChild(window, kZConcedeWindow, kTagConcedeWindow);
    for (int tag : kDialogHidden)
        if (engine::Node* child = dialog->getChildByTag(tag)) child->setVisible(false);
}

// Whichever button is touched closes the window and brings the hidden children back. Only the
// concede button goes on to the loss; a null button counts as a refusal.
void VarnGame::_callbackTouchDialogButton(engine::ui::ImageView* button) {
    engine::Node* dialog = _getRoot()->getChildByTag(kTagDialogLayer);
    auto* window = dialog ? dynamic_cast<VarnWindow*>(dialog->getChildByTag(kTagConcedeWindow)) : nullptr;
    if (window) {
        window->setTouchEnabled(false);
        // A second button touched while the window fades must not concede twice.
        window->m_callbackTarget = nullptr;
        window->setWindowFadeTo(kWindowFadeSeconds, 0, true);
    }
    if (dialog)
        for (int tag : kDialogHidden)
            if (engine::Node* child = dialog->getChildByTag(tag)) child->setVisible(true);
    if (!button || button->getTag() != VarnWindow::kTagConcede) return;
    engine::log("VarnGame: the player concedes");
    const int type = _gameType();
    // Only an online battle sends the concede word, and in the tactics phase the card positions
    // are handled before it. The loss below follows for online and offline battles alike.
    if (VarnGameSetting::traitsOf(type).online) {
        if (statistics_->getGamePhase() == VarnStatistics::kPhaseTactics) _setActiveSetCardsPosition();
        _setActiveApiGameOver("concede");
    }
    _setShowGameOverWin(false);
}
