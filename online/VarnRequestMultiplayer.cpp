// The link's life, its queue and its tick.
#include "online/VarnRequestMultiplayer.h"

#include <algorithm>

#include "Classes/GameScene/VarnCard.h"
#include "Classes/GameScene/VarnStatistics.h"
#include "data/VarnCardData.h"
#include "data/VarnGameSetting.h"
#include "engine/base/Array.h"
#include "engine/director/Director.h"
#include "engine/network/ServiceConfig.h"
#include "engine/platform/Log.h"
#include "engine/scheduler/Scheduler.h"
#include "online/VarnLobbyProtocol.h"

namespace {

engine::Scheduler* scheduler() { return engine::Director::getInstance()->getScheduler(); }

}  // namespace

VarnRequestMultiplayer::VarnRequestMultiplayer()
    : serverUrl_(engine::ServiceConfig::host(engine::ServiceHost::kLobby) + varn_lobby::kPath) {
    engine::log("VarnRequestMultiplayer()");
}

VarnRequestMultiplayer::~VarnRequestMultiplayer() {
    _stopTick();
    engine::log("~VarnRequestMultiplayer()");
}

void VarnRequestMultiplayer::setCallbackGetCardPack(engine::Ref* target, PackCallback callback) {
    pack_ = {target, callback};
}
void VarnRequestMultiplayer::setCallbackGetCardsPosition(engine::Ref* target, PositionsCallback callback) {
    positions_ = {target, callback};
}
void VarnRequestMultiplayer::setCallbackGetCardStep(engine::Ref* target, StepCallback callback) {
    step_ = {target, callback};
}
void VarnRequestMultiplayer::setCallbackGetMessage(engine::Ref* target, MessageCallback callback) {
    message_ = {target, callback};
}
void VarnRequestMultiplayer::setCallbackGetEmotionName(engine::Ref* target, EmotionCallback callback) {
    emotion_ = {target, callback};
}
void VarnRequestMultiplayer::setCallbackGetGameOver(engine::Ref* target, GameOverCallback callback) {
    gameOver_ = {target, callback};
}

void VarnRequestMultiplayer::setCardPack(const std::vector<std::string>& cardNames,
                                         const std::string& fractionFilter, const std::string& cardBack) {
    ownCardNames_ = cardNames;
    ownFractionFilter_ = fractionFilter;
    ownCardBack_ = cardBack;
    if (stopped_ || ticking_) return;
    const int seconds = setting_ ? setting_->getUpdateTime() : 1;
    scheduler()->schedule(schedule_selector(VarnRequestMultiplayer::_updateTick), this,
                          static_cast<float>(std::max(seconds, 1)), false);
    ticking_ = true;
    if (_isBotGame()) _armBotEmote();
}

void VarnRequestMultiplayer::setActiveSetCardsPosition(int round) {
    gameRound_ = round;
    _addRequest(kVarnRequestSetCardsPosition);
}

void VarnRequestMultiplayer::setActiveApiSetCardStep(int cardActive, int cardTarget) {
    engine::log("setActiveApiSetCardStep");
    // One line per step in this side's numbering, so that the two sides' logs compare.
    engine::log("VarnRequestMultiplayer: own step %d: %d %d", stepTag_, cardActive, cardTarget);
    stepPairs_.push_back({cardActive, cardTarget});
    stepNumbers_.push_back(stepTag_);
    ++stepTag_;
    engine::log("stepTag_ = %d", stepTag_);
    _addRequest(kVarnRequestSetCardStep);
}

void VarnRequestMultiplayer::setActiveApiGetCardStep() { _addRequest(kVarnRequestGetCardStep); }

void VarnRequestMultiplayer::setActiveSetGameOver(const std::string& winStatus) {
    winStatus_ = winStatus;
    _addRequest(kVarnRequestSetGameOver);
}

void VarnRequestMultiplayer::addEmotionName(const std::string& name) { emotionToSend_ = name; }

void VarnRequestMultiplayer::stop() {
    _stopTick();
    stopped_ = true;
    pack_ = {};
    positions_ = {};
    step_ = {};
    message_ = {};
    emotion_ = {};
    gameOver_ = {};
    statistics_ = nullptr;
    setting_ = nullptr;
}

bool VarnRequestMultiplayer::isTicking() const { return ticking_; }

int VarnRequestMultiplayer::swapTag(int value) {
    if (value >= kFirstOwnTag && value <= kLastOwnTag) return value + (kFirstOpponentTag - kFirstOwnTag);
    if (value >= kFirstOpponentTag) return value - (kFirstOpponentTag - kFirstOwnTag);
    return value;
}

// ----- the queue -----

bool VarnRequestMultiplayer::_isQueued(int type) const {
    return std::find(queue_.begin(), queue_.end(), type) != queue_.end();
}

void VarnRequestMultiplayer::_addRequest(int type) {
    if (_isQueued(type)) return;
    if (type == kVarnRequestSetCardStep) engine::log("kVarnRequestSetCardStep");
    queue_.push_back(type);
}

void VarnRequestMultiplayer::_popRequest() {
    if (queue_.empty()) return;
    if (queue_.front() == kVarnRequestSetCardStep) engine::log("_removeRequestAPITypeFromArray()");
    queue_.pop_front();
    // The game's end goes out at once.
    if (!queue_.empty() && queue_.front() == kVarnRequestSetGameOver) _sendRequest(kVarnRequestSetGameOver);
}

// ----- the tick -----

void VarnRequestMultiplayer::_updateTick(float dt) {
    secondsWithoutReply_ += dt;
    _updateBotEmote(dt);
    if (waiting_) {
        if (secondsWithoutReply_ >= kWarningSeconds) _reportMessage(kMessageNoReply, secondsWithoutReply_);
        return;
    }
    if (setting_ && setting_->getTimeBackground() > 0) {
        secondsWithoutReply_ += static_cast<float>(setting_->getTimeBackground());
        setting_->resetTimeBackground();
        _reportMessage(kMessageBackground, secondsWithoutReply_);
        if (secondsWithoutReply_ >= kBackgroundGiveUpSeconds) _gameOver(kGameOverBackground);
        return;
    }
    // While the opponent's card acts, its step is asked for.
    if (queue_.empty()) {
        auto* acting = dynamic_cast<VarnCard*>(_findActingCard());
        if (acting && acting->getCardData()->isTypeEnemy()) _addRequest(kVarnRequestGetCardStep);
    }
    const int front = queue_.empty() ? 0 : queue_.front();
    _sendRequest(front >= kVarnRequestSetCardsPack && front <= kVarnRequestSetGameOver ? front : 0);
    if (!emotionToSend_.empty() && !stopped_) _sendRequest(kRequestSetEmotion);
}

engine::Ref* VarnRequestMultiplayer::_findActingCard() const {
    engine::Array* cards = statistics_ ? statistics_->getArrayCards() : nullptr;
    if (!cards) return nullptr;
    for (engine::Ref* object : *cards)
        if (auto* card = dynamic_cast<VarnCard*>(object); card && card->isCardActive()) return card;
    return nullptr;
}

bool VarnRequestMultiplayer::_isBotGame() const {
    return setting_ && VarnGameSetting::traitsOf(setting_->getGameType()).bot;
}

// ----- messages and the game's end -----

void VarnRequestMultiplayer::_reportMessage(int kind, float seconds) {
    if (seconds >= kGiveUpSeconds) _gameOver(kind);
    if (message_.target) (message_.target->*message_.callback)(kind, seconds);
}

void VarnRequestMultiplayer::_gameOver(int kind) {
    _stopTick();
    stopped_ = true;
    // One game over: a later cause finds the game ended already.
    if (gameOverCalled_) return;
    gameOverCalled_ = true;
    engine::log("VarnRequestMultiplayer: game over, kind %d", kind);
    if (gameOver_.target) (gameOver_.target->*gameOver_.callback)(kind);
}

void VarnRequestMultiplayer::_stopTick() {
    if (!ticking_) return;
    scheduler()->unschedule(schedule_selector(VarnRequestMultiplayer::_updateTick), this);
    ticking_ = false;
}
