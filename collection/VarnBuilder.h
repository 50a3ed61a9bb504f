// The deck builder: the list of the player's decks, one tile each, and the detail view of one deck,
// where two strips show the deck's cards and the owned cards still free for it (the reserve). Copies
// move between the strips by dragging a tile up or down, or by a vertical swipe on the zoomed card,
// under the deck rules (at most 60 cards, at most a card's own maximum of copies; the surplus flies
// back). The name is edited on the on-screen keyboard; the faction filter scene is pushed over the
// builder for the deck's factions and card back, and the builder reloads the deck when it is back.
// Base decks are read-only: nothing the player does changes them. Changes not yet written are
// written when the player switches decks, opens the filter, presses OK or leaves.
//
// Its scene carries tag 5 and the settings record as user data, both set by the menu; the record is
// not the screen's. The layer owns the command-point curve, the zoom view and its nodes.
//
// The definition is split by role: VarnBuilder.cpp (the scene, its intro, the buttons, the filter and
// the way back), VarnBuilderDecks.cpp (the deck list and the switch between the two views),
// VarnBuilderPanels.cpp (the two strips, their order and size, the deck rules and writing the deck),
// VarnBuilderDrag.cpp (taking, dragging and dropping tiles), VarnBuilderZoom.cpp (the zoom view's
// swipes).
#pragma once

#include <memory>
#include <vector>

#include "engine/base/Types.h"
#include "engine/nodes/Layer.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Widget.h"

namespace engine {
class Event;
class Scene;
class Touch;
}  // namespace engine

class VarnBuilderCardSprite;
class VarnBuilderDeckConteiner;
class VarnBuilderManaCurve;
class VarnCardZoom;
class VarnTextInputKeyboard;

class VarnBuilder : public engine::Layer {
public:
    static constexpr int kSceneTag = 5;
    static constexpr int kLayerTag = 0;
    static constexpr int kTagLayoutRoot = 0;
    static constexpr const char* kLayoutFile = "scene/builder/VarnBuilder.json";

    // Nodes of the layout root, each with its touch group as first child.
    static constexpr int kTagUpNode = 10004;
    static constexpr int kTagDeckNode = 10005;
    static constexpr int kTagReserveNode = 10006;
    static constexpr int kTagLeftNode = 10007;
    static constexpr int kTagZoomNode = 10008;
    static constexpr int kTagDeckListNode = 10009;
    static constexpr int kTagToolbarNode = 10010;
    // Nodes the builder adds to the root.
    static constexpr int kTagDragLayer = 10030;
    static constexpr int kTagBackgroundNode = 11000;
    static constexpr int kTagHalvesNode = 11101;
    static constexpr int kTagDimLayer = 11100;
    static constexpr int kTagForceField = 11073;
    static constexpr int kTagKeyboard = 6;
    // Parts of the container halves.
    static constexpr int kTagHalfLeft = 8;
    static constexpr int kTagHalfRight = 9;
    static constexpr int kTagHalfCount = 10;
    // The strips, by the tag of a tile's grandparent.
    static constexpr int kTagReserveStrip = 6;
    static constexpr int kTagDeckStrip = 7;
    // Buttons.
    static constexpr int kTagCancel = 50;
    static constexpr int kTagNew = 51;
    static constexpr int kTagTrash = 52;
    static constexpr int kTagOk = 53;
    static constexpr int kTagCancelDetail = 54;
    static constexpr int kTagReserveLeft = 21;
    static constexpr int kTagReserveRight = 22;
    static constexpr int kTagDeckLeft = 23;
    static constexpr int kTagDeckRight = 24;
    static constexpr int kTagDeckNameLeft = 31;
    static constexpr int kTagDeckNameRight = 32;
    // The dragged tile, and every slide's action tag.
    static constexpr int kTagDragged = 300;
    static constexpr int kActionTagSlide = 300;
    // The card back on "ImageViewDeckPack".
    static constexpr int kTagDeckPackBack = 5;
    static constexpr const char* kBaseDeckWindow = "BaseDeckWindow";
    static constexpr int kNameLength = 12;

    // A scene holding the builder layer (z 0, tag 0); empty when the layer failed to build. The
    // caller sets its tag and user data and replaces the running scene with a 0.1 s fade.
    static engine::Scene* scene();
    static VarnBuilder* create();

    bool init() override;
    // Leaving for good takes the screen's children, actions and timers; being covered by the
    // filter scene does not.
    void onExit() override;
    // Back from the filter scene: the deck is read again.
    void onEnterTransitionDidFinish() override;
    ~VarnBuilder() override;

    // The screen (VarnBuilder.cpp).
    void _callbackStartAnimation();
    void _onTouchNewOrDeleteButton(engine::Ref* sender, engine::ui::TouchEventType event);
    void _onTouchPanelFilter(engine::Ref* sender, engine::ui::TouchEventType event);
    void _updateStatusNewButton(int count);
    void _updateFilterPanel();
    void _changeDeckPackButton();
    void _changeCardNameCount(int delta);
    void _updateCardNameCount();
    void _returnMenuScene();

    // The deck list and the views (VarnBuilderDecks.cpp).
    void _loadDesksWithBack();
    void _scrollEventDeckScrool(engine::Ref* sender, engine::ui::ScrollviewEventType event);
    void _updateOpacityContainer(float dt);
    void onTouchScroolViewButton(engine::Ref* sender, engine::ui::TouchEventType event);
    void _scrollEventDeck(engine::Ref* sender, engine::ui::TouchEventType event);
    void _setViewModeDetail(bool detail, VarnBuilderDeckConteiner* tile);
    void _setViewModeDetail(bool detail);
    void _callbackViewModeDetail();

    // The strips and the deck rules (VarnBuilderPanels.cpp).
    void _addAllCardsToDeckAndReserv();
    void _addCardToDeck(VarnBuilderCardSprite* tile, int copies);
    void _addCardToReserv(VarnBuilderCardSprite* tile, int copies);
    void _sortCard(engine::ui::ScrollView* strip);
    void _setSizeScrollPane(engine::ui::ScrollView* strip, float gap, int threshold);
    void _setSizeScrollPane(engine::ui::ScrollView* strip);
    void _setPlaceDecks(engine::ui::ScrollView* strip, float gap);
    void _saveCardsToBDInDeck();

    // Dragging (VarnBuilderDrag.cpp).
    void _scrollEventCard(engine::Ref* sender, engine::ui::TouchEventType event);
    bool _checkBoundsScrollView(VarnBuilderCardSprite* tile) const;
    void _collideWithDesctop(VarnBuilderCardSprite* tile);
    void _callbackCollideWithDesctop(engine::Node* tile);

    // The zoom view (VarnBuilderZoom.cpp).
    void _showZoom(VarnBuilderCardSprite* tile);
    void _hideZoom();
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;
    void onTouchCancelled(engine::Touch* touch, engine::Event* event) override;

    int getCurrentDeckId() const { return m_currentDeckId; }
    bool isDetailMode() const { return m_detailMode; }
    bool isBaseDeck() const { return m_baseDeck; }
    bool isFilterPushed() const { return m_filterPushed; }
    bool hasPendingChanges() const { return m_pendingChanges; }
    VarnCardZoom* getZoom() const { return m_zoom.get(); }
    // The strip's tiles in the order the builder shows and writes them.
    std::vector<VarnBuilderCardSprite*> sortedTiles(engine::ui::ScrollView* strip) const;
    engine::ui::ScrollView* deckStrip() const;
    engine::ui::ScrollView* reserveStrip() const;
    engine::ui::ScrollView* deckList() const;
    VarnTextInputKeyboard* keyboard() const;

private:
    VarnBuilder();

    // ----- screen (VarnBuilder.cpp) -----
    bool _loadLayout();
    void _addDragLayer();
    void _runIntro();
    void _addContainerHalves();
    void _addDimLayer();
    void _pushFilter();
    void _newDeck();
    void _trashDeck();
    void _okDetail();
    void _cancelDetail();
    void _showCount(int count);
    bool _keyboardVisible() const;
    engine::Node* _root() const;
    engine::Node* _getLayerByNodeTag(int tag) const;
    engine::ui::Widget* _getWidget(int nodeTag, const char* name) const;

    // ----- deck list (VarnBuilderDecks.cpp) -----
    VarnBuilderDeckConteiner* _addDeckTile(const char* name, const char* back, int count, bool base,
                                           int deckId, int place);
    VarnBuilderDeckConteiner* _currentTile() const;
    VarnBuilderDeckConteiner* _tileOfDeck(int deckId) const;
    void _fadeTilesFor(int times, float interval);
    void _switchToDeck(VarnBuilderDeckConteiner* tile);
    void _showBaseDeckWindow();

    // ----- strips (VarnBuilderPanels.cpp) -----
    VarnBuilderCardSprite* _addCardTile(engine::ui::ScrollView* strip, const char* name, int count, int tag,
                                        const engine::Vec2& position);
    VarnBuilderCardSprite* _tileOfCard(engine::ui::ScrollView* strip, const std::string& name) const;
    int _deckTotal() const;
    // The strip's rectangle in design coordinates.
    engine::Rect _stripRect(engine::ui::ScrollView* strip) const;
    void _refreshCurve();
    void _flySurplusBack(VarnBuilderCardSprite* source, int surplus);

    // ----- dragging (VarnBuilderDrag.cpp) -----
    engine::Node* _dragLayer() const;
    bool _isDragging() const;
    void _pickUp(VarnBuilderCardSprite* tile);

    int m_currentDeckId = 0;
    bool m_detailMode = false;
    bool m_baseDeck = false;
    bool m_filterPushed = false;
    bool m_pendingChanges = false;
    bool m_leaving = false;
    std::unique_ptr<VarnBuilderManaCurve> m_curve;
    std::unique_ptr<VarnCardZoom> m_zoom;
};
