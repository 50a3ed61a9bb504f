// The tactics phase: its opening, the Begin and Skip buttons with their lid, and the step that ends
// the phase (Begin) or passes the actor's turn (Skip).
#include <cstdio>

#include "Classes/GameEffects/VarnSoundPlayer.h"
#include "Classes/GameScene/VarnCard.h"
#include "Classes/GameScene/VarnGame.h"
#include "Classes/GameScene/VarnGameTags.h"
#include "Classes/GameScene/VarnStatisticValue.h"
#include "Classes/GameScene/VarnStatistics.h"
#include "data/VarnCardData.h"
#include "data/VarnGameSetting.h"
#include "data/VarnSoundId.h"
#include "engine/actions/ActionEase.h"
#include "engine/actions/Actions.h"
#include "engine/armature/Armature.h"
#include "engine/armature/ArmatureAnimation.h"
#include "engine/platform/Device.h"
#include "engine/platform/Log.h"
#include "engine/ui/Helper.h"
#include "engine/ui/Text.h"
#include "menus/VarnAchiveManager.h"

using namespace varn_game;

namespace {

// Handed to _setCircleTimerTime when the tactics phase opens; _getNextStepGame sets that timer to
// 0 again.
constexpr int kTacticsSeconds = 46;
constexpr int kFullOpacity = 255;
// "PhaseChange" movements: tactics, action, and the same pair for Russian.
constexpr int kPhaseAnimationTactics = 0;
constexpr int kPhaseAnimationRussianShift = 2;
// The command-point panels slide out beside the hands while points may be spent.
constexpr float kCPPanelShownX = 167;
constexpr float kCPPanelSeconds = 0.2f;

bool isRussian() { return engine::Device::getLanguage() == static_cast<int>(engine::LanguageType::RUSSIAN); }

void setText(engine::ui::Widget* widget, const std::string& text) {
    if (auto* label = dynamic_cast<engine::ui::TextBase*>(widget)) label->setText(text);
}

}  // namespace

// Opens a new round. The phase is set before the buttons, texts and tutorial are touched, so
// whatever they call already finds the tactics phase, and isBeginTaken_ is cleared so that Begin
// works once more.
void VarnGame::_setGamePhaseTactical() {
    statistics_->setGamePhase(VarnStatistics::kPhaseTactics);
    isBeginTaken_ = false;
    _setChangeBeginToSkipButton(true);
    // The limit follows the points held at this moment: a side entering the phase with 4 points
    // has a limit of 4, whatever it was in the round before.
    statistics_->setCommandPoints1Limit(
        statistics_->getPlaeyrCPH(VarnStatistics::kCommandPoints1)->getValue());
    statistics_->setCommandPoints2Limit(
        statistics_->getPlaeyrCPH(VarnStatistics::kCommandPoints2)->getValue());

    setText(_getWidget(kTagPanelMenu, "Phase"), phaseTacticalText_);
    _playPhaseChange(kPhaseAnimationTactics);

    // Raised before it is passed on, so the achievements, the round label and the mission check at
    // the round's end all work with the same number.
    ++roundNumber_;
    achiveManager_->setRoundTag(roundNumber_);
    char round[16];
    std::snprintf(round, sizeof round, "%d", roundNumber_);
    setText(_getWidget(kTagPanelTime, "RoundValue"), round);

    _setCircleTimerTime(kTacticsSeconds);
    isDemoBusy_ = false;
    _tutorialOnTacticsPhase();
    _showCPPointPanel(true);
    VarnSoundPlayer::playSound(VarnSound::kTacticsPhase);
}

// The step is taken on release; pressing only makes the sound. The lock test runs for both events,
// so a button locked between press and release does nothing.
void VarnGame::_onTouchBeginSkipButton(engine::Ref*, engine::ui::TouchEventType event) {
    if (!_isButtonTouchEnable()) return;
    if (event == engine::ui::TOUCH_EVENT_BEGAN) {
        VarnSoundPlayer::playSound(VarnSound::kButton);
    } else if (event == engine::ui::TOUCH_EVENT_ENDED) {
        engine::log("onTouchBeginButton");
        _getNextStepGame();
    }
}

void VarnGame::_getNextStepGame() {
    // Without a card on the table Begin waits, unless no hand card could be put there: a side that
    // cannot play passes the phase rather than holding the battle for ever.
    if (isGameOver_ || (!_hasPlayerCardOnTable() && _canPlayerPlaceAnyCard())) return;
    // Read once and kept, so the choice below follows the phase in which the step was requested,
    // even if one of the calls in between changes it.
    const int phase = statistics_->getGamePhase();
    if (phase == VarnStatistics::kPhaseTactics) {
        // One Begin counts per tactics phase: a second press, or another caller, stops here before
        // the timer or the cards are touched. Skip in the action phase isn't held back by this
        // flag.
        if (isBeginTaken_) {
            engine::log("VarnGame: Begin taken already in this phase");
            return;
        }
        isBeginTaken_ = true;
    }
    _setCircleTimerTime(0);
    const int type = _gameType();
    // In kGameTypeOnline and kGameTypeDraft the intellect moves no cards. The bot variants of both
    // are separate types and do pass through this call.
    if (type != VarnGameSetting::kGameTypeOnline && type != VarnGameSetting::kGameTypeDraft)
        _moveCardsTableWithIntellect();

    if (phase == VarnStatistics::kPhaseAction) {
        _passActiveCard();
    } else if (phase == VarnStatistics::kPhaseTactics) {
        // Closing the lid also turns off touch on both buttons; it opens again when the next
        // phase-change animation has ended.
        _setOpenLidButtonStart(false);
        if (VarnGameSetting::traitsOf(type).online) {
            _setGamePhasePreActive();
            _setActiveSetCardsPosition();
        }
    }
}

// Passes the turn of the current actor; without one nothing happens. In online types a pass by
// side 1 is also reported as a step with -1 in the target's place.
void VarnGame::_passActiveCard() {
    engine::log("_setNextCardMove()");
    auto* actor = dynamic_cast<VarnCard*>(_getCardActive());
    if (!actor) return;
    if (VarnGameSetting::traitsOf(_gameType()).online && sideOfTag(actor->getTag()) == 1)
        _setActiveApiSetCardStep(actor->getTag(), -1);
    // An action card is spent once it has made its attack.
    const VarnCardData* record = actor->getCardData();
    // Marked dead before the pass animation starts. An action card that hasn't attacked yet is not
    // spent by passing.
    if (record->getCardType() == VarnCardData::kActionCardType && record->isCardMadeAttack())
        actor->setCardDead(true);
    _playPassAnimation(kTagPanelPlayer1);
}

// Three things block the buttons: a card being zoomed, the zoom node still on screen, and a
// running animation that holds isLockAnimation_.
bool VarnGame::_isButtonTouchEnableBecauseZoom() const {
    if (statistics_->getZoomCardId()) return false;
    engine::Node* zoom = _getRoot()->getChildByTag(kTagZoom);
    if (zoom && zoom->isVisible()) return false;
    return !isLockAnimation_;
}

bool VarnGame::_isButtonTouchEnable() {
    return _gameSetting()->isButtonTouchEnable() && _isButtonTouchEnableBecauseZoom() &&
           !statistics_->isVisibleConcedeWindow() && !isGameOver_;
}

// Keeps the lid and the touch state of the two buttons together. Opening the lid enables only a
// visible button, and Skip must also be at full opacity, so a Skip dimmed by
// _setButtonSkipEnable(false) stays off when the lid opens.
void VarnGame::_setOpenLidButtonStart(bool open) {
    if (engine::ui::Widget* lid = _getWidget(kTagPanelTime, "ImageViewLid")) lid->setVisible(!open);
    engine::ui::Widget* begin = _getWidget(kTagPanelTime, "ButtonBegin");
    engine::ui::Widget* skip = _getWidget(kTagPanelTime, "ButtonSkip");
    if (begin) begin->setTouchEnabled(open && begin->isVisible());
    if (skip) skip->setTouchEnabled(open && skip->isVisible() && skip->getOpacity() == kFullOpacity);
}

// A missing lid counts as open, which matches _setOpenLidButtonStart, where the buttons work
// without one. The direct search leaves out the log message that _getWidget would write.
bool VarnGame::_isOpenLidButtonStart() const {
    engine::Node* layer = _getLayerByNodeTag(kTagPanelTime);
    engine::ui::Widget* lid = layer ? engine::ui::seekWidgetByName(layer, "ImageViewLid") : nullptr;
    return !lid || !lid->isVisible();
}

// Opens the lid once the announcement has finished. In the action phase this also needs an active
// card as the actor; otherwise the lid stays closed.
void VarnGame::_onAnimationEventChangePhase(engine::Armature*, engine::MovementEventType event,
                                            const std::string&) {
    if (event != engine::COMPLETE && event != engine::LOOP_COMPLETE) return;
    if (statistics_->getGamePhase() == VarnStatistics::kPhaseAction) {
        auto* actor = dynamic_cast<VarnCard*>(_getCardActive());
        if (!actor || !actor->isCardActive()) return;
    }
    _setOpenLidButtonStart(true);
}

void VarnGame::_setChangeBeginToSkipButton(bool begin) {
    engine::ui::Widget* buttons[] = {_getWidget(kTagPanelTime, "ButtonBegin"),
                                     _getWidget(kTagPanelTime, "ButtonSkip")};
    for (int i = 0; i < 2; ++i) {
        if (!buttons[i]) continue;
        // True for exactly one button: with begin set, index 0 (Begin) is shown and index 1 (Skip)
        // hidden, and without it the other way round.
        const bool shown = (i == 0) == begin;
        // Full opacity undoes the dimming left by _setGamePhasePreActive or _setButtonSkipEnable.
        buttons[i]->setOpacity(kFullOpacity);
        buttons[i]->setVisible(shown);
        buttons[i]->setTouchEnabled(shown);
    }
}

void VarnGame::_setButtonSkipEnable(bool enable) {
    engine::ui::Widget* skip = _getWidget(kTagPanelTime, "ButtonSkip");
    if (!skip) return;
    skip->setTouchEnabled(enable);
    // The opacity is more than looks: _setOpenLidButtonStart reads it to tell whether Skip may
    // take touches, so it has to change together with the touch state.
    skip->setOpacity(enable ? kFullOpacity : kDimmedOpacity);
}

// Holds the player's input after Begin in online types: both buttons stop taking touches and the
// cards are locked. Begin stays dimmed until _setChangeBeginToSkipButton restores it.
void VarnGame::_setGamePhasePreActive() {
    if (engine::ui::Widget* begin = _getWidget(kTagPanelTime, "ButtonBegin")) {
        begin->setOpacity(kDimmedOpacity);
        begin->setTouchEnabled(false);
    }
    if (engine::ui::Widget* skip = _getWidget(kTagPanelTime, "ButtonSkip")) skip->setTouchEnabled(false);
    statistics_->setLockTouchCard(true);
}

void VarnGame::_showCPPointPanel(bool show) {
    const struct {
        int handTag;
        const char* panel;
        float shownX;
    } panels[] = {{kTagPanelLow, "ImageViewLowCP", -kCPPanelShownX},
                  {kTagPanelTop, "ImageViewTopCP", kCPPanelShownX}};
    // The signs differ because the panels slide in opposite directions: shown, the low one goes to
    // x = -167 and the top one to x = 167. Hiding brings both back to x = 0.
    for (const auto& panel : panels) {
        engine::ui::Widget* widget = _getWidget(panel.handTag, panel.panel);
        if (!widget) continue;
        widget->runAction(engine::EaseBackOut::create(
            engine::MoveTo::create(kCPPanelSeconds, engine::Vec2(show ? panel.shownX : 0, 0))));
    }
}

// A missing dialog layer or armature counts as not playing.
bool VarnGame::_isPhaseChangePlaying() const {
    engine::Node* dialog = _getRoot()->getChildByTag(kTagDialogLayer);
    auto* phase = dialog ? dynamic_cast<engine::Armature*>(dialog->getChildByTag(kTagPhaseChange)) : nullptr;
    return phase && phase->getAnimation()->isPlaying();
}

// Announces a phase with the phase-change armature; its end opens the lid. Without the armature
// nothing would open the lid, so the phase opens it itself.
void VarnGame::_playPhaseChange(int animation) {
    engine::Node* dialog = _getRoot()->getChildByTag(kTagDialogLayer);
    auto* phase = dialog ? dynamic_cast<engine::Armature*>(dialog->getChildByTag(kTagPhaseChange)) : nullptr;
    if (!phase) {
        engine::log("VarnGame: no phase-change animation");
        _setOpenLidButtonStart(true);
        return;
    }
    phase->setVisible(true);
    // The listener is set before the movement starts, since its end event is what opens the lid.
    phase->getAnimation()->setMovementEventCallFunc(
        this, static_cast<engine::SEL_MovementEventCallFunc>(&VarnGame::_onAnimationEventChangePhase));
    // Tactics plays movement 0, or 0 + 2 = 2 on a Russian device, so each Russian movement must
    // sit two places after its counterpart.
    phase->getAnimation()->playWithIndex(animation + (isRussian() ? kPhaseAnimationRussianShift : 0));
}
