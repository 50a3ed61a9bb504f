// The draft lobby, the second stage of a draft run: the draft deck (a tile, an unfolding strip with
// its command-point curve and the zoom view of its cards), the run's wins and lives, and a lobby of
// draft games on the draft lobby service, where the player hosts or joins a game against another
// drafting player; each game is an online battle, after which the battle scene opens this lobby
// again. The run ends at 15 wins, at no lives left or when the player concedes: the final panel
// shows, the prizes the wins earned are granted, the wins go back to zero and the deck is emptied.
// In the draft against the computer (game type 12) a timer hosts or joins by itself.
//
// Its scene carries tag 80 and the settings record as user data, both set by the opener (the menu,
// the draft picking or the battle); the record is not the screen's. The layer owns the
// command-point curve, the zoom view and its nodes.
//
// The definition is split by role: VarnDraftChallenge.cpp (the scene, its intro and start, the
// buttons, the concession, the timers and the way out), VarnDraftChallengeGames.cpp (the requests,
// their answers, the game lines and the battle's start), VarnDraftChallengeRun.cpp (the run's end:
// the final panel and the prizes), VarnDraftChallengeDeck.cpp (the deck views and the zoom).
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Types.h"
#include "engine/network/JsonReader.h"
#include "engine/nodes/Layer.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Widget.h"
#include "online/VarnDraftPrizes.h"
#include "online/VarnLobbyProtocol.h"
#include "ui/VarnDeckHalves.h"

namespace engine {
class Event;
class HttpClient;
class HttpResponse;
class Scene;
class Touch;
}  // namespace engine

class VarnBuilderCardSprite;
class VarnBuilderManaCurve;
class VarnCardZoom;
class VarnChallengeName;
class VarnGameSetting;

class VarnDraftChallenge : public engine::Layer {
public:
    static constexpr int kSceneTag = 80;
    static constexpr int kLayerTag = 0;
    static constexpr int kTagLayoutRoot = 0;
    static constexpr const char* kLayoutFile = "scene/draftchallenge/VarnDraftChallenge.json";

    // Nodes of the layout root, each with its touch group as first child.
    static constexpr int kTagDetailNode = 10003;
    static constexpr int kTagUpNode = 10004;
    static constexpr int kTagCenterNode = 10005;
    static constexpr int kTagLeftNode = 10006;
    static constexpr int kTagDeckNode = 10007;
    static constexpr int kTagZoomNode = 10008;
    static constexpr int kTagFinalNode = 10009;
    // Nodes the lobby adds to the root.
    static constexpr int kTagDialogLayer = 10030;
    static constexpr int kTagDialog = 10031;
    static constexpr int kTagBackgroundNode = 11000;
    static constexpr int kTagDimLayer = 11100;
    static constexpr int kTagHalvesNode = 11101;
    static constexpr int kTagHalfLeft = VarnDeckHalves::kTagLeft;
    static constexpr int kTagHalfRight = VarnDeckHalves::kTagRight;
    static constexpr int kTagHalfCount = VarnDeckHalves::kTagCount;
    // The card back on the deck tile, the wait window, the final panel's typed text and prizes.
    static constexpr int kTagDeckTileBack = 100;
    static constexpr int kTagWaitWindow = 8;
    static constexpr int kTagFinalText = 1;
    static constexpr int kTagPrizeFrame = 200;
    // Button tags the layout gives.
    static constexpr int kTagGamesUp = 1;
    static constexpr int kTagGamesDown = 2;
    static constexpr int kTagHost = 4;
    static constexpr int kTagCancel = 5;
    static constexpr int kTagJoin = 6;
    static constexpr int kTagRetreat = 7;
    static constexpr int kTagOk = 16;
    static constexpr int kTagDeckLeft = 23;
    static constexpr int kTagDeckRight = 24;
    static constexpr int kTagBack = 50;
    static constexpr int kTagCancelDetail = 54;
    // The concession dialog's concede button.
    static constexpr int kTagConcede = 17;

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
    static constexpr int kLifeIcons = 3;
    static constexpr float kFinalDelay = 0.6f;
    // A break report of a run's figures changed in memory.
    static constexpr int kBreakIdDraftRun = 81;
    // In the draft, the battle plays the stored draft deck; this id only fills the record.
    static constexpr int kDraftDeckId = 1;

    // A scene holding the lobby layer (z 0, tag 0); empty when the layer failed to build. The caller
    // sets its tag and user data and replaces the running scene with a 0.1 s fade.
    static engine::Scene* scene();
    static VarnDraftChallenge* create();

    bool init() override;
    void onEnterTransitionDidFinish() override;
    // The leave-scene hook: the screen's children, actions and timers go with it.
    void onExit() override;
    ~VarnDraftChallenge() override;

    // Screen, buttons and timers (VarnDraftChallenge.cpp).
    void _callbackStartAnimation();
    void _setButtonStatus(bool on);
    void _setActiveButton(int tag);
    void _setDisableGamesListLabel();
    void _addWindowWaitOpponent();
    void _removeWindowWaitOpponent();
    void _setUpdateListGames(float dt);
    void _stopAllSceneSchedule();
    void _onTouchButton(engine::Ref* sender, engine::ui::TouchEventType event);
    void _callbackTouchDialogButton(engine::ui::ImageView* button);
    void _setPlayFireEffectLive(engine::Node* icon);
    void _setUpdateBotGreateGame(float dt);
    void _setUpdateBotJoinGame(float dt);
    void _returnMenuScene();
    void _replaseMenuScene();
    void _onLeaveTimeout(float dt);

    // Requests, answers and lines (VarnDraftChallengeGames.cpp).
    void _setHTTPApiCreateGame();
    void _setHTTPApiDeleteGame();
    void _setHTTPApiJoinGame(int gameId);
    void _setHTTPApiListGames();
    void _onHTTPApiCreateGame(engine::HttpClient* client, engine::HttpResponse* response);
    void _onHTTPApiDeleteGame(engine::HttpClient* client, engine::HttpResponse* response);
    void _onHTTPApiJoinGame(engine::HttpClient* client, engine::HttpResponse* response);
    void _onGetHTTPApiListGames(engine::HttpClient* client, engine::HttpResponse* response);
    std::optional<std::vector<engine::JsonObject>> _getArrayOnHttpResponse(engine::HttpResponse* response);
    void _setPositionAllLabelGames();
    void _scrollEventGamesList(engine::Ref* sender, engine::ui::TouchEventType event);

    // The run's end (VarnDraftChallengeRun.cpp).
    void _showFinalPanel();
    void _callbackShowFinalPanel();
    engine::Node* _createBostersReward(const std::string& name);
    engine::Node* _createCreditsReward(int amount);
    engine::Node* _createCardReward(const std::string& card);
    void _callbackShowRewardPanels();

    // The deck views (VarnDraftChallengeDeck.cpp).
    void _loadDraftDeck();
    void _setViewModeDetail(bool open);
    void _callbackViewModeDetail();
    void _onTouchPackButton(engine::Ref* sender, engine::ui::TouchEventType event);
    void _scrollEventCard(engine::Ref* sender, engine::ui::TouchEventType event);
    void _onTouchScroolViewButton(engine::Ref* sender, engine::ui::TouchEventType event);
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;
    void onTouchCancelled(engine::Touch* touch, engine::Event* event) override;

    int getWins() const { return m_wins; }
    int getLives() const { return m_lives; }
    int getLobbyMode() const { return m_lobbyMode; }
    int getGameId() const { return m_gameId; }
    bool isButtonsOn() const { return m_buttonsOn; }
    bool isLeaving() const { return m_leaving; }
    bool isRunOver() const { return m_runOver; }
    bool isDetailOpen() const { return m_detailOpen; }
    // What the run's end granted, in order; empty before it.
    const VarnDraftPrizes::Row& getGrantedPrizes() const { return m_granted; }
    VarnCardZoom* getZoom() const { return m_zoom.get(); }
    std::vector<VarnChallengeName*> gameLines() const;
    engine::ui::ScrollView* deckStrip() const;

private:
    VarnDraftChallenge();

    // ----- screen (VarnDraftChallenge.cpp) -----
    bool _loadLayout();
    void _runIntro();
    void _wireButtons();
    void _showLives();
    void _openConcession();
    // Every life still lit burns.
    void _burnLives();
    bool _isBot() const;
    void _press(int tag);
    VarnGameSetting* _gameSetting() const;
    engine::Node* _root() const;
    engine::Node* _region(int nodeTag) const;
    engine::ui::Widget* _getWidget(int nodeTag, const char* name) const;

    // ----- games (VarnDraftChallengeGames.cpp) -----
    engine::ui::ScrollView* _gameList() const;
    varn_lobby::Player _player() const;
    void _startBattle(const varn_lobby::ListedGame& opponent, int gameId, const std::string& gameHash,
                      int userTag);
    void _setOnlineCount(int count);

    // ----- deck (VarnDraftChallengeDeck.cpp) -----
    void _addDeckNodes();

    const engine::ServiceHost m_host = engine::ServiceHost::kDraftLobby;
    bool m_detailOpen = false;
    int m_lobbyMode = kModeIdle;
    int m_gameId = 0;
    // The game a join went out for, as its line showed it.
    varn_lobby::ListedGame m_joining;
    bool m_buttonsOn = false;
    bool m_leaving = false;
    // Set once the scene has been replaced (menu or battle): nothing more leaves.
    bool m_replaced = false;
    bool m_runOver = false;
    bool m_conceded = false;
    engine::Vec2 m_containerPosition{300, 385};
    int m_wins = 0;
    int m_lives = 0;
    VarnDraftPrizes::Row m_granted;
    std::unique_ptr<VarnBuilderManaCurve> m_curve;
    std::unique_ptr<VarnCardZoom> m_zoom;
};
