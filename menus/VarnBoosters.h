// The booster scene: the player opens the booster packs he owns, one kind shown at a time with
// arrows to switch kinds. Touching the pack sets off an explosion, draws its cards under its
// guarantees and the global rarity odds, and flies them into a strip where repeated cards merge
// into one tile with a count; any card can be zoomed with its card hint. Opening a pack writes the
// pack's deduction and its cards to the data base in one step, so the cards are the player's from
// that moment; "take" and leaving only clear the strip. Its scene carries tag 11 and the settings
// record as user data, both set by the menu; the record is not the screen's. The layer owns the
// shared card zoom view and its nodes.
//
// The definition is split by role: VarnBoosters.cpp (the scene, its intro, the pack kinds and
// switching between them, taking and leaving), VarnBoostersOpen.cpp (the explosion, the draw and
// the strip), VarnBoostersZoom.cpp (the zoom view).
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/base/Types.h"
#include "engine/nodes/Layer.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Widget.h"
#include "menus/VarnBoosterOdds.h"

namespace engine {
class Scene;
class Touch;
class Event;
}  // namespace engine

class VarnBoosterCard;
class VarnBoosterElement;
class VarnCardData;
class VarnCardZoom;

class VarnBoosters : public engine::Layer {
public:
    static constexpr int kSceneTag = 11;
    static constexpr int kLayerTag = 0;
    static constexpr int kTagLayoutRoot = 0;
    static constexpr const char* kLayoutFile = "scene/openboosters/VarnOpenBoosters.json";

    // Nodes of the layout root.
    static constexpr int kTagUpNode = 10004;
    static constexpr int kTagCenterNode = 10005;
    static constexpr int kTagDownNode = 10006;
    static constexpr int kTagZoomNode = 10008;
    static constexpr int kTagEffectsNode = 10030;
    static constexpr int kTagBackgroundNode = 11000;
    static constexpr int kTagDimmer = 11100;  // the zoom's overlay
    // Arrows of the pack holder and of the strip.
    static constexpr int kTagArrowPrevious = 46;
    static constexpr int kTagArrowNext = 47;
    static constexpr int kTagStripToStart = 10;
    static constexpr int kTagStripToEnd = 11;
    // In the effects layer.
    static constexpr int kTagExplosion = 1000;
    static constexpr int kTagFlash = 999;
    // Action tags of the strip's tiles.
    static constexpr int kActionTagSort = 102;

    static constexpr int kStripVisibleTiles = 6;
    static constexpr float kStripSpacing = 0.2f;

    // A scene holding the booster layer (z 0, tag 0); empty when the layer failed to build. The
    // caller sets its tag and user data and replaces the running scene with a 0.1 s fade.
    static engine::Scene* scene();
    static VarnBoosters* create();

    bool init() override;
    // The leave-scene hook: the screen's children, actions and timers go with it.
    void onExit() override;
    ~VarnBoosters() override;

    // The intro, the pack kinds, taking and leaving (VarnBoosters.cpp).
    void _callbackStartAnimation();
    void _onTouchBoosterButton(engine::Ref* sender, engine::ui::TouchEventType event);
    void _calbackEndMoveOldBooster();
    void _onTouchTakeBoosterButton(engine::Ref* sender, engine::ui::TouchEventType event);
    void _onTouchMenuButton(engine::Ref* sender, engine::ui::TouchEventType event);
    void _addCardToRezerv(float duration);
    void _returnMenuScene();

    // Opening a pack and the strip (VarnBoostersOpen.cpp).
    void _onTouchOpenButton(engine::Ref* sender, engine::ui::TouchEventType event);
    void _playExplosionBig();
    void _callbackExplosionBigFinish();
    std::vector<VarnCardData*> _getObtainCardProbability();
    void _calbackPutCardDownPanel(engine::Node* card);
    void _calbackPutAllCardDownPanel();
    void _setSizeScrollPane(engine::ui::ScrollView* strip, int count, float spacing);
    void _sortCard();
    void _updateOpacityCards(float dt);
    void _scrollEventCardsScrool(engine::Ref* sender, engine::ui::ScrollviewEventType event);
    void _onTouchScroolViewButton(engine::Ref* sender, engine::ui::TouchEventType event);

    // The zoom view (VarnBoostersZoom.cpp).
    void _onTouchCard(engine::Ref* sender, engine::ui::TouchEventType event);
    void _showZoom(VarnBoosterCard* card);
    void _onTouchZoom(engine::Ref* sender, engine::ui::TouchEventType event);
    void _hideZoom();
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;

    // The pack's opening, or the zoom's opening or closing, runs.
    bool isBusy() const;
    // From the zoom's opening until its closing has ended.
    bool isZoomed() const;
    bool isSwitching() const { return m_switching; }
    const VarnBoosterOdds& getOdds() const { return m_odds; }

private:
    VarnBoosters();

    // ----- screen (VarnBoosters.cpp) -----
    bool _loadLayout();
    void _wireButtons();
    void _runIntro();
    void _addBackground();
    void _loadBoosters();
    bool _leaveTo(engine::Scene* next);
    engine::Node* _getLayerByNodeTag(int tag) const;
    engine::ui::Widget* _getWidget(int nodeTag, const char* name) const;
    engine::ui::Widget* _holder() const;
    // The pack kind shown (the last visible one), or null.
    VarnBoosterElement* _visibleBooster() const;
    void _setBoosterName(VarnBoosterElement* element);
    void _switchBooster(int arrowTag);

    // ----- opening and strip (VarnBoostersOpen.cpp) -----
    engine::ui::ScrollView* _strip() const;
    // Writes the opened pack and its cards; false when the data base refused it.
    bool _subtractBooster(const std::vector<VarnCardData*>& cards);
    void _flyCards(const std::vector<VarnCardData*>& cards);
    VarnBoosterCard* _isCardPresentInPanelAddCard(const std::string& cardId) const;
    void _fadeCardsFor(int times, float interval);

    // ----- zoom (VarnBoostersZoom.cpp) -----
    // The closed zoom region, the overlay and the view.
    void _addZoom();
    void _setStripTouch(bool enabled);

    VarnBoosterOdds m_odds;
    // The pack's opening runs; the zoom keeps its own.
    bool m_busy = false;
    bool m_switching = false;
    bool m_leaving = false;
    // Cards of the pack just opened that have not reached the strip yet.
    int m_cardsInFlight = 0;
    std::unique_ptr<VarnCardZoom> m_zoom;
};
