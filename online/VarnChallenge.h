// The online lobby: the player chooses a deck, then hosts a game and waits for an opponent, or
// joins one of the open games the lobby service lists; the lobby itself (requests, lines, buttons,
// the battle's start) is VarnLobbyScene's. In the bot modes (game type 10) a timer presses Host or
// Join by itself. Its scene carries tag 9 and the settings record as user data, both set by the
// menu; the record is not the screen's. The layer owns nothing but its nodes.
//
// The definition is split by role: VarnChallenge.cpp (the scene, its layout and start),
// VarnChallengeDecks.cpp (the deck chooser).
#pragma once

#include "engine/ui/ImageView.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Widget.h"
#include "online/VarnLobbyScene.h"

namespace engine {
class Scene;
}  // namespace engine

class VarnChallenge : public VarnLobbyScene {
public:
    static constexpr int kSceneTag = 9;
    static constexpr int kLayerTag = 0;
    static constexpr const char* kLayoutFile = "scene/challenge/VarnChallenge.json";

    // Nodes of the layout root of this lobby's own.
    static constexpr int kTagLeftNode = 10007;
    static constexpr int kTagDeckPanelNode = 10009;
    static constexpr int kTagBackgroundNode = 11000;
    static constexpr int kTagDeckLeft = 31;
    static constexpr int kTagDeckRight = 32;
    // What the deck frame carries.
    static constexpr int kTagFrameCardBack = 100;
    static constexpr int kTagFrameLamps = 6;
    static constexpr int kTagFrameLock = 7;
    static constexpr int kMinDeckCards = 30;

    // A scene holding the lobby layer (z 0, tag 0); empty when the layer failed to build. The caller
    // sets its tag and user data and replaces the running scene with a 0.1 s fade.
    static engine::Scene* scene();
    static VarnChallenge* create();

    bool init() override;
    // The leave-scene hook: the screen's children, actions and timers go with it.
    void onExit() override;
    ~VarnChallenge() override;

    void _callbackStartAnimation() override;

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

private:
    VarnChallenge();

    // ----- the lobby's hooks (VarnChallenge.cpp) -----
    int _lobbyRank() const override;
    int _battleDeckId() const override { return m_selectedDeckId; }
    Bot _bot() const override;
    engine::ui::ScrollView* _deckStrip() const override;
    // The deck chooser covers the lobby's buttons while it is open.
    bool _isButtonsBlocked() const override { return m_deckPanelShown; }
    // Host and Join need a deck: without one both stay off, whatever the lobby does.
    bool _canPlay() const override { return m_selectedDeckId != 0; }
    void _wireDeckChooser();

    // ----- decks (VarnChallengeDecks.cpp) -----
    engine::ui::ImageView* _deckFrame() const;
    void _showNoDeck();

    bool m_deckPanelMoving = false;
    bool m_deckPanelShown = false;
    int m_selectedDeckId = 1;
};
