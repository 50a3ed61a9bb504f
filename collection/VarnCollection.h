// The collection viewer: every card the player owns as a tile in a two-row strip sorted by command
// points, the counts of distinct cards, shown cards and copies, and fifteen filter buttons (six
// factions, command points 1 to 8 and 9+) that hide and show tiles. The buttons' states are stored
// in the data base's CollectionFilter table when the player leaves by the back button and come back
// on the next visit. A tapped tile opens the shared card zoom view. Nothing owned changes here.
// Its scene carries tag 6 and the settings record as user data, both set by the menu; the record is
// not the screen's. The layer owns the zoom view and its nodes.
//
// The definition is split by role: VarnCollection.cpp (the scene, its intro, the start, the buttons,
// the zoom touches and the way back), VarnCollectionFill.cpp (the tiles built a few per frame, the
// filters, the counters, the strip's size and order).
#pragma once

#include <memory>
#include <string>
#include <utility>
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

class VarnCardZoom;
class VarnCollectionCardSprite;
class VarnCollectionSprite;

class VarnCollection : public engine::Layer {
public:
    static constexpr int kSceneTag = 6;
    static constexpr int kLayerTag = 0;
    static constexpr int kTagLayoutRoot = 0;
    static constexpr const char* kLayoutFile = "scene/collection/VarnCollection.json";

    // Nodes of the layout root, each with its touch group as first child.
    static constexpr int kTagUpNode = 10004;
    static constexpr int kTagDownNode = 10006;
    static constexpr int kTagZoomNode = 10015;
    static constexpr int kTagBackgroundNode = 11000;
    static constexpr int kTagOverlay = 11100;
    // In the bottom panel's touch group.
    static constexpr int kTagLoadingHint = 11101;
    // Buttons.
    static constexpr int kTagCancel = 48;
    static constexpr int kTagAll = 49;
    static constexpr int kTagScrollToStart = 10;
    static constexpr int kTagScrollToEnd = 11;
    static constexpr int kTagFactionFirst = 100;
    static constexpr int kTagCostFirst = 150;
    static constexpr int kFactionButtons = 6;
    static constexpr int kCostButtons = 9;  // 1 to 8 and 9+
    // Rows of CollectionFilter.
    static constexpr int kFilterRows = 9;
    // Tiles built per frame.
    static constexpr int kTilesPerFrame = 7;
    // The action tag of a tile's move to its place.
    static constexpr int kActionTagMove = 300;

    // A scene holding the collection layer (z 0, tag 0); empty when the layer failed to build. The
    // caller sets its tag and user data and replaces the running scene with a 0.1 s fade.
    static engine::Scene* scene();
    static VarnCollection* create();

    bool init() override;
    // The leave-scene hook: the screen's children, actions and timers go with it.
    void onExit() override;
    ~VarnCollection() override;

    // The screen (VarnCollection.cpp).
    void _callbackStartAnimation();
    void _onTouchButton(engine::Ref* sender, engine::ui::TouchEventType event);
    void _onTouchScroolButton(engine::Ref* sender, engine::ui::TouchEventType event);
    void _onTouchCard(engine::Ref* sender, engine::ui::TouchEventType event);
    void _onTouchComandPoint(engine::Ref* sender, engine::ui::TouchEventType event);
    void _scrollEventCard(engine::Ref* sender, engine::ui::TouchEventType event);
    // Whole-screen touches, taken only while the zoom view is open.
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;
    void onTouchCancelled(engine::Touch* touch, engine::Event* event) override;
    void _showZoom(VarnCollectionCardSprite* tile);
    void _hideZoom();

    // The tiles and filters (VarnCollectionFill.cpp).
    void _addAllCardsToDeckStep(float dt);
    void _setCardEnableFilter();
    void _updateCardsInfo();
    void _setSizeScrollPane();
    void _sortCard();
    void _callbackCardSpriteHide(engine::Node* tile);
    void _setCardVisibleTouchEnabled(VarnCollectionCardSprite* tile);

    bool isFilling() const { return m_filling; }
    bool isAllShown() const { return m_allShown; }
    bool isZoomOpen() const;
    const std::vector<std::pair<std::string, int>>& getCollection() const { return m_collection; }
    // The tiles in the order the last sort left them.
    const std::vector<VarnCollectionCardSprite*>& getSortedTiles() const { return m_sorted; }

private:
    VarnCollection();

    // ----- screen (VarnCollection.cpp) -----
    bool _loadLayout();
    void _runIntro();
    void _addBackground();
    void _addOverlay();
    void _setCaptions();
    void _addFactionButtons();
    void _addCostButtons();
    void _addLoadingHint();
    void _saveFilters();
    // Ignores a touch while filling and closes an open zoom view first; true when the touch may act.
    bool _acceptsInput();
    engine::Node* _getLayerByNodeTag(int tag) const;
    engine::ui::Widget* _getWidget(int nodeTag, const char* name) const;

    // ----- tiles and filters (VarnCollectionFill.cpp) -----
    engine::ui::ScrollView* _strip() const;
    std::vector<VarnCollectionCardSprite*> _tiles() const;
    VarnCollectionSprite* _factionButton(int index) const;
    VarnCollectionSprite* _costButton(int index) const;
    void _readCollection();
    void _removeLoadingHint();
    // The command-point button that filters a card of that cost (-1 for none).
    static int _costButtonOf(int commandPoints);
    // Sets one of the tile's two flags, popping it out or in when its visibility changes.
    void _setTileFlag(VarnCollectionCardSprite* tile, bool costFlag, bool through);
    void _setLabel(int nodeTag, const char* name, int value);

    bool m_allShown = false;
    bool m_filling = true;
    bool m_leaving = false;
    int m_fillIndex = 0;
    std::vector<bool> m_storedFactions;
    std::vector<bool> m_storedCosts;
    std::vector<std::pair<std::string, int>> m_collection;
    std::vector<VarnCollectionCardSprite*> m_sorted;  // the strip's tiles, not owned
    std::unique_ptr<VarnCardZoom> m_zoom;
};
