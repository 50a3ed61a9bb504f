// What the online lobby and the draft lobby have in common: a screen on which the player hosts a
// game and waits until somebody joins it, or joins one of the open games a lobby service lists
// (polled every 5 s), and then opens the battle with the match written into the settings record.
// The base holds the lobby's state (mode, game id, the join under way, the buttons' switch, the
// way out), the four requests and their answers, the list of game lines, the buttons Host, Cancel,
// Join and Back, the wait window, the list poll, the bot timers and the screens' common intro; each
// lobby adds its own panels (the deck chooser, the draft deck and the run) through the hooks below.
//
// The definition is split by role: VarnLobbyScene.cpp (the screen, the buttons, the timers and the
// way out), VarnLobbySceneGames.cpp (the requests, their answers, the lines and the battle's start).
#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/network/JsonReader.h"
#include "engine/network/ServiceConfig.h"
#include "engine/nodes/Layer.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Widget.h"
#include "online/VarnLobbyList.h"
#include "online/VarnLobbyProtocol.h"

namespace engine {
class HttpClient;
class HttpResponse;
}  // namespace engine

class VarnChallengeName;
class VarnGameSetting;

class VarnLobbyScene : public engine::Layer {
public:
    static constexpr int kTagLayoutRoot = 0;
    // Nodes of the layout root both lobbies share, each with its touch group as first child.
    static constexpr int kTagUpNode = 10004;
    static constexpr int kTagCenterNode = 10005;
    // Button tags the layouts give.
    static constexpr int kTagGamesUp = 1;
    static constexpr int kTagGamesDown = 2;
    static constexpr int kTagHost = 4;
    static constexpr int kTagCancel = 5;
    static constexpr int kTagJoin = 6;
    static constexpr int kTagBack = 50;
    // The wait window on the centre panel.
    static constexpr int kTagWaitWindow = 8;

    // Lobby modes.
    static constexpr int kModeHosting = 4;
    static constexpr int kModeHostingCancelled = 5;
    static constexpr int kModeIdle = 6;

    static constexpr int kOpacityOn = 255;
    static constexpr int kOpacityOff = 80;
    static constexpr float kListPollSeconds = 5;
    static constexpr float kBotSeconds = 5;
    // Leaving waits this long for the answer to its deletegame, then leaves all the same.
    static constexpr float kLeaveTimeoutSeconds = 10;

    // A widget the button switch dims (and, with touch, locks).
    struct SwitchedWidget {
        int nodeTag;
        const char* name;
        bool touch;
    };

    // What tells one lobby from the other.
    struct Setup {
        // The class name its log lines carry.
        const char* name;
        engine::ServiceHost host;
        // What a line shows of its creator: the rating or the run's wins.
        varn_lobby_list::Figure figure;
        // The panel of Host, Cancel, Join and the deck.
        int leftNodeTag;
        // The arrows of the deck strip.
        int deckLeftTag;
        int deckRightTag;
        // Buttons of the lobby's own that the switch also covers.
        std::span<const SwitchedWidget> ownSwitched;
    };

    // The start once the scene runs: each lobby's own.
    virtual void _callbackStartAnimation() = 0;

    // Screen, buttons and timers (VarnLobbyScene.cpp).
    void _setButtonStatus(bool on);
    void _setActiveButton(int tag);
    void _setDisableGamesListLabel();
    void _addWindowWaitOpponent();
    void _removeWindowWaitOpponent();
    void _setUpdateListGames(float dt);
    void _stopAllSceneSchedule();
    void _onTouchButton(engine::Ref* sender, engine::ui::TouchEventType event);
    void _onTouchScroolViewButton(engine::Ref* sender, engine::ui::TouchEventType event);
    void _setUpdateBotGreateGame(float dt);
    void _setUpdateBotJoinGame(float dt);
    void _returnMenuScene();
    void _replaseMenuScene();
    void _onLeaveTimeout(float dt);

    // Requests, answers and lines (VarnLobbySceneGames.cpp).
    void _setHTTPApiCreateGame();
    void _setHTTPApiDeleteGame();
    void _setHTTPApiJoinGame(int gameId);
    void _setHTTPApiListGames();
    void _onHTTPApiCreateGame(engine::HttpClient* client, engine::HttpResponse* response);
    void _onHTTPApiDeleteGame(engine::HttpClient* client, engine::HttpResponse* response);
    void _onHTTPApiJoinGame(engine::HttpClient* client, engine::HttpResponse* response);
    void _onGetHTTPApiListGames(engine::HttpClient* client, engine::HttpResponse* response);
    // The objects of an answer that passed the lobby's check, or nothing; leaving, any answer at all
    // takes the player to the menu.
    std::optional<std::vector<engine::JsonObject>> _getArrayOnHttpResponse(engine::HttpResponse* response);
    void _setPositionAllLabelGames();
    void _scrollEventGamesList(engine::Ref* sender, engine::ui::TouchEventType event);

    int getLobbyMode() const { return m_lobbyMode; }
    int getGameId() const { return m_gameId; }
    bool isButtonsOn() const { return m_buttonsOn; }
    bool isLeaving() const { return m_leaving; }
    // The lines of the game list, in list order.
    std::vector<VarnChallengeName*> gameLines() const;

protected:
    explicit VarnLobbyScene(const Setup& setup) : m_setup(setup) {}

    // What the bot modes do by themselves.
    enum class Bot { kNone, kHosts, kJoins };

    // ----- hooks -----
    // The rank the requests carry: the rating, or the run's wins.
    virtual int _lobbyRank() const = 0;
    // The deck the battle is to play.
    virtual int _battleDeckId() const = 0;
    virtual Bot _bot() const = 0;
    virtual engine::ui::ScrollView* _deckStrip() const = 0;
    // The lobby is over (the draft run has ended): answers and lines change nothing more.
    virtual bool _isLobbyShut() const { return false; }
    // The lobby's buttons are covered by a panel of the lobby's own.
    virtual bool _isButtonsBlocked() const { return false; }
    // Host and Join have what they need (a deck).
    virtual bool _canPlay() const { return true; }
    // A button of the lobby's own, pressed.
    virtual void _onOwnButton(int tag) { (void)tag; }

    // ----- steps for the lobbies (VarnLobbyScene.cpp) -----
    bool _loadLayout(const char* file);
    // The panels come in one after another, then the start callback.
    void _runIntro();
    // Host, Cancel, Join and Back to the button handler, the game list's arrows to the arrow handler.
    void _wireLobbyButtons();
    // The first list request, the poll, the buttons off with Host marked, and the bot timer.
    void _startLobby();
    void _setOnlineCount(int count);
    void _press(int tag);
    VarnGameSetting* _gameSetting() const;
    engine::Node* _root() const;
    engine::Node* _region(int nodeTag) const;
    engine::ui::Widget* _getWidget(int nodeTag, const char* name) const;
    engine::ui::ScrollView* _gameList() const;

    int m_lobbyMode = kModeIdle;
    int m_gameId = 0;
    bool m_buttonsOn = false;
    bool m_leaving = false;
    // Set once the scene has been replaced (menu or battle): nothing more leaves.
    bool m_replaced = false;

private:
    // ----- games (VarnLobbySceneGames.cpp) -----
    varn_lobby::Player _player() const;
    // The battle, as host (the opponent from the list) or joiner (from the joined line).
    void _startBattle(const varn_lobby::ListedGame& opponent, int gameId, const std::string& gameHash,
                      int userTag);
    void _switchWidget(const SwitchedWidget& entry, bool on);

    const Setup m_setup;
    // The opponent of the line chosen when the join went out; a list answer that comes meanwhile may
    // no longer show a game that has just been joined.
    varn_lobby::ListedGame m_joining;
};
