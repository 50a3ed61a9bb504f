// The computer playing the player's side as a finger would: the demo loop that ticks every second,
// the scripted placement with the drawn hand carrying each card, and the scripted presses of Begin,
// Skip and the zoom view. One scripted sequence runs at a time: it sets the busy flag, its last
// callback clears it, and the loop does nothing meanwhile.
#include "Classes/GameEffects/VarnArt.h"
#include "Classes/GameEffects/VarnSoundPlayer.h"
#include "Classes/GameScene/VarnCard.h"
#include "Classes/GameScene/VarnGame.h"
#include "Classes/GameScene/VarnGameIntellect.h"
#include "Classes/GameScene/VarnGameIntellectFire.h"
#include "Classes/GameScene/VarnGameTags.h"
#include "Classes/GameScene/VarnOptionalChild.h"
#include "Classes/GameScene/VarnStatistics.h"
#include "data/VarnCardData.h"
#include "data/VarnGameSetting.h"
#include "engine/actions/Actions.h"
#include "engine/base/Array.h"
#include "engine/platform/Log.h"
#include "engine/platform/Random.h"

using namespace varn_game;

namespace {

constexpr int kUnitCardType = 1;
constexpr int kActionCardType = 0;
// A unit lands on one of 11 places 50 points apart around its row's point; a card with both an
// aura and a gain within 5 points of it, so that it reaches its neighbours.
constexpr int kPlayerUnitPlaces = 11;
constexpr int kPlayerUnitStep = 50;
constexpr float kScriptedMoveSeconds = 1.0f;
constexpr float kScriptedPauseSeconds = 0.5f;

// The drawn hand of a scripted touch.
constexpr const char* kDemoHand = "demotutorial/demohand.png";
constexpr int kTagDemoHand = 100;
constexpr int kZDemoHand = 10;
constexpr float kDemoHandFarScale = 5;
constexpr float kDemoHandSeconds = 0.2f;
constexpr int kSoundButtonDown = 15;

// The zoom view is touched a while after it has opened, at the target's picture.
constexpr float kZoomTouchDelay = 1.1f;
constexpr float kZoomTouchDx = 55;
constexpr float kZoomTouchDy = -80;

VarnCard* asCard(engine::Ref* object) { return dynamic_cast<VarnCard*>(object); }

}  // namespace

void VarnGame::_demoUpdateGame(float) {
    engine::log("_demoUpdateGame");
    const int phase = statistics_->getGamePhase();
    if (phase == VarnStatistics::kPhaseBetweenRounds || isDemoBusy_ || isIntellectMoving_ || isGameOver_)
        return;
    if (arrayCards_)
        for (engine::Ref* object : *arrayCards_)
            if (VarnCard* card = asCard(object); card && card->isCardLockMove()) return;
    if (phase == VarnStatistics::kPhaseTactics)
        _demoPlayTactics();
    else if (phase == VarnStatistics::kPhaseAction)
        _demoPlayAction();
}

void VarnGame::_demoPlayTactics() {
    // Begin is taken: the computer's own placement and the opening of the action phase follow.
    if (isBeginTaken_ || !arrayCards_) return;
    bool placed = false;
    for (engine::Ref* object : *arrayCards_) {
        const VarnCard* card = asCard(object);
        if (card && card->getArea() == VarnCard::kAreaPlayerUnits && !card->getCardData()->isCardSurvivor())
            placed = true;
    }
    if (placed) {
        engine::ui::Widget* begin = _getWidget(kTagPanelTime, "ButtonBegin");
        if (begin && begin->isTouchEnabled()) _demoCreateTouchBeginButton();
        return;
    }
    _runScriptedPlacement(engine::CallFunc::create([this] { _demoCallbackCardsInTheHand(); }));
}

void VarnGame::_demoPlayAction() {
    auto* actor = dynamic_cast<VarnCard*>(_getCardActive());
    if (!actor) return;
    if (_tutorialStep() == kTutorialBeginStep) {
        _setDemoLoop(false);
        _tutorialGetWindow();
        return;
    }
    if (!actor->getCardData()->isTypeAlly()) return;
    if (!statistics_->getZoomCardId()) {
        engine::Node* acting = actor;
        engine::Node* target = intellectFire_ ? intellectFire_->getCardTargetForFire(acting) : nullptr;
        cardActive_ = acting;
        if (target) {
            auto* card = static_cast<VarnCard*>(target);
            card->setLocalZOrder(VarnCard::kRaisedZOrder);
            card->runAction(engine::Sequence::create(
                card->addCardDemoHand(), card->setRemoveCardDemoHand(),
                engine::CallFuncN::create(this, callfuncN_selector(VarnGame::_demoCallbackTouchCard))));
            isDemoBusy_ = true;
            return;
        }
        const bool acted = static_cast<VarnCard*>(acting)->getCardData()->isCardMadeMove();
        if (acted || intellectFire_->getTargetCount() == 0) engine::log("error");
        // A card without a valid target passes too: nothing else would move the battle on.
        if (!acted) _demoCreateTouchSkipButton(0);
        return;
    }
    engine::Node* zoom = _getRoot()->getChildByTag(kTagZoom);
    engine::ui::Widget* panel = _getWidget(kTagZoom, "Panel_Zoom");
    if (!zoom || !zoom->isVisible() || isZoomChanging_ || !panel) return;
    const engine::Size size = panel->getSize();
    _runScriptedTouch(panel, engine::Point(size.width / 2 + kZoomTouchDx, size.height / 2 + kZoomTouchDy),
                      kZoomTouchDelay, false,
                      engine::CallFunc::create([this] { _demoCallbackTouchCardZoom(); }));
}

void VarnGame::_runScriptedPlacement(engine::FiniteTimeAction* followUp) {
    std::vector<engine::FiniteTimeAction*> steps;
    if (intellect_ && arrayCards_) {
        intellect_->moveCardsPlayerOnTable();
        const std::vector<engine::Ref*> cards = arrayCards_->data();
        for (engine::Ref* object : cards) {
            VarnCard* card = asCard(object);
            if (!card || !_isScriptedPlacementCard(card)) continue;
            const VarnCardData* record = card->getCardData();
            int area = 0;
            float offset = 0;
            if (record->getCardType() == kUnitCardType) {
                area = VarnCard::kAreaPlayerUnits;
                const int place =
                    static_cast<int>(engine::Random::next() % kPlayerUnitPlaces) - kPlayerUnitPlaces / 2;
                offset = static_cast<float>(
                    record->isAuraPresentCopy() && record->isGainPresent() ? place : place * kPlayerUnitStep);
            } else if (record->getCardType() == kActionCardType) {
                area = engine::Random::next() % 2 ? VarnCard::kAreaPlayerActions2
                                                  : VarnCard::kAreaPlayerActions1;
            } else {
                continue;
            }
            // Committed now, so that each card is paid from what the ones before it left.
            if (!_commitCardPut(card, area)) continue;
            const engine::Point point = _getPositionCardInToArea(card, area);
            steps.push_back(engine::CallFunc::create([this, card] { _demoCallbackTakeCard(card); }));
            steps.push_back(card->addCardDemoHand());
            steps.push_back(
                _getCardPutMove(card, engine::Point(point.x + offset, point.y), kScriptedMoveSeconds));
            steps.push_back(engine::CallFunc::create([this, card] { _demoCallbackPutCard(card); }));
            steps.push_back(
                engine::CallFuncN::create(this, callfuncN_selector(VarnGame::_callbackCardsInTheHand)));
            steps.push_back(engine::DelayTime::create(kScriptedPauseSeconds));
        }
    }
    steps.push_back(followUp);
    if (steps.size() > 1) isDemoBusy_ = true;
    runAction(engine::Sequence::create(steps));
}

void VarnGame::_demoCallbackTakeCard(engine::Node* node) {
    if (VarnCard* card = asCard(node); card && _isCardInPlay(card)) {
        card->setCardRaiseZOrder();
        card->setHighlightArea(true);
    }
}

void VarnGame::_demoCallbackPutCard(engine::Node* node) {
    if (VarnCard* card = asCard(node); card && _isCardInPlay(card)) {
        card->setCardUpdateZOrder();
        card->setHighlightArea(false);
        card->runAction(card->setRemoveCardDemoHand());
    }
}

void VarnGame::_demoCallbackTouchCard(engine::Node* node) {
    VarnCard* card = asCard(node);
    if (card && _isCardInPlay(card)) {
        card->setCardUpdateZOrder();
        engine::Node* zoom = _getRoot()->getChildByTag(kTagZoom);
        if ((!zoom || !zoom->isVisible()) && !isZoomChanging_) statistics_->setZoomCardId(card);
    }
    isDemoBusy_ = false;
}

void VarnGame::_demoCallbackTouchCardZoom() {
    _onTouchZoom(nullptr, engine::ui::TOUCH_EVENT_ENDED);
    // A shot clears the flag when its actor's turn passes on; a touch that fired nothing must too.
    if (!_isPlayFireOrExplosionEffect()) {
        engine::log("VarnGame: the scripted touch on the zoom view fired nothing");
        isDemoBusy_ = false;
    }
}

void VarnGame::_demoCallbackBeginTouchBeginButton() { VarnSoundPlayer::playSound(kSoundButtonDown); }

void VarnGame::_demoCallbackTouchBeginButton() {
    isDemoBusy_ = false;
    _getNextStepGame();
}

void VarnGame::_demoCallbackToucSkipButton() {
    _playPassAnimation(kTagPanelPlayer1);
    // A pass that could not start leaves nothing to clear the flag.
    if (!isLockAnimation_) isDemoBusy_ = false;
}

void VarnGame::_demoCallbackCardsInTheHand() {
    if (_tutorialStep() == kTutorialPlacementStep) {
        _setDemoLoop(false);
        _tutorialGetWindow();
        return;
    }
    _demoCreateTouchBeginButton();
}

void VarnGame::_demoCreateTouchBeginButton() {
    if (!_isOpenLidButtonStart()) return;
    engine::ui::Widget* begin = _getWidget(kTagPanelTime, "ButtonBegin");
    engine::FiniteTimeAction* press = engine::CallFunc::create([this] { _demoCallbackTouchBeginButton(); });
    const engine::Size size = begin ? begin->getContentSize() : engine::Size();
    _runScriptedTouch(begin, engine::Point(size.width / 4, -size.height / 2), 0, true, press);
}

void VarnGame::_demoCreateTouchSkipButton(int delay) {
    auto* actor = dynamic_cast<VarnCard*>(_getCardActive());
    if (!actor || _isPlayPassAnimation(kTagPanelPlayer1)) return;
    engine::ui::Widget* skip = _getWidget(kTagPanelTime, "ButtonSkip");
    const engine::Size size = skip ? skip->getContentSize() : engine::Size();
    _runScriptedTouch(skip, engine::Point(size.width / 4, -size.height / 2), static_cast<float>(delay), true,
                      engine::CallFunc::create([this] { _demoCallbackToucSkipButton(); }));
    if (VarnGameSetting::traitsOf(_gameType()).online) _setActiveApiSetCardStep(actor->getTag(), -1);
}

void VarnGame::_runScriptedTouch(engine::ui::Widget* widget, const engine::Point& point, float delay,
                                 bool sound, engine::FiniteTimeAction* press) {
    std::vector<engine::FiniteTimeAction*> steps;
    if (delay > 0) steps.push_back(engine::DelayTime::create(delay));
    // Without its widget the press still happens, only unseen.
    if (widget) {
        removeOptionalChild(widget, kTagDemoHand);
        engine::Sprite* hand = VarnArt::createSprite(kDemoHand);
        hand->setAnchorPoint(engine::Vec2::ANCHOR_MIDDLE);
        hand->setPosition(point);
        hand->setOpacity(0);
        hand->setScale(kDemoHandFarScale);
        widget->addNode(hand, kZDemoHand, kTagDemoHand);
        steps.push_back(engine::TargetedAction::create(
            hand, engine::Spawn::create(engine::FadeIn::create(kDemoHandSeconds),
                                        engine::ScaleTo::create(kDemoHandSeconds, 1))));
        if (sound)
            steps.push_back(engine::CallFunc::create([this] { _demoCallbackBeginTouchBeginButton(); }));
        steps.push_back(engine::TargetedAction::create(
            hand, engine::Sequence::create(
                      engine::Spawn::create(engine::FadeOut::create(kDemoHandSeconds),
                                            engine::ScaleTo::create(kDemoHandSeconds, kDemoHandFarScale)),
                      engine::RemoveSelf::create())));
    }
    steps.push_back(press);
    isDemoBusy_ = true;
    runAction(engine::Sequence::create(steps));
}

bool VarnGame::_isScriptedPlacementCard(VarnCard* card) const {
    if (intellect_->isCardNeedMoveTable(card)) return true;
    // The planner may weigh every set at 0 or below; Begin then waits for a card that fits, so the
    // first hand card that fits its row goes, or the computer would press Begin for ever.
    if (!arrayCards_ || _hasPlayerCardOnTable()) return false;
    for (engine::Ref* object : *arrayCards_) {
        VarnCard* other = asCard(object);
        if (other && intellect_->isCardNeedMoveTable(other)) return false;
    }
    for (engine::Ref* object : *arrayCards_) {
        VarnCard* first = asCard(object);
        if (!first || first->getArea() != VarnCard::kAreaPlayerHand) continue;
        for (int area :
             {VarnCard::kAreaPlayerUnits, VarnCard::kAreaPlayerActions1, VarnCard::kAreaPlayerActions2})
            if (_isCanPutCardInArea(first, area)) return first == card;
    }
    return false;
}

bool VarnGame::_canPlayerPlaceAnyCard() const {
    if (!arrayCards_) return false;
    for (engine::Ref* object : *arrayCards_) {
        VarnCard* card = asCard(object);
        if (!card || card->getArea() != VarnCard::kAreaPlayerHand) continue;
        for (int area :
             {VarnCard::kAreaPlayerUnits, VarnCard::kAreaPlayerActions1, VarnCard::kAreaPlayerActions2})
            if (_isCanPutCardInArea(card, area)) return true;
    }
    return false;
}
