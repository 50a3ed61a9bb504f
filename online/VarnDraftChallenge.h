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
// The lobby itself (requests, lines, buttons, the battle's start) is VarnLobbyScene's. The
// definition is split by role: VarnDraftChallenge.cpp (the scene, its layout and start, the lives,
// the concession), VarnDraftChallengeRun.cpp (the run's end: the final panel and the prizes),
// VarnDraftChallengeDeck.cpp (the deck views and the zoom).
#pragma once

#include <memory>
#include <string>

#include "engine/base/Types.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Widget.h"
#include "online/VarnDraftPrizes.h"
#include "online/VarnLobbyScene.h"
#include "ui/VarnDeckHalves.h"

namespace engine {
class Event;
class Scene;
class Touch;
}  // namespace engine

class VarnBuilderManaCurve;
class VarnCardZoom;

class VarnDraftChallenge : public VarnLobbyScene {
public:
    static constexpr int kSceneTag = 80;
    static constexpr int kLayerTag = 0;
    static constexpr const char* kLayoutFile = "scene/draftchallenge/VarnDraftChallenge.json";

    // Nodes of the layout root of this lobby's own, each with its touch group as first child.
    static constexpr int kTagDetailNode = 10003;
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
    // The card back on the deck tile, the final panel's typed text and prizes.
    static constexpr int kTagDeckTileBack = 100;
    static constexpr int kTagFinalText = 1;
    static constexpr int kTagPrizeFrame = 200;
    // Button tags of this lobby's own the layout gives.
    static constexpr int kTagRetreat = 7;
    static constexpr int kTagOk = 16;
    static constexpr int kTagDeckLeft = 23;
    static constexpr int kTagDeckRight = 24;
    static constexpr int kTagCancelDetail = 54;
    // The concession dialog's concede button.
    static constexpr int kTagConcede = 17;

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

    void _callbackStartAnimation() override;
    void _callbackTouchDialogButton(engine::ui::ImageView* button);
    void _setPlayFireEffectLive(engine::Node* icon);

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
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;
    void onTouchCancelled(engine::Touch* touch, engine::Event* event) override;

    int getWins() const { return m_wins; }
    int getLives() const { return m_lives; }
    bool isRunOver() const { return m_runOver; }
    bool isDetailOpen() const { return m_detailOpen; }
    // What the run's end granted, in order; empty before it.
    const VarnDraftPrizes::Row& getGrantedPrizes() const { return m_granted; }
    VarnCardZoom* getZoom() const { return m_zoom.get(); }
    engine::ui::ScrollView* deckStrip() const { return _deckStrip(); }

private:
    VarnDraftChallenge();

    // ----- the lobby's hooks (VarnDraftChallenge.cpp) -----
    int _lobbyRank() const override;
    int _battleDeckId() const override { return kDraftDeckId; }
    Bot _bot() const override;
    engine::ui::ScrollView* _deckStrip() const override;
    bool _isLobbyShut() const override { return m_runOver; }
    void _onOwnButton(int tag) override;

    // ----- screen (VarnDraftChallenge.cpp) -----
    void _wireOwnButtons();
    void _showLives();
    void _openConcession();
    // Every life still lit burns.
    void _burnLives();

    // ----- deck (VarnDraftChallengeDeck.cpp) -----
    void _addDeckNodes();

    bool m_detailOpen = false;
    bool m_runOver = false;
    bool m_conceded = false;
    engine::Vec2 m_containerPosition{300, 385};
    int m_wins = 0;
    int m_lives = 0;
    VarnDraftPrizes::Row m_granted;
    std::unique_ptr<VarnBuilderManaCurve> m_curve;
    std::unique_ptr<VarnCardZoom> m_zoom;
};
