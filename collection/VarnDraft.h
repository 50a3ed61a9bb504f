// The draft's card picking, the first stage of a draft run. The player pays 200 credits, then builds
// a deck card by card: for every line of the draft's condition list four cards are offered, the
// player drags one up into the deck (or swipes it up in the zoom view), the other three burn and the
// next offer follows. When the list is used up the deck is stored, three lives are credited and the
// draft lobby takes over. The deck picked so far and the offer on the table live in the data
// store's draft cards, so a later visit resumes exactly there; the payment is stored together with
// the first offer, so a paid run always resumes. In the draft against the computer (game type 12)
// the scene pays and picks by itself.
//
// Its scene carries tag 8 and the settings record as user data, both set by the opener; the record
// is not the screen's. The layer owns the command-point curve, the zoom view and its nodes.
//
// The definition is split by role: VarnDraft.cpp (the scene, its intro, paying, the picking view,
// the counters, storing, completion and the way back), VarnDraftOffers.cpp (reading the condition
// list and putting each offer on the table, the computer's pick), VarnDraftTiles.cpp (tapping,
// dragging, dropping and swiping tiles, burning the offer, the strips' order and size).
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/Types.h"
#include "engine/nodes/Layer.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Widget.h"
#include "ui/VarnDeckHalves.h"

namespace engine {
class Event;
class Scene;
class Touch;
}  // namespace engine

class VarnBuilderCardSprite;
class VarnBuilderManaCurve;
class VarnCardData;
class VarnCardZoom;
class VarnGameSetting;

class VarnDraft : public engine::Layer {
public:
    static constexpr int kSceneTag = 8;
    static constexpr int kLayerTag = 0;
    static constexpr int kTagLayoutRoot = 0;
    static constexpr const char* kLayoutFile = "scene/draft/VarnDraft.json";

    // Nodes of the layout root, each with its touch group as first child.
    static constexpr int kTagDetailNode = 10003;
    static constexpr int kTagUpNode = 10004;
    static constexpr int kTagCenterNode = 10005;
    static constexpr int kTagOfferNode = 10006;
    static constexpr int kTagDeckNode = 10007;
    static constexpr int kTagZoomNode = 10008;
    // Nodes the scene adds to the root.
    static constexpr int kTagDragLayer = 10030;
    static constexpr int kTagBackgroundNode = 11000;
    static constexpr int kTagForceField = 11073;
    static constexpr int kTagDimLayer = 11100;
    static constexpr int kTagHalvesNode = 11101;
    static constexpr int kTagHalfLeft = VarnDeckHalves::kTagLeft;
    static constexpr int kTagHalfRight = VarnDeckHalves::kTagRight;
    static constexpr int kTagHalfCount = VarnDeckHalves::kTagCount;
    // The deck tile on the centre panel, and the typed texts on their panels.
    static constexpr int kTagDeckTile = 12;
    static constexpr int kTagTypedText = 1;
    // The strips, by the tag of a tile's grandparent.
    static constexpr int kTagOfferStrip = 6;
    static constexpr int kTagDeckStrip = 7;
    // Buttons.
    static constexpr int kTagCancel = 50;
    static constexpr int kTagCancelDetail = 54;
    static constexpr int kTagBuy = 55;
    static constexpr int kTagOfferLeft = 21;
    static constexpr int kTagOfferRight = 22;
    static constexpr int kTagDeckLeft = 23;
    static constexpr int kTagDeckRight = 24;
    // The dragged tile, and every slide's action tag.
    static constexpr int kTagDragged = 300;
    static constexpr int kActionTagSlide = 300;
    // The tile's burning effect on its strip, and the tag a burning tile bears until it has gone.
    static constexpr int kTagBurn = 11;
    static constexpr int kTagBurningTile = -2;
    // A break report of credits changed in memory.
    static constexpr int kBreakIdDraftCredits = 71;

    static constexpr int kPrice = 200;
    static constexpr int kDeckTarget = 30;
    static constexpr int kLivesOfRun = 3;
    // A swipe over the zoom view picks: less than this far to the side, more than that far up.
    static constexpr float kSwipeSide = 50;
    static constexpr float kSwipeRise = 100;

    // A scene holding the draft layer (z 0, tag 0); empty when the layer failed to build. The caller
    // sets its tag and user data and replaces the running scene with a 0.1 s fade.
    static engine::Scene* scene();
    static VarnDraft* create();

    bool init() override;
    // The leave-scene hook: the screen's children, actions and timers go with it.
    void onExit() override;
    ~VarnDraft() override;

    // The screen (VarnDraft.cpp).
    void _callbackStartAnimation();
    void _loadDraftInfo();
    void _onTouchMenuButton(engine::Ref* sender, engine::ui::TouchEventType event);
    void _changeDraftMode();
    void _setViewModeDetail();
    void _callbackViewModeDetail();
    void _addAllCardsToDeckAndReserv();
    int _getDeckCardCount() const;
    void _updateDeckCardCount();
    void _saveCardsToBDInDeck();
    void _openDraftChallengeScene();

    // The offers (VarnDraftOffers.cpp).
    void _loadListConditions();
    void _addNewCardToRezerv();
    void _callbackAddNewCardToRezerv();
    void _callbackPutCard(engine::Node* tile);

    // The tiles (VarnDraftTiles.cpp).
    void _scrollEventCard(engine::Ref* sender, engine::ui::TouchEventType event);
    bool _checkBoundsScrollView(VarnBuilderCardSprite* tile) const;
    void _collideWithDesctop(VarnBuilderCardSprite* tile);
    void _callbackCollideWithDesctop(engine::Node* tile);
    void _addCardToDeck(VarnBuilderCardSprite* tile, int copies);
    void _addCardToReserv(VarnBuilderCardSprite* tile, int copies);
    void _setPlayFireEffectCard();
    void _callbackPlayFireEffectCard();
    void _sortCard(engine::ui::ScrollView* strip);
    void _setSizeScrollPane(engine::ui::ScrollView* strip);
    void _onTouchScroolViewButton(engine::Ref* sender, engine::ui::TouchEventType event);
    void _showZoom(VarnBuilderCardSprite* tile, const engine::Vec2& origin);
    void _hideZoom();
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;
    void onTouchCancelled(engine::Touch* touch, engine::Event* event) override;

    // What the scene holds, for those who look at it.
    int getCredits() const { return m_credits; }
    int getTotalLines() const { return m_totalLines; }
    const std::vector<std::string>& getConditionLines() const { return m_conditionLines; }
    bool isPickingView() const { return m_pickingView; }
    VarnCardZoom* getZoom() const { return m_zoom.get(); }
    engine::ui::ScrollView* deckStrip() const;
    engine::ui::ScrollView* offerStrip() const;
    // The strip's tiles in strip order, and in the order the strip shows and stores them; tiles that
    // burn are no longer counted.
    static std::vector<VarnBuilderCardSprite*> tilesOf(engine::ui::ScrollView* strip);
    static std::vector<VarnBuilderCardSprite*> sortedTilesOf(engine::ui::ScrollView* strip);

private:
    VarnDraft();

    // ----- screen (VarnDraft.cpp) -----
    bool _loadLayout();
    void _runIntro();
    void _wireButtons();
    void _addSceneNodes();
    void _pay();
    bool _isCreditFigureIntact();
    // Buy as the credits allow: usable from the price on, else disabled with the cost blinking.
    void _showPaymentOffer();
    // A payment refused: the stored credits are read again and shown, and Buy follows them, so the
    // player sees why instead of a button that no longer answers.
    void _refusePayment(const char* why);
    void _setCountColour(int total);
    void _returnMenuScene();
    bool _isBot() const;
    VarnGameSetting* _gameSetting() const;
    engine::Node* _root() const;
    engine::Node* _region(int nodeTag) const;
    engine::ui::Widget* _getWidget(int nodeTag, const char* name) const;

    // ----- offers (VarnDraftOffers.cpp) -----
    // The next offer: the stored one, else a fresh one for the next line (taken off the list).
    std::vector<VarnCardData*> _nextOffer();
    void _showPickCounter();

    // ----- tiles (VarnDraftTiles.cpp) -----
    engine::Node* _dragLayer() const;
    bool _isDragging() const;
    void _pickUp(VarnBuilderCardSprite* tile);
    VarnBuilderCardSprite* _addTile(engine::ui::ScrollView* strip, const std::string& name, int count,
                                    int tag, bool touchable);
    engine::Rect _stripRect(engine::ui::ScrollView* strip) const;
    // Joins the deck and burns the rest of the offer: a drop on the deck, a swipe, the bot's pick.
    void _pick(VarnBuilderCardSprite* tile);
    void _refreshCurve();

    int m_credits = 0;
    int m_totalLines = kDeckTarget;
    std::vector<std::string> m_conditionLines;
    std::vector<std::pair<std::string, int>> m_storedDeck;
    std::vector<std::string> m_pendingOffer;
    bool m_pickingView = false;
    bool m_paying = false;
    bool m_completing = false;
    bool m_leaving = false;
    std::unique_ptr<VarnBuilderManaCurve> m_curve;
    std::unique_ptr<VarnCardZoom> m_zoom;
};
