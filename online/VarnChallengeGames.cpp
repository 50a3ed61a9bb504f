// The online lobby's talk with the lobby service and its list of games: the four requests, the
// check every answer passes, the lines each answer adds, changes or removes, the touches that choose
// a line, and the battle's start once a game is matched.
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
#include "online/VarnChallenge.h"
#include "online/VarnChallengeName.h"
#include "online/VarnLobbyList.h"
#include "store/VarnWorkingDB.h"
#include "ui/VarnScreenLookup.h"

namespace {

// Stored in the settings by _startBattle(): the side whose list answer reports an opponent is the
// host, the side whose join is accepted is the joiner.
constexpr int kUserTagHost = 0;
constexpr int kUserTagJoiner = 1;

}  // namespace

engine::ui::ScrollView* VarnChallenge::_gameList() const {
    return dynamic_cast<engine::ui::ScrollView*>(_getWidget(kTagCenterNode, "ScrollViewGameList"));
}

std::vector<VarnChallengeName*> VarnChallenge::gameLines() const {
    return varn_lobby_list::lines(_gameList());
}

// Gathered anew for each create and join request, so a changed avatar or rating goes out with the
// next one. Without a settings record userName keeps its default; the other fields come from the
// store, the platform and the device.
varn_lobby::Player VarnChallenge::_player() const {
    varn_lobby::Player player;
    if (VarnGameSetting* setting = _gameSetting()) player.userName = setting->getUserName();
    VarnWorkingDB db;
    db.loadPlayerAvatar(player.avatarName);
    player.rank = db.getPlayerRaiting();
    player.userHash = VarnWorkingPlatform::getUserHash();
    player.languageTag = engine::Device::getLanguage();
    return player;
}

void VarnChallenge::_setHTTPApiCreateGame() {
    const int backgroundTag = static_cast<int>(engine::Random::next() % varn_lobby::kBackgroundTags);
    varn_lobby::send(varn_lobby::createGame(m_host, _player(), backgroundTag), this,
                     httpresponse_selector(VarnChallenge::_onHTTPApiCreateGame));
}

void VarnChallenge::_setHTTPApiDeleteGame() {
    varn_lobby::send(varn_lobby::deleteGame(m_host, m_gameId, VarnWorkingPlatform::getUserHash()), this,
                     httpresponse_selector(VarnChallenge::_onHTTPApiDeleteGame));
}

void VarnChallenge::_setHTTPApiJoinGame(int gameId) {
    // Set before the request goes out, since _onHTTPApiJoinGame() compares it with m_joining.id.
    // m_gameId holds either the hosted game or the one being joined, so this overwrites whatever
    // was there.
    m_gameId = gameId;
    m_joining = varn_lobby_list::shownGame(_gameList(), gameId, varn_lobby_list::Figure::kRating);
    varn_lobby::send(varn_lobby::joinGame(m_host, _player(), gameId), this,
                     httpresponse_selector(VarnChallenge::_onHTTPApiJoinGame));
}

void VarnChallenge::_setHTTPApiListGames() {
    varn_lobby::send(varn_lobby::listGames(m_host, m_gameId, VarnWorkingPlatform::getUserHash()), this,
                     httpresponse_selector(VarnChallenge::_onGetHTTPApiListGames));
}

// The gate in front of the four answer callbacks. A value means the answer may be acted on;
// nullopt means it is dropped, and the callback returns without touching the list. A failed reply
// or a bad body sets m_buttonsOn again, so that the lobby does not stay waiting for an answer that
// brought nothing.
std::optional<std::vector<engine::JsonObject>> VarnChallenge::_getArrayOnHttpResponse(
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

void VarnChallenge::_onHTTPApiCreateGame(engine::HttpClient*, engine::HttpResponse* response) {
    auto objects = _getArrayOnHttpResponse(response);
    if (!objects) return;
    // An id of 0 leaves m_gameId as it was.
    if (const int id = varn_lobby_list::addOwnLines(_gameList(), varn_lobby::readCreated(*objects), _player(),
                                                    varn_lobby_list::Figure::kRating))
        m_gameId = id;
    _setPositionAllLabelGames();
}

void VarnChallenge::_onHTTPApiDeleteGame(engine::HttpClient*, engine::HttpResponse* response) {
    auto objects = _getArrayOnHttpResponse(response);
    if (!objects) return;
    const varn_lobby::DeleteAnswer answer = varn_lobby::readDeleted(*objects);
    if (answer.kept()) {
        // The service kept the game (somebody has joined it): the player still hosts it.
        _setActiveButton(kTagCancel);
        m_lobbyMode = kModeHosting;
    } else {
        bool removed = false;
        // gameLines() returns a vector of its own, so taking a line out of the list does not upset
        // the loop.
        for (VarnChallengeName* line : gameLines()) {
            if (line->getGameId() != answer.id) continue;
            line->removeFromParent();
            removed = true;
        }
        // Only the game this lobby holds: a join may have moved on to another id meanwhile.
        if (removed && answer.id == m_gameId) m_gameId = 0;
    }
    _setPositionAllLabelGames();
}

// Ends a join in one of two ways: a battle against m_joining, with the id and hash from the
// answer, or a failure that marks the line, returns to the Host button and forgets the game.
void VarnChallenge::_onHTTPApiJoinGame(engine::HttpClient*, engine::HttpResponse* response) {
    auto objects = _getArrayOnHttpResponse(response);
    if (!objects) return;
    const varn_lobby::JoinAnswer answer = varn_lobby::readJoined(*objects);
    VarnSoundPlayer::stopMusic();
    // The opponent is the one of the line chosen when the join went out: a list answer that came
    // meanwhile may no longer show a game that has just been joined.
    if (answer.joined() && m_joining.id == m_gameId && m_gameId != 0) {
        for (VarnChallengeName* line : gameLines())
            if (line->getGameId() == m_gameId) line->setStatusGameOnServer(varn_lobby::kStatusJoined);
        _startBattle(m_joining, answer.id, answer.gameHash, kUserTagJoiner);
        return;
    }
    for (VarnChallengeName* line : gameLines()) {
        if (line->getGameId() != m_gameId) continue;
        line->setStatusGameOnServer(varn_lobby::kStatusJoinFailed);
        _setActiveButton(kTagHost);
    }
    // Cleared after the loop, which still needs the id to find the line.
    m_gameId = 0;
    m_buttonsOn = true;
}

void VarnChallenge::_onGetHTTPApiListGames(engine::HttpClient*, engine::HttpResponse* response) {
    auto objects = _getArrayOnHttpResponse(response);
    if (!objects || !_gameList()) return;
    const varn_lobby_list::Merged merged = varn_lobby_list::merge(
        _gameList(), varn_lobby::readListed(*objects), m_gameId, m_gameId, varn_lobby_list::Figure::kRating,
        this, toucheventselector(VarnChallenge::_scrollEventGamesList));
    if (merged.joined) {
        VarnSoundPlayer::stopMusic();
        _startBattle(*merged.joined, m_gameId, merged.joined->gameHash, kUserTagHost);
        return;
    }
    // With the chosen game gone from the list, Join would have nothing to act on.
    if (merged.chosenLeft) _setActiveButton(kTagHost);
    _setOnlineCount(merged.onlineCount);
    _setPositionAllLabelGames();
}

// Places the lines again after an answer may have added or removed some, then sets the button
// status on, so that an answer handled this way ends the wait.
void VarnChallenge::_setPositionAllLabelGames() {
    varn_lobby_list::placeLines(_gameList());
    _setButtonStatus(true);
}

void VarnChallenge::_scrollEventGamesList(engine::Ref* sender, engine::ui::TouchEventType event) {
    auto* line = dynamic_cast<VarnChallengeName*>(sender);
    if (!line || m_leaving) return;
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
    // Read before the lines are reset, so the toggle below starts from what the player saw:
    // tapping the chosen line again leaves it unchosen and brings Host back.
    const bool wasSelected = line->isActiveGameName();
    _setDisableGamesListLabel();
    // While hosting, a tap goes no further than the reset, so no other game can be chosen.
    if (m_lobbyMode == kModeHosting) return;
    line->setStatusGameName(!wasSelected);
    engine::log("gameId = %d", line->getGameId());
    // Tapping a line whose join failed wipes that mark, so the game can be tried again.
    if (line->getStatusGameOnServer() == varn_lobby::kStatusJoinFailed) line->setStatusGameOnServer(0);
    // Join only with a game chosen.
    _setActiveButton(line->isActiveGameName() ? kTagJoin : kTagHost);
}

// Common end of both routes into a battle, for host and joiner alike. The settings record carries
// the match over, so it is filled before VarnGame::scene() is called.
void VarnChallenge::_startBattle(const varn_lobby::ListedGame& opponent, int gameId,
                                 const std::string& gameHash, int userTag) {
    VarnGameSetting* setting = _gameSetting();
    // Once the screen is replaced, a second answer, say a list reply after a join, must not start
    // another battle.
    if (!setting || m_replaced) return;
    setting->setGameId(gameId);
    setting->setPlayerDeckId(m_selectedDeckId);
    setting->setOpponentAvatarName(opponent.avatarName);
    setting->setOpponentName(opponent.userName);
    setting->setOpponentRank(opponent.rank);
    setting->setBackgroundTag(opponent.backgroundTag);
    setting->setGameHash(gameHash);
    setting->setUserTag(userTag);
    if (userTag == kUserTagHost) VarnSoundPlayer::playSound(VarnSound::kElectric);
    engine::log("VarnChallenge: battle of game %d as %s", gameId,
                userTag == kUserTagHost ? "host" : "joiner");
    // The timers stop before the change of scene, so that they do not fire on a screen on its way
    // out.
    _stopAllSceneSchedule();
    unschedule(schedule_selector(VarnChallenge::_onLeaveTimeout));
    varn_screen::leaveTo(this, VarnGame::scene(), m_replaced);
}
