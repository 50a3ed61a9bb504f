// The duel set-up: the player picks one saved deck for the own side (the left pack) and one for the
// computer's (the right pack) from one strip of deck tiles, and starts a battle against the computer.
// Its scene carries tag 2 and the settings record as user data, both set by the menu; the record is
// not the screen's and passes on to the battle or back to the menu. The layer owns nothing but its
// nodes.
//
// The definition is split by role: VarnDuel.cpp (the scene, the screen and its intro, the start
// callback, Play and Cancel), VarnDuelDecks.cpp (the deck strip, the packs and the deck panel).
#pragma once

#include "engine/nodes/Layer.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Widget.h"

namespace engine {
class Scene;
}  // namespace engine

class VarnBuilderDeckConteiner;
class VarnGameSetting;

class VarnDuel : public engine::Layer {
public:
    static constexpr int kSceneTag = 2;
    static constexpr int kLayerTag = 0;
    static constexpr int kTagLayoutRoot = 0;
    static constexpr const char* kLayoutFile = "scene/duel/VarnDuel.json";

    // Nodes of the layout root, each with its touch group as first child.
    static constexpr int kTagCenterNode = 10006;
    static constexpr int kTagUpNode = 10007;
    static constexpr int kTagDeckPanelNode = 10008;
    static constexpr int kTagBackgroundNode = 11000;

    // The packs bear the side they are chosen for.
    static constexpr int kSidePlayer = 4;
    static constexpr int kSideOpponent = 5;
    // What each pack carries.
    static constexpr int kTagPackCount = 1;
    static constexpr int kTagPackLamps = 6;
    static constexpr int kTagPackLock = 7;
    static constexpr int kTagPackCardBack = 100;
    // The fire beside the versus picture, in the center layer.
    static constexpr int kTagFireFirst = 10;
    static constexpr int kTagFireSecond = 20;
    // The deck panel's title in the panel's layer, and its label.
    static constexpr int kTagPanelTitle = 10000;
    static constexpr int kTagPanelTitleLabel = 1;
    // The strip arrows.
    static constexpr int kTagArrowToStart = 31;
    static constexpr int kTagArrowToEnd = 32;

    static constexpr float kPressedScale = 1.05f;
    static constexpr float kFadeSeconds = 0.1f;
    static constexpr float kStartPollSeconds = 0.1f;
    static constexpr float kIntroMoveSeconds = 0.2f;
    static constexpr float kPanelMoveSeconds = 0.2f;
    static constexpr float kPanelShift = 580;
    static constexpr float kPackScrollSeconds = 0.5f;
    static constexpr float kArrowScrollSeconds = 0.1f;
    static constexpr float kArrowStepPercent = 25;
    static constexpr int kStripVisibleTiles = 5;
    static constexpr float kStripSpacing = 0.1f;

    // A scene holding the set-up layer (z 0, tag 0); empty when the layer failed to build. The caller
    // sets its tag and user data and replaces the running scene with a 0.1 s fade.
    static engine::Scene* scene();
    static VarnDuel* create();

    bool init() override;
    // The leave-scene hook: the screen's children, actions and timers go with it.
    void onExit() override;
    ~VarnDuel() override;

    // The intro and the screen (VarnDuel.cpp).
    void _callbackStartAnimation();
    void _returnMenuScene();
    // Ends the director; no widget leads here.
    void menuCloseCallback(engine::Ref* sender);
    void _onTouchPlayButton(engine::Ref* sender, engine::ui::TouchEventType event);
    void _onTouchMenuButton(engine::Ref* sender, engine::ui::TouchEventType event);

    // The decks (VarnDuelDecks.cpp).
    void _loadDecksWithBack();
    void _setUpdateNameCount();
    void _setUpdatePackFrame(engine::Node* pack, int deckId);
    void _showOrHideDeckPanel(bool show);
    void _callbackShowHideDeckPanel();
    void _setSizeScrollPane(engine::ui::ScrollView* strip, int count, float spacing);
    void _updateOpacityContainer(float dt);
    void _scrollEventDeckScrool(engine::Ref* sender, engine::ui::ScrollviewEventType event);
    void _onTouchPackButton(engine::Ref* sender, engine::ui::TouchEventType event);
    void _scrollEventDeck(engine::Ref* sender, engine::ui::TouchEventType event);
    void _onTouchScroolViewButton(engine::Ref* sender, engine::ui::TouchEventType event);
    void _onTouchCenterNode(engine::Ref* sender, engine::ui::TouchEventType event);

    int getPlayerDeckId() const { return m_playerDeckId; }
    int getOpponentDeckId() const { return m_opponentDeckId; }
    int getSide() const { return m_side; }
    bool isPanelShown() const { return m_panelShown; }
    bool isPanelMoving() const { return m_panelMoving; }

private:
    VarnDuel();

    // ----- screen (VarnDuel.cpp) -----
    bool _loadLayout();
    void _runIntro();
    void _addBackground();
    void _addFire();
    // Replaces the running scene once; false when the screen is already leaving.
    bool _leaveTo(engine::Scene* next);
    // The settings record of this scene, or (during init) of the opener's; null, logged, when none.
    VarnGameSetting* _gameSetting() const;
    // The touch group of a layout node, and a widget in it by name; null (the widget logged) if missing.
    engine::Node* _getLayerByNodeTag(int tag) const;
    engine::ui::Widget* _getWidget(int nodeTag, const char* name) const;

    // ----- decks (VarnDuelDecks.cpp) -----
    void _wireDeckPanel();
    void _addPackParts();
    void _chooseDeck(int side, VarnBuilderDeckConteiner* tile);
    engine::ui::ScrollView* _strip() const;
    engine::ui::Widget* _pack(int side) const;
    VarnBuilderDeckConteiner* _tile(int deckId) const;
    void _fadeTilesFor(int frames, float delay);

    int m_playerDeckId = 0;
    int m_opponentDeckId = 0;
    bool m_panelMoving = false;
    bool m_panelShown = false;
    int m_side = 0;
    // Set once Play or Cancel has replaced the scene: a second tap during the fade does nothing.
    bool m_leaving = false;
};
