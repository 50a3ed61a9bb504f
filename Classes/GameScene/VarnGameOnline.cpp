// The battle's side of an online game: the link that brings side 2's deck, placement and steps, what
// the battle hands it (side 1's pack, placement, steps and the game-over word), the opening of each
// action phase between the two devices, and the return from the background.
#include "Classes/GameScene/VarnCard.h"
#include "Classes/GameScene/VarnEmotionPanel.h"
#include "Classes/GameScene/VarnGame.h"
#include "Classes/GameScene/VarnGameDeck.h"
#include "Classes/GameScene/VarnGameTags.h"
#include "Classes/GameScene/VarnStatistics.h"
#include "data/VarnGameSetting.h"
#include "engine/base/Array.h"
#include "engine/network/ServiceConfig.h"
#include "engine/platform/Log.h"
#include "online/VarnLobbyProtocol.h"
#include "online/VarnRequestMultiplayer.h"

using namespace varn_game;

namespace {

// The player who hosted the game announces the first actor of every action phase.
constexpr int kUserTagHost = 0;

}  // namespace

void VarnGame::_startOnlineLink(const VarnGameDeck& player) {
    VarnGameSetting* setting = _gameSetting();
    auto* link = new VarnRequestMultiplayer();
    requestMultiplayer_ = link;
    link->release();
    if (setting->traits().draft)
        link->setServerURL(engine::ServiceConfig::host(engine::ServiceHost::kDraftLobby) + varn_lobby::kPath);
    link->setStatistics(statistics_.get());
    link->setGameSetting(setting);
    link->setCallbackGetCardPack(
        this, static_cast<VarnRequestMultiplayer::PackCallback>(&VarnGame::_calbackMultiplayerGetCardPack));
    link->setCallbackGetCardsPosition(this, static_cast<VarnRequestMultiplayer::PositionsCallback>(
                                                &VarnGame::_calbackMultiplayerGetCardsPosition));
    link->setCallbackGetCardStep(
        this, static_cast<VarnRequestMultiplayer::StepCallback>(&VarnGame::_calbackMultiplayerGetCardStep));
    link->setCallbackGetMessage(
        this, static_cast<VarnRequestMultiplayer::MessageCallback>(&VarnGame::_calbackMultiplayerGetMessage));
    link->setCallbackGetEmotionName(this, static_cast<VarnRequestMultiplayer::EmotionCallback>(
                                              &VarnGame::_calbackMultiplayerGetEmotionName));
    link->setCallbackGetGameOver(this, static_cast<VarnRequestMultiplayer::GameOverCallback>(
                                           &VarnGame::_calbackMultiplayerGetGameOver));
    link->setCardPack(player.names, player.factionFilter, player.cardBack);
}

void VarnGame::_stopOnlineLink() {
    if (!requestMultiplayer_) return;
    if (emotionPanel_) emotionPanel_->setRequestMultiplayer(nullptr);
    // A reply still on its way finds the link, but no battle to call.
    requestMultiplayer_->stop();
    requestMultiplayer_.reset();
}

void VarnGame::_startOnlineActionPhase() {
    if (!VarnGameSetting::traitsOf(_gameType()).online) return;
    engine::Node* actor = _getCardActive();
    if (_gameSetting()->getUserTag() == kUserTagHost) {
        // The two devices may order equal cards differently: the host's choice is the one both play.
        if (actor) _setActiveApiSetCardStep(actor->getTag(), 0);
        return;
    }
    if (arrayCards_)
        for (engine::Ref* object : *arrayCards_)
            if (auto* card = dynamic_cast<VarnCard*>(object)) card->setAllLightOff();
    // No actor of this device's own choosing: the computer playing this side must wait for the host's.
    cardActive_ = nullptr;
    _checkAllyCardsInitiative(nullptr);
    if (engine::ui::Widget* begin = _getWidget(kTagPanelTime, "ButtonBegin")) {
        begin->setOpacity(kDimmedOpacity);
        begin->setTouchEnabled(false);
    }
    if (engine::ui::Widget* skip = _getWidget(kTagPanelTime, "ButtonSkip")) skip->setTouchEnabled(false);
    _setActiveApiGetCardStep();
}

void VarnGame::_setActiveSetCardsPosition() {
    if (requestMultiplayer_) requestMultiplayer_->setActiveSetCardsPosition(roundNumber_);
}

void VarnGame::_setActiveApiSetCardStep(int tag, int target) {
    if (requestMultiplayer_) requestMultiplayer_->setActiveApiSetCardStep(tag, target);
}

void VarnGame::_setActiveApiGetCardStep() {
    if (requestMultiplayer_) requestMultiplayer_->setActiveApiGetCardStep();
}

void VarnGame::_setActiveApiGameOver(const char* word) {
    if (requestMultiplayer_) requestMultiplayer_->setActiveSetGameOver(word);
}

void VarnGame::setGameForeground() {
    if (!arrayCards_) return;
    for (engine::Ref* object : *arrayCards_)
        if (auto* card = dynamic_cast<VarnCard*>(object)) card->collideWithDesctop();
}

VarnCard* VarnGame::_getCardByTag(int tag) const {
    if (!arrayCards_) return nullptr;
    for (engine::Ref* object : *arrayCards_)
        if (auto* card = dynamic_cast<VarnCard*>(object); card && card->getTag() == tag) return card;
    return nullptr;
}
