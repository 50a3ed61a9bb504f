// A lobby's talk with its lobby service and its list of games: the four requests (the rank field
// carries what the lobby's lines show), the check every answer passes, the lines each answer adds,
// changes or removes, the touches that choose a line, and the battle's start once a game is matched.
#include "Classes/GameEffects/VarnSoundPlayer.h"
#include "Classes/GameScene/VarnGame.h"
#include "data/VarnGameSetting.h"
#include "data/VarnSoundId.h"
#include "data/VarnWorkingPlatform.h"
#include "engine/network/HttpResponse.h"
#include "engine/nodes/Scene.h"
#include "engine/platform/Device.h"
#include "engine/platform/Log.h"
#include "engine/platform/Random.h"
#include "online/VarnChallengeName.h"
#include "online/VarnLobbyScene.h"
#include "store/VarnWorkingDB.h"
#include "ui/VarnScreenLookup.h"

namespace {

constexpr int kUserTagHost = 0;
constexpr int kUserTagJoiner = 1;

}  // namespace

engine::ui::ScrollView* VarnLobbyScene::_gameList() const {
    return dynamic_cast<engine::ui::ScrollView*>(_getWidget(kTagCenterNode, "ScrollViewGameList"));
}

std::vector<VarnChallengeName*> VarnLobbyScene::gameLines() const {
    return varn_lobby_list::lines(_gameList());
}

// The rank is read when the request is built: the run's wins as they stand, not as they were shown.
varn_lobby::Player VarnLobbyScene::_player() const {
    varn_lobby::Player player;
    if (VarnGameSetting* setting = _gameSetting()) player.userName = setting->getUserName();
    VarnWorkingDB().loadPlayerAvatar(player.avatarName);
    player.rank = _lobbyRank();
    player.userHash = VarnWorkingPlatform::getUserHash();
    player.languageTag = engine::Device::getLanguage();
    return player;
}

void VarnLobbyScene::_setHTTPApiCreateGame() {
    const int backgroundTag = static_cast<int>(engine::Random::next() % varn_lobby::kBackgroundTags);
    varn_lobby::send(varn_lobby::createGame(m_setup.host, _player(), backgroundTag), this,
                     httpresponse_selector(VarnLobbyScene::_onHTTPApiCreateGame));
}

void VarnLobbyScene::_setHTTPApiDeleteGame() {
    varn_lobby::send(varn_lobby::deleteGame(m_setup.host, m_gameId, VarnWorkingPlatform::getUserHash()), this,
                     httpresponse_selector(VarnLobbyScene::_onHTTPApiDeleteGame));
}

void VarnLobbyScene::_setHTTPApiJoinGame(int gameId) {
    m_gameId = gameId;
    m_joining = varn_lobby_list::shownGame(_gameList(), gameId, m_setup.figure);
    varn_lobby::send(varn_lobby::joinGame(m_setup.host, _player(), gameId), this,
                     httpresponse_selector(VarnLobbyScene::_onHTTPApiJoinGame));
}

void VarnLobbyScene::_setHTTPApiListGames() {
    varn_lobby::send(varn_lobby::listGames(m_setup.host, m_gameId, VarnWorkingPlatform::getUserHash()), this,
                     httpresponse_selector(VarnLobbyScene::_onGetHTTPApiListGames));
}

std::optional<std::vector<engine::JsonObject>> VarnLobbyScene::_getArrayOnHttpResponse(
    engine::HttpResponse* response) {
    // An answer that outlived the screen (a battle or the menu took over) has nothing to act on.
    if (!response || m_replaced) return std::nullopt;
    engine::HttpReply reply = varn_lobby::readReply(response);
    if (reply.status == engine::HttpReplyStatus::kFailed || reply.status == engine::HttpReplyStatus::kBadBody)
        m_buttonsOn = true;
    // Leaving, whatever came back ends the wait, a failure too: the player is not held here.
    if (m_leaving) {
        _replaseMenuScene();
        return std::nullopt;
    }
    if (!reply.ok()) return std::nullopt;
    return std::move(reply.objects);
}

void VarnLobbyScene::_onHTTPApiCreateGame(engine::HttpClient*, engine::HttpResponse* response) {
    auto objects = _getArrayOnHttpResponse(response);
    if (!objects) return;
    if (const int id = varn_lobby_list::addOwnLines(_gameList(), varn_lobby::readCreated(*objects), _player(),
                                                    m_setup.figure))
        m_gameId = id;
    _setPositionAllLabelGames();
}

void VarnLobbyScene::_onHTTPApiDeleteGame(engine::HttpClient*, engine::HttpResponse* response) {
    auto objects = _getArrayOnHttpResponse(response);
    if (!objects) return;
    const varn_lobby::DeleteAnswer answer = varn_lobby::readDeleted(*objects);
    if (answer.kept() && !_isLobbyShut()) {
        // The service kept the game (somebody has joined it): the player still hosts it.
        _setActiveButton(kTagCancel);
        m_lobbyMode = kModeHosting;
    } else {
        bool removed = false;
        for (VarnChallengeName* line : gameLines()) {
            if (line->getGameId() != answer.id) continue;
            line->removeFromParent();
            removed = true;
        }
        // Only the game this lobby holds: a join may have moved on to another id meanwhile.
        if (removed && answer.id == m_gameId) m_gameId = 0;
    }
    if (!_isLobbyShut()) _setPositionAllLabelGames();
}

void VarnLobbyScene::_onHTTPApiJoinGame(engine::HttpClient*, engine::HttpResponse* response) {
    auto objects = _getArrayOnHttpResponse(response);
    if (!objects || _isLobbyShut()) return;
    const varn_lobby::JoinAnswer answer = varn_lobby::readJoined(*objects);
    // The opponent is the one of the line chosen when the join went out: a list answer that came
    // meanwhile may no longer show a game that has just been joined.
    if (answer.joined() && m_joining.id == m_gameId && m_gameId != 0) {
        for (VarnChallengeName* line : gameLines())
            if (line->getGameId() == m_gameId) line->setStatusGameOnServer(varn_lobby::kStatusJoined);
        _startBattle(m_joining, answer.id, answer.gameHash, kUserTagJoiner);
        return;
    }
    for (VarnChallengeName* line : gameLines())
        if (line->getGameId() == m_gameId) line->setStatusGameOnServer(varn_lobby::kStatusJoinFailed);
    _setActiveButton(kTagHost);
    m_gameId = 0;
    m_joining = {};
    _setButtonStatus(true);
}

void VarnLobbyScene::_onGetHTTPApiListGames(engine::HttpClient*, engine::HttpResponse* response) {
    auto objects = _getArrayOnHttpResponse(response);
    if (!objects || _isLobbyShut() || !_gameList()) return;
    // Only a game this lobby hosts can have been joined by somebody else; the id of a join under way
    // is not one.
    const bool joining = m_joining.id != 0 && m_joining.id == m_gameId;
    const int hosted = joining ? 0 : m_gameId;
    const varn_lobby_list::Merged merged = varn_lobby_list::merge(
        _gameList(), varn_lobby::readListed(*objects), hosted, m_gameId, m_setup.figure, this,
        toucheventselector(VarnLobbyScene::_scrollEventGamesList));
    if (merged.joined) {
        _startBattle(*merged.joined, m_gameId, merged.joined->gameHash, kUserTagHost);
        return;
    }
    if (merged.chosenLeft) _setActiveButton(kTagHost);
    _setOnlineCount(merged.onlineCount);
    _setPositionAllLabelGames();
}

void VarnLobbyScene::_setPositionAllLabelGames() {
    varn_lobby_list::placeLines(_gameList());
    _setButtonStatus(true);
}

void VarnLobbyScene::_scrollEventGamesList(engine::Ref* sender, engine::ui::TouchEventType event) {
    auto* line = dynamic_cast<VarnChallengeName*>(sender);
    if (!line || m_leaving || _isLobbyShut()) return;
    switch (event) {
        case engine::ui::TOUCH_EVENT_BEGAN:
            line->setTouchGameName(true);
            return;
        case engine::ui::TOUCH_EVENT_CANCELED:
            line->setTouchGameName(false);
            return;
        case engine::ui::TOUCH_EVENT_ENDED:
            break;
        default:
            return;
    }
    const bool wasSelected = line->isActiveGameName();
    _setDisableGamesListLabel();
    if (m_lobbyMode == kModeHosting) return;
    line->setStatusGameName(!wasSelected);
    engine::log("gameId = %d", line->getGameId());
    if (line->getStatusGameOnServer() == varn_lobby::kStatusJoinFailed) line->setStatusGameOnServer(0);
    // Join only with a game chosen.
    _setActiveButton(line->isActiveGameName() ? kTagJoin : kTagHost);
}

void VarnLobbyScene::_startBattle(const varn_lobby::ListedGame& opponent, int gameId,
                                  const std::string& gameHash, int userTag) {
    VarnGameSetting* setting = _gameSetting();
    if (!setting || m_replaced) return;
    VarnSoundPlayer::stopMusic();
    // The game type stays as the menu set it: an online game, a draft game, or the computer's.
    setting->setGameId(gameId);
    setting->setPlayerDeckId(_battleDeckId());
    setting->setOpponentAvatarName(opponent.avatarName);
    setting->setOpponentName(opponent.userName);
    setting->setOpponentRank(opponent.rank);
    setting->setBackgroundTag(opponent.backgroundTag);
    setting->setGameHash(gameHash);
    setting->setUserTag(userTag);
    if (userTag == kUserTagHost) VarnSoundPlayer::playSound(VarnSound::kElectric);
    engine::log("%s: battle of game %d as %s", m_setup.name, gameId,
                userTag == kUserTagHost ? "host" : "joiner");
    _stopAllSceneSchedule();
    unschedule(schedule_selector(VarnLobbyScene::_onLeaveTimeout));
    varn_screen::leaveTo(this, VarnGame::scene(), m_replaced);
}
