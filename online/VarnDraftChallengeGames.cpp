// The draft lobby's talk with the draft lobby service and its list of games: the four requests of
// the lobby protocol (the rank field carries the run's wins), the check every answer passes, the
// lines each answer adds, changes or removes (each showing its creator's wins), the touches that
// choose a line, and the battle's start once a game is matched.
#include "Classes/GameEffects/VarnSoundPlayer.h"
#include "Classes/GameScene/VarnGame.h"
#include "data/VarnGameSetting.h"
#include "data/VarnSoundId.h"
#include "data/VarnWorkingPlatform.h"
#include "engine/network/HttpResponse.h"
#include "engine/platform/Device.h"
#include "engine/platform/Log.h"
#include "engine/platform/Random.h"
#include "online/VarnChallengeName.h"
#include "online/VarnDraftChallenge.h"
#include "online/VarnLobbyList.h"
#include "store/VarnWorkingDB.h"
#include "ui/VarnScreenLookup.h"

namespace {

constexpr int kUserTagHost = 0;
constexpr int kUserTagJoiner = 1;

}  // namespace

engine::ui::ScrollView* VarnDraftChallenge::_gameList() const {
    return dynamic_cast<engine::ui::ScrollView*>(_getWidget(kTagCenterNode, "ScrollViewGameList"));
}

std::vector<VarnChallengeName*> VarnDraftChallenge::gameLines() const {
    return varn_lobby_list::lines(_gameList());
}

// The wins are read when the request is built: the run's, not the figure shown at the start.
varn_lobby::Player VarnDraftChallenge::_player() const {
    varn_lobby::Player player;
    if (VarnGameSetting* setting = _gameSetting()) player.userName = setting->getUserName();
    VarnWorkingDB db;
    db.loadPlayerAvatar(player.avatarName);
    int lives = 0;
    db.loadDraftSetting(player.rank, lives);
    player.userHash = VarnWorkingPlatform::getUserHash();
    player.languageTag = engine::Device::getLanguage();
    return player;
}

void VarnDraftChallenge::_setHTTPApiCreateGame() {
    const int backgroundTag = static_cast<int>(engine::Random::next() % varn_lobby::kBackgroundTags);
    varn_lobby::send(varn_lobby::createGame(m_host, _player(), backgroundTag), this,
                     httpresponse_selector(VarnDraftChallenge::_onHTTPApiCreateGame));
}

void VarnDraftChallenge::_setHTTPApiDeleteGame() {
    varn_lobby::send(varn_lobby::deleteGame(m_host, m_gameId, VarnWorkingPlatform::getUserHash()), this,
                     httpresponse_selector(VarnDraftChallenge::_onHTTPApiDeleteGame));
}

void VarnDraftChallenge::_setHTTPApiJoinGame(int gameId) {
    m_gameId = gameId;
    m_joining = varn_lobby_list::shownGame(_gameList(), gameId, varn_lobby_list::Figure::kWins);
    varn_lobby::send(varn_lobby::joinGame(m_host, _player(), gameId), this,
                     httpresponse_selector(VarnDraftChallenge::_onHTTPApiJoinGame));
}

void VarnDraftChallenge::_setHTTPApiListGames() {
    varn_lobby::send(varn_lobby::listGames(m_host, m_gameId, VarnWorkingPlatform::getUserHash()), this,
                     httpresponse_selector(VarnDraftChallenge::_onGetHTTPApiListGames));
}

std::optional<std::vector<engine::JsonObject>> VarnDraftChallenge::_getArrayOnHttpResponse(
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

void VarnDraftChallenge::_onHTTPApiCreateGame(engine::HttpClient*, engine::HttpResponse* response) {
    auto objects = _getArrayOnHttpResponse(response);
    if (!objects) return;
    if (const int id = varn_lobby_list::addOwnLines(_gameList(), varn_lobby::readCreated(*objects), _player(),
                                                    varn_lobby_list::Figure::kWins))
        m_gameId = id;
    _setPositionAllLabelGames();
}

void VarnDraftChallenge::_onHTTPApiDeleteGame(engine::HttpClient*, engine::HttpResponse* response) {
    auto objects = _getArrayOnHttpResponse(response);
    if (!objects) return;
    const varn_lobby::DeleteAnswer answer = varn_lobby::readDeleted(*objects);
    if (answer.kept() && !m_runOver) {
        // The service kept the game (somebody has joined it): the player still hosts it.
        _setActiveButton(kTagCancel);
        m_lobbyMode = kModeHosting;
    } else {
        for (VarnChallengeName* line : gameLines())
            if (line->getGameId() == answer.id) line->removeFromParent();
        if (answer.id == m_gameId) m_gameId = 0;
    }
    if (!m_runOver) _setPositionAllLabelGames();
}

void VarnDraftChallenge::_onHTTPApiJoinGame(engine::HttpClient*, engine::HttpResponse* response) {
    auto objects = _getArrayOnHttpResponse(response);
    if (!objects || m_runOver) return;
    const varn_lobby::JoinAnswer answer = varn_lobby::readJoined(*objects);
    // The opponent is the one of the line chosen when the join went out: a list answer that came
    // meanwhile may no longer show a game that has just been joined.
    if (answer.joined() && m_joining.id == m_gameId && m_gameId != 0) {
        _startBattle(m_joining, answer.id, answer.gameHash, kUserTagJoiner);
        return;
    }
    for (VarnChallengeName* line : gameLines())
        if (line->getGameId() == m_gameId) line->setStatusGameOnServer(varn_lobby::kStatusJoinFailed);
    _setActiveButton(kTagHost);
    m_gameId = 0;
    m_joining = {};
    m_buttonsOn = true;
    _setButtonStatus(true);
}

void VarnDraftChallenge::_onGetHTTPApiListGames(engine::HttpClient*, engine::HttpResponse* response) {
    auto objects = _getArrayOnHttpResponse(response);
    if (!objects || m_runOver) return;
    const varn_lobby_list::Merged merged = varn_lobby_list::merge(
        _gameList(), varn_lobby::readListed(*objects), m_lobbyMode == kModeHosting ? m_gameId : 0, m_gameId,
        varn_lobby_list::Figure::kWins, this, toucheventselector(VarnDraftChallenge::_scrollEventGamesList));
    if (merged.joined) {
        _startBattle(*merged.joined, m_gameId, merged.joined->gameHash, kUserTagHost);
        return;
    }
    if (merged.chosenLeft) _setActiveButton(kTagHost);
    _setOnlineCount(merged.onlineCount);
    _setPositionAllLabelGames();
}

void VarnDraftChallenge::_setPositionAllLabelGames() {
    varn_lobby_list::placeLines(_gameList());
    _setButtonStatus(true);
}

void VarnDraftChallenge::_scrollEventGamesList(engine::Ref* sender, engine::ui::TouchEventType event) {
    auto* line = dynamic_cast<VarnChallengeName*>(sender);
    if (!line || m_leaving || m_runOver) return;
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

void VarnDraftChallenge::_startBattle(const varn_lobby::ListedGame& opponent, int gameId,
                                      const std::string& gameHash, int userTag) {
    VarnGameSetting* setting = _gameSetting();
    if (!setting || m_replaced) return;
    VarnSoundPlayer::stopMusic();
    // The game type stays: the battle plays as a draft game, or as the computer's in type 12.
    setting->setGameId(gameId);
    setting->setPlayerDeckId(kDraftDeckId);
    setting->setOpponentAvatarName(opponent.avatarName);
    setting->setOpponentName(opponent.userName);
    setting->setOpponentRank(opponent.rank);
    setting->setBackgroundTag(opponent.backgroundTag);
    setting->setGameHash(gameHash);
    setting->setUserTag(userTag);
    if (userTag == kUserTagHost) VarnSoundPlayer::playSound(VarnSound::kElectric);
    engine::log("VarnDraftChallenge: battle of game %d as %s", gameId,
                userTag == kUserTagHost ? "host" : "joiner");
    _stopAllSceneSchedule();
    unschedule(schedule_selector(VarnDraftChallenge::_onLeaveTimeout));
    varn_screen::leaveTo(this, VarnGame::scene(), m_replaced);
}
