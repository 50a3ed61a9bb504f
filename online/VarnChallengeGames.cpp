// The online lobby's talk with the lobby service and its list of games: the four requests, the
// check every answer passes, the lines each answer adds, changes or removes, the touches that choose
// a line, and the battle's start once a game is matched.
#include <algorithm>
#include <set>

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
#include "store/VarnWorkingDB.h"
#include "ui/VarnScreenLookup.h"

namespace {

constexpr float kLineSpacing = 1.1f;
constexpr float kLineHalf = 0.5f;
constexpr float kListMargin = 0.1f;
constexpr int kZLine = 1;

constexpr int kUserTagHost = 0;
constexpr int kUserTagJoiner = 1;

}  // namespace

engine::ui::ScrollView* VarnChallenge::_gameList() const {
    return dynamic_cast<engine::ui::ScrollView*>(_getWidget(kTagCenterNode, "ScrollViewGameList"));
}

std::vector<VarnChallengeName*> VarnChallenge::gameLines() const {
    std::vector<VarnChallengeName*> lines;
    if (engine::ui::ScrollView* list = _gameList())
        for (engine::Node* child : list->getChildren())
            if (auto* line = dynamic_cast<VarnChallengeName*>(child)) lines.push_back(line);
    return lines;
}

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
    m_gameId = gameId;
    varn_lobby::send(varn_lobby::joinGame(m_host, _player(), gameId), this,
                     httpresponse_selector(VarnChallenge::_onHTTPApiJoinGame));
}

void VarnChallenge::_setHTTPApiListGames() {
    varn_lobby::send(varn_lobby::listGames(m_host, m_gameId, VarnWorkingPlatform::getUserHash()), this,
                     httpresponse_selector(VarnChallenge::_onGetHTTPApiListGames));
}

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

VarnChallengeName* VarnChallenge::_newLine(const varn_lobby::ListedGame& game) const {
    VarnChallengeName* line = VarnChallengeName::create();
    if (!line) return nullptr;
    line->setGameId(game.id);
    line->setGamesLabelCreator(game.userName);
    line->setGamesSpriteAvatar(game.avatarName);
    line->setGamesLabelRang(game.rank);
    line->setGamesLabelBackgroundTag(game.backgroundTag);
    line->setGamesLabelLanguage(game.languageTag);
    line->setGamesLabelOS(game.osTag);
    line->setStatusGameOnServer(game.status);
    return line;
}

void VarnChallenge::_onHTTPApiCreateGame(engine::HttpClient*, engine::HttpResponse* response) {
    auto objects = _getArrayOnHttpResponse(response);
    if (!objects) return;
    engine::ui::ScrollView* list = _gameList();
    const varn_lobby::Player player = _player();
    for (int id : varn_lobby::readCreated(*objects)) {
        m_gameId = id;
        varn_lobby::ListedGame own;
        own.id = id;
        own.userName = player.userName;
        own.avatarName = player.avatarName;
        own.rank = player.rank;
        own.languageTag = player.languageTag;
        own.osTag = varn_lobby::kOsTag;
        own.status = varn_lobby::kStatusWaiting;
        // The player's own game takes no touch: it is not there to be joined.
        VarnChallengeName* line = _newLine(own);
        if (line && list) list->addChild(line, kZLine);
    }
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

void VarnChallenge::_onHTTPApiJoinGame(engine::HttpClient*, engine::HttpResponse* response) {
    auto objects = _getArrayOnHttpResponse(response);
    if (!objects) return;
    const varn_lobby::JoinAnswer answer = varn_lobby::readJoined(*objects);
    VarnSoundPlayer::stopMusic();
    for (VarnChallengeName* line : gameLines()) {
        if (line->getGameId() != m_gameId) continue;
        if (answer.joined()) {
            line->setStatusGameOnServer(varn_lobby::kStatusJoined);
            varn_lobby::ListedGame opponent;
            opponent.userName = line->getGamesLabelCreator();
            opponent.avatarName = line->getGamesSpriteAvatar();
            opponent.rank = line->getGamesLabelRang();
            opponent.backgroundTag = line->getGamesLabelBackgroundTag();
            _startBattle(opponent, answer.id, answer.gameHash, kUserTagJoiner);
            return;
        }
        line->setStatusGameOnServer(varn_lobby::kStatusJoinFailed);
        _setActiveButton(kTagHost);
    }
    m_gameId = 0;
    m_buttonsOn = true;
}

void VarnChallenge::_onGetHTTPApiListGames(engine::HttpClient*, engine::HttpResponse* response) {
    auto objects = _getArrayOnHttpResponse(response);
    if (!objects) return;
    engine::ui::ScrollView* list = _gameList();
    if (!list) return;
    const varn_lobby::ListAnswer answer = varn_lobby::readListed(*objects);
    std::multiset<int> noted;
    for (VarnChallengeName* line : gameLines()) noted.insert(line->getGameId());

    for (const varn_lobby::ListedGame& game : answer.games) {
        if (game.status == varn_lobby::kStatusJoined && game.id == m_gameId && m_gameId != 0) {
            for (VarnChallengeName* line : gameLines())
                if (line->getGameId() == game.id) line->setStatusGameOnServer(varn_lobby::kStatusJoined);
            VarnSoundPlayer::stopMusic();
            _startBattle(game, m_gameId, game.gameHash, kUserTagHost);
            return;
        }
        if (auto seen = noted.find(game.id); seen != noted.end()) {
            // A game already shown keeps its line as it is.
            noted.erase(seen);
            continue;
        }
        if (game.id == 0) continue;
        VarnChallengeName* line = _newLine(game);
        if (!line) continue;
        line->setTouchEnabled(true);
        line->addTouchEventListener(this, toucheventselector(VarnChallenge::_scrollEventGamesList));
        list->addChild(line, kZLine);
    }
    // Lines the service no longer lists have left.
    for (VarnChallengeName* line : gameLines()) {
        auto gone = noted.find(line->getGameId());
        if (gone == noted.end()) continue;
        noted.erase(gone);
        if (line->isActiveGameName()) _setActiveButton(kTagHost);
        line->removeFromParent();
    }
    int count = answer.games.empty() ? 0 : answer.playersCount;
    const int lines = static_cast<int>(gameLines().size());
    if (lines >= count) count = lines + (m_gameId == 0 ? 1 : 0);
    _setOnlineCount(count);
    _setPositionAllLabelGames();
}

void VarnChallenge::_setPositionAllLabelGames() {
    engine::ui::ScrollView* list = _gameList();
    if (list) {
        const float height = VarnChallengeName::lineHeight();
        int i = 0;
        for (VarnChallengeName* line : gameLines()) {
            ++i;
            line->setPosition(0, kLineSpacing * height * static_cast<float>(i) - kLineHalf * height);
        }
        list->setInnerContainerSize(
            engine::Size(list->getInnerContainerSize().width,
                         kLineSpacing * height * static_cast<float>(i) + kListMargin * height));
    }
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
    const bool wasSelected = line->isActiveGameName();
    _setDisableGamesListLabel();
    if (m_lobbyMode == kModeHosting) return;
    line->setStatusGameName(!wasSelected);
    engine::log("gameId = %d", line->getGameId());
    if (line->getStatusGameOnServer() == varn_lobby::kStatusJoinFailed) line->setStatusGameOnServer(0);
    // Join only with a game chosen.
    _setActiveButton(line->isActiveGameName() ? kTagJoin : kTagHost);
}

void VarnChallenge::_startBattle(const varn_lobby::ListedGame& opponent, int gameId,
                                 const std::string& gameHash, int userTag) {
    VarnGameSetting* setting = _gameSetting();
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
    _stopAllSceneSchedule();
    unschedule(schedule_selector(VarnChallenge::_onLeaveTimeout));
    varn_screen::leaveTo(this, VarnGame::scene(), m_replaced);
}
