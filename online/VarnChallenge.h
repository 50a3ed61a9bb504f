// The online lobby: the player chooses a deck, then hosts a game and waits for an opponent, or
// joins one of the open games the lobby service lists (polled every 5 s). When a game is matched the
// lobby writes the battle's identification and the opponent into the settings record and opens the
// battle scene. In the bot modes (game type 10) a timer presses Host or Join by itself. Its scene
// carries tag 9 and the settings record as user data, both set by the menu; the record is not the
// screen's. The layer owns nothing but its nodes.
//
// The definition is split by role: VarnChallenge.cpp (the scene, its intro and start, the buttons,
// the timers and the way out), VarnChallengeGames.cpp (the requests, their answers, the game lines
// and the battle's start), VarnChallengeDecks.cpp (the deck chooser).
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/network/JsonReader.h"
#include "engine/network/ServiceConfig.h"
#include "engine/nodes/Layer.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Widget.h"
#include "online/VarnLobbyProtocol.h"

namespace engine {
class HttpClient;
class HttpResponse;
class Scene;
}  // namespace engine

class VarnChallengeName;
class VarnGameSetting;

class VarnChallenge : public engine::Layer {
public:
    static constexpr int kSceneTag = 9;
    static constexpr int kLayerTag = 0;
    static constexpr int kTagLayoutRoot = 0;
    static constexpr const char* kLayoutFile = "scene/challenge/VarnChallenge.json";

    // Nodes of the layout root, each with its touch group as first child.
    static constexpr int kTagUpNode = 10004;
    static constexpr int kTagCenterNode = 10005;
    static constexpr int kTagLeftNode = 10007;
    static constexpr int kTagDeckPanelNode = 10009;
    static constexpr int kTagBackgroundNode = 11000;
    // Button tags the layout gives.
    static constexpr int kTagGamesUp = 1;
    static constexpr int kTagGamesDown = 2;
    static constexpr int kTagHost = 4;
    static constexpr int kTagCancel = 5;
    static constexpr int kTagJoin = 6;
    static constexpr int kTagDeckLeft = 31;
    static constexpr int kTagDeckRight = 32;
    static constexpr int kTagBack = 50;
    // The wait window on the centre panel, and what the deck frame carries.
    static constexpr int kTagWaitWindow = 8;
    static constexpr int kTagFrameCardBack = 100;
    static constexpr int kTagFrameLamps = 6;
    static constexpr int kTagFrameLock = 7;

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
    static constexpr int kMinDeckCards = 30;

    // A scene holding the lobby layer (z 0, tag 0); empty when the layer failed to build. The caller
    // sets its tag and user data and replaces the running scene with a 0.1 s fade.
    static engine::Scene* scene();
    static VarnChallenge* create();

    bool init() override;
    // The leave-scene hook: the screen's children, actions and timers go with it.
    void onExit() override;
    ~VarnChallenge() override;

    // Screen, buttons and timers (VarnChallenge.cpp).
    void _callbackStartAnimation();
    void _setButtonStatus(bool on);
    void _setActiveButton(int tag);
    void _setDisableGamesListLabel();
    void _addWindowWaitOpponent();
    void _removeWindowWaitOpponent();
    void _setUpdateListGames(float dt);
    void _stopAllSceneSchedule();
    void _returnMenuScene();
    void _replaseMenuScene();
    void _onTouchButton(engine::Ref* sender, engine::ui::TouchEventType event);
    void _onTouchScroolViewButton(engine::Ref* sender, engine::ui::TouchEventType event);
    void _setUpdateBotGreateGame(float dt);
    void _setUpdateBotJoinGame(float dt);
    void _onLeaveTimeout(float dt);

    // Requests, answers and lines (VarnChallengeGames.cpp).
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

    // Deck chooser (VarnChallengeDecks.cpp).
    void _loadDecksWithBack();
    void _setUpdateNameCount();
    void _setUpdatePackFrame(engine::ui::ImageView* frame, int deckId);
    void _showOrHideDeckPanel(bool show);
    void _callbackShowHideDeckPanel();
    void _setSizeScrollPane(engine::ui::ScrollView* strip, float spacing, unsigned int count);
    void _onTouchPackButton(engine::Ref* sender, engine::ui::TouchEventType event);
    void _scrollEventDeck(engine::Ref* sender, engine::ui::TouchEventType event);
    void _scrollEventDeckScrool(engine::Ref* sender, engine::ui::ScrollviewEventType event);

    bool isDeckPanelShown() const { return m_deckPanelShown; }
    bool isDeckPanelMoving() const { return m_deckPanelMoving; }
    int getSelectedDeckId() const { return m_selectedDeckId; }
    int getLobbyMode() const { return m_lobbyMode; }
    int getGameId() const { return m_gameId; }
    bool isButtonsOn() const { return m_buttonsOn; }
    bool isLeaving() const { return m_leaving; }
    // The lines of the game list, in list order.
    std::vector<VarnChallengeName*> gameLines() const;

private:
    VarnChallenge();

    // ----- screen (VarnChallenge.cpp) -----
    bool _loadLayout();
    void _runIntro();
    void _wireButtons();
    VarnGameSetting* _gameSetting() const;
    engine::ui::Widget* _getWidget(int nodeTag, const char* name) const;
    engine::Node* _region(int nodeTag) const;
    // Host and Join need a deck: without one both stay off, whatever the lobby does.
    bool _hasDeck() const { return m_selectedDeckId != 0; }
    void _press(int tag);

    // ----- games (VarnChallengeGames.cpp) -----
    engine::ui::ScrollView* _gameList() const;
    varn_lobby::Player _player() const;
    // The battle, as host (the opponent from the list) or joiner (from the joined line).
    void _startBattle(const varn_lobby::ListedGame& opponent, int gameId, const std::string& gameHash,
                      int userTag);
    void _setOnlineCount(int count);

    // ----- decks (VarnChallengeDecks.cpp) -----
    engine::ui::ScrollView* _deckStrip() const;
    engine::ui::ImageView* _deckFrame() const;
    void _showNoDeck();

    const engine::ServiceHost m_host = engine::ServiceHost::kLobby;
    bool m_deckPanelMoving = false;
    bool m_deckPanelShown = false;
    int m_selectedDeckId = 1;
    int m_lobbyMode = kModeIdle;
    int m_gameId = 0;
    // The opponent of the line chosen when the join went out; a list answer that comes meanwhile may
    // no longer show a game that has just been joined.
    varn_lobby::ListedGame m_joining;
    bool m_buttonsOn = false;
    bool m_leaving = false;
    // Set once the scene has been replaced (menu or battle): nothing more leaves.
    bool m_replaced = false;
};
