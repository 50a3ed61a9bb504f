// The computer playing: its shot for its own acting card, its take-over of the player's placement
// when the tactics time runs out, the bot button with which the player hands the side over and
// takes it back, the mode hint of the demo and the bot battles, and the log lines that make two
// runs of one seed comparable.
#include <algorithm>
#include <iterator>

#include "Classes/GameEffects/VarnSoundPlayer.h"
#include "Classes/GameScene/VarnCard.h"
#include "Classes/GameScene/VarnGame.h"
#include "Classes/GameScene/VarnGameIntellectFire.h"
#include "Classes/GameScene/VarnGameTags.h"
#include "Classes/GameScene/VarnGameTutorial.h"
#include "Classes/GameScene/VarnOptionalChild.h"
#include "Classes/GameScene/VarnStatistics.h"
#include "data/VarnCardData.h"
#include "data/VarnGameSetting.h"
#include "data/VarnLocalized.h"
#include "engine/actions/ActionEase.h"
#include "engine/actions/Actions.h"
#include "engine/base/Array.h"
#include "engine/director/Director.h"
#include "engine/platform/Log.h"
#include "engine/render/ParticleSystem.h"
#include "ui/VarnWindow.h"

using namespace varn_game;

namespace {

// Two timers drive the computer here: a shot timer that stops itself at its first tick, and the
// demo loop, started when the player's side is handed over. The shot ends in a fire effect or a
// pass. The bot button and setComputerPlays both go through _setPlayerBot, which keeps the
// setting, the two button images and the loop in step. The tactics take-over is a separate path:
// it blocks the cards, runs a scripted placement and ends in _callbackBotGameControl.
constexpr float kBotSignSeconds = 0.5f;
constexpr const char* kBotSignParticle = "particle/roundflash.plist";
constexpr float kBotSignParticleScale = 0.3f;
constexpr int kTagBotSignParticle = 1;
constexpr float kBotButtonPressScale = 1.05f;
constexpr int kSoundButtonDown = 15;
constexpr int kSoundHint = 16;
// The bot button takes touches in the tutorial only once its first steps are over.
constexpr int kTutorialLastLockedStep = 6;

// The mode hint of the demo and the bot battles.
constexpr int kTagModeHint = 11101;
constexpr int kZModeHint = 51;
constexpr float kModeHintWidth = 350;
constexpr float kModeHintHeight = 75;
constexpr float kModeHintY = 640;
constexpr float kWindowScale = 1.1f;
struct ModeHint {
    int gameType;
    const char* title;
    const char* text;
};
// Game types without a row here fall back to kDemoModeHint in _demoAddWindowInfo, so a new mode
// needs a row to get its own title.
constexpr ModeHint kModeHints[] = {
    {VarnGameSetting::kGameTypeOnlineBot, "MGWT_botMultiplayerMode", "MGWN_botMode"},
    {VarnGameSetting::kGameTypeDraftBot, "MGWT_botDraftMode", "MGWN_botMode"},
};
constexpr ModeHint kDemoModeHint = {VarnGameSetting::kGameTypeDemo, "DGWT_demoMode", "DGWN_demoMode"};

VarnCard* asCard(engine::Node* node) { return dynamic_cast<VarnCard*>(node); }

}  // namespace

// ----- the computer's shot -----

void VarnGame::_startComputerShot(engine::Node* card) {
    if (intellectFire_ && intellectFire_->isNeedFire(card))
        schedule(schedule_selector(VarnGame::_setMakeShotBot), kBotDriverSeconds);
}

void VarnGame::_setMakeShotBot(float) {
    // The timer repeats, so it is stopped ahead of the returns below; otherwise the next tick
    // would ask for another shot.
    unschedule(schedule_selector(VarnGame::_setMakeShotBot));
    // In the bot battles the opponent is a remote player.
    if (VarnGameSetting::traitsOf(_gameType()).bot || isGameOver_ || !intellectFire_) return;
    engine::Node* acting = _getCardActive();
    if (!acting) return;
    // The call may change acting, so the effect and the log below use it rather than the card
    // fetched before.
    engine::Node* target = intellectFire_->getCardTargetForFire(acting);
    // The chooser may have handed the turn to another card of the same initiative.
    cardActive_ = acting;
    if (target) {
        _playFireEffect(acting, target, false);
        return;
    }
    // Without a target the card passes, also when it had no valid target at all: waiting would
    // hold the battle for ever, since nothing else moves it on while the computer's card acts.
    engine::log("VarnGame: card %d passes (%d valid targets)", acting->getTag(),
                intellectFire_->getTargetCount());
    _playPassAnimation(kTagPanelPlayer2);
}

// ----- the bot take-over and the bot button -----

void VarnGame::_showPlayerBotSign(engine::ui::Widget* sign) {
    if (!sign) return;
    sign->setVisible(true);
    sign->setScale(0);
    sign->runAction(engine::EaseBackOut::create(engine::ScaleTo::create(kBotSignSeconds, 1)));
    // The tag is reused, so the particle of an earlier showing goes first; otherwise a second call
    // would leave two on the sign.
    removeOptionalChild(sign, kTagBotSignParticle);
    if (engine::ParticleSystem* particle = engine::ParticleSystem::create(kBotSignParticle)) {
        particle->setScale(kBotSignParticleScale);
        const engine::Size size = sign->getContentSize();
        particle->setPosition(size.width / 2, size.height / 2);
        sign->addNode(particle, 1, kTagBotSignParticle);
    }
}

bool VarnGame::_hasBotButton() {
    static constexpr int kTypes[] = {VarnGameSetting::kGameTypeDemo, VarnGameSetting::kGameTypeTutorial,
                                     VarnGameSetting::kGameTypeOnlineBot, VarnGameSetting::kGameTypeDraftBot};
    return std::ranges::find(kTypes, _gameType()) != std::end(kTypes);
}

void VarnGame::_setBotGameControl() {
    // The sign is the bot button's image: a battle that offers no bot button keeps it hidden.
    if (_hasBotButton()) _showPlayerBotSign(_getWidget(kTagPanelMenu, "ImageViewPlayerBotEnable"));
    // Touches go off before the placement starts, so that the player cannot drag a card the script
    // is about to move.
    _disableTouchAllCardOnBotControl();
    // The follow-up is appended even when no card is placed, so _callbackBotGameControl still runs
    // after an empty plan.
    _runScriptedPlacement(engine::CallFunc::create([this] { _callbackBotGameControl(); }));
}

void VarnGame::_callbackBotGameControl() {
    if (engine::ui::Widget* sign = _getWidget(kTagPanelMenu, "ImageViewPlayerBotEnable")) {
        removeOptionalChild(sign, kTagBotSignParticle);
        sign->setVisible(false);
    }
    _demoCreateTouchBeginButton();
    // The placement may have set the flag, and the press above does not start when
    // _isOpenLidButtonStart says no, so its callback cannot be relied on to clear it.
    isDemoBusy_ = false;
    if (VarnGameSetting::traitsOf(_gameType()).online) {
        _setGamePhasePreActive();
        _setActiveSetCardsPosition();
    }
}

void VarnGame::_disableTouchAllCardOnBotControl() {
    if (!arrayCards_) return;
    for (engine::Ref* object : *arrayCards_)
        if (VarnCard* card = asCard(static_cast<engine::Node*>(object))) card->setCardCardTouchEnable(false);
}

// Both images share one listener, which flips the setting whichever was touched; hence the image
// of the present state takes touches and the other is hidden.
void VarnGame::_addPlayerBotButtonAnimation() {
    const bool bot = _gameSetting()->isPlayerBot();
    engine::ui::Widget* enable = _getWidget(kTagPanelMenu, "ImageViewPlayerBotEnable");
    engine::ui::Widget* disable = _getWidget(kTagPanelMenu, "ImageViewPlayerBotDisable");
    for (engine::ui::Widget* image : {enable, disable})
        if (image) image->addTouchEventListener(this, toucheventselector(VarnGame::_onTouchPlayerBotButton));
    if (enable) enable->setTouchEnabled(bot);
    if (disable) disable->setTouchEnabled(!bot);
    _showPlayerBotSign(bot ? enable : disable);
    if (engine::ui::Widget* other = bot ? disable : enable) other->setVisible(false);
}

void VarnGame::_onTouchPlayerBotButton(engine::Ref* sender, engine::ui::TouchEventType event) {
    auto* image = dynamic_cast<engine::ui::Widget*>(sender);
    // The busy flag keeps this button from changing who plays the side in the middle of a scripted
    // sequence.
    if (!image || isDemoBusy_ || isGameOver_ || !_isButtonTouchEnableBecauseZoom()) return;
    const int type = _gameType();
    // The lock needs all three conditions: with the setting off and no bot trait, step 6 is
    // refused and step 7 accepted.
    if (!_gameSetting()->isButtonTouchEnable() && _tutorialStep() <= kTutorialLastLockedStep &&
        !VarnGameSetting::traitsOf(type).bot)
        return;
    switch (event) {
        case engine::ui::TOUCH_EVENT_BEGAN:
            // Press and release multiply and divide by the same factor, so the image returns to
            // whatever scale it had: 0.8 becomes 0.84, then 0.8 again.
            image->setScale(image->getScale() * kBotButtonPressScale);
            VarnSoundPlayer::playSound(kSoundButtonDown);
            return;
        case engine::ui::TOUCH_EVENT_CANCELED:
            image->setScale(image->getScale() / kBotButtonPressScale);
            return;
        case engine::ui::TOUCH_EVENT_ENDED:
            break;
        default:
            return;
    }
    image->setScale(image->getScale() / kBotButtonPressScale);
    _setPlayerBot(!_gameSetting()->isPlayerBot());
}

// Sides count from 1 here. Side 1 is switched over on the spot; for side 2 nothing changes, and
// the answer tells whether the game type permits it. An online type without the bot trait is
// refused, as is any other side number.
bool VarnGame::setComputerPlays(int side) {
    if (side == 1) {
        // After the end of the battle _setPlayerBot would start the demo loop again.
        if (isGameOver_) return false;
        _setPlayerBot(true);
        return true;
    }
    const VarnGameSetting::GameTypeTraits& traits = VarnGameSetting::traitsOf(_gameType());
    if (side == 2 && (!traits.online || traits.bot)) return true;
    engine::log("VarnGame: side %d cannot be handed to the computer in game type %d", side, _gameType());
    return false;
}

// The images and the loop are set from bot rather than toggled, so a repeated call gives the same
// state. A missing widget is skipped and the loop still follows the setting.
void VarnGame::_setPlayerBot(bool bot) {
    _gameSetting()->setPlayerBot(bot);
    engine::log("VarnGame: the player's side is played by %s", bot ? "the computer" : "the player");
    if (engine::ui::Widget* enable = _getWidget(kTagPanelMenu, "ImageViewPlayerBotEnable")) {
        enable->setTouchEnabled(bot);
        enable->setVisible(bot);
    }
    if (engine::ui::Widget* disable = _getWidget(kTagPanelMenu, "ImageViewPlayerBotDisable")) {
        disable->setTouchEnabled(!bot);
        disable->setVisible(!bot);
    }
    _setDemoLoop(bot);
    // A touch lock left over from the computer's play would otherwise outlast it.
    if (!bot) statistics_->setLockTouchCard(false);
}

void VarnGame::_setDemoLoop(bool run) {
    if (run)
        schedule(schedule_selector(VarnGame::_demoUpdateGame), kBotDriverSeconds);
    else
        unschedule(schedule_selector(VarnGame::_demoUpdateGame));
}

// Cancels coming ticks; a fire effect, pass or scripted sequence that has already started is not
// halted here.
void VarnGame::_stopBotAndComputerShot() {
    _setDemoLoop(false);
    unschedule(schedule_selector(VarnGame::_setMakeShotBot));
}

// ----- the mode hint -----

void VarnGame::_demoAddWindowInfo() {
    const int type = _gameType();
    const ModeHint* hint = &kDemoModeHint;
    for (const ModeHint& candidate : kModeHints)
        if (candidate.gameType == type) hint = &candidate;
    VarnWindow* window = VarnWindow::create();
    if (!window) return;
    window->initWindowHint(VarnLocalized::getString(hint->text).c_str(),
                           VarnLocalized::getString(hint->title).c_str(),
                           engine::Size(kModeHintWidth, kModeHintHeight));
    window->setScale(kWindowScale);
    // The x lies half the scaled width left of the middle: a content width of 350 at scale 1.1
    // makes 385, so 192.5 is taken off.
    window->setPosition(
        engine::Director::kDesignWidth / 2 - window->getContentSize().width * kWindowScale / 2, kModeHintY);
    _getRoot()->addChild(window, kZModeHint, kTagModeHint);
    VarnSoundPlayer::playSound(kSoundHint);
}

// ----- the log lines of placements and shots -----

void VarnGame::_logPlacement(engine::Node* node, int fromArea, int toArea) const {
    const VarnCard* card = asCard(node);
    if (!card) return;
    // The line holds no pointer and no time, since these would differ between two runs of the same
    // seed.
    engine::log("VarnGame: card %d placed from area %d into area %d, round %d, %s", card->getTag(), fromArea,
                toArea, roundNumber_, card->getCardData()->getName());
}

// Logs nothing unless both nodes are cards, since it reads the records of both.
void VarnGame::_logShot(engine::Node* actorNode, engine::Node* targetNode) const {
    const VarnCard* actor = asCard(actorNode);
    const VarnCard* target = asCard(targetNode);
    if (!actor || !target) return;
    engine::log("VarnGame: card %d fires at card %d, round %d, %s in area %d at %s in area %d",
                actor->getTag(), target->getTag(), roundNumber_, actor->getCardData()->getName(),
                actor->getArea(), target->getCardData()->getName(), target->getArea());
}
