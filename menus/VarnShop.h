// The shop: booster packs, card backs, avatars and campaigns for the player's credits. Its offers
// are the names of the four list files less what the player owns, one tile each in a strip; a
// selected tile shows its picture, name, typed-out description and price, and "buy" pays and
// records the item in one step of the data base. A side panel buys back the copies of the
// collection above each card's maximum per deck. Its scene carries tag 10 and the settings record as
// user data, both set by the menu; the record is not the screen's. The layer owns the typewriter
// of the description and its nodes.
//
// The definition is split by role: VarnShop.cpp (the scene, its intro and the way back),
// VarnShopOffers.cpp (the strip, selection, the centre panel and buying), VarnShopSurplus.cpp (the
// surplus-card sale).
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/nodes/Layer.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Widget.h"

namespace engine {
class Node;
class Scene;
}  // namespace engine

class VarnShopElement;
class VarnSubtitles;

class VarnShop : public engine::Layer {
public:
    static constexpr int kSceneTag = 10;
    static constexpr int kLayerTag = 0;
    static constexpr int kTagLayoutRoot = 0;
    static constexpr const char* kLayoutFile = "scene/shop/VarnShop.json";

    // Nodes of the layout root.
    static constexpr int kTagUpNode = 10004;
    static constexpr int kTagCenterNode = 10005;
    static constexpr int kTagDownNode = 10006;
    static constexpr int kTagSurplusNode = 10007;
    static constexpr int kTagBackgroundNode = 11000;
    // The strip arrows.
    static constexpr int kTagArrowToStart = 10;
    static constexpr int kTagArrowToEnd = 11;
    // The selected offer's picture bears its tile's tag plus this.
    static constexpr int kTagZoomImageOffset = 1000;
    static constexpr int kTagDescription = 0;
    static constexpr int kActionTagMove = 1;
    // Break reports of figures changed in memory.
    static constexpr int kBreakIdShopCredits = 62;
    static constexpr int kBreakIdSaleValue = 63;

    static constexpr int kStripVisibleTiles = 6;
    static constexpr float kStripSpacing = 0.2f;
    static constexpr float kTileFirstX = 105;
    static constexpr float kTileStep = 180;
    static constexpr float kTileY = 102;

    // A scene holding the shop layer (z 0, tag 0); empty when the layer failed to build. The caller
    // sets its tag and user data and replaces the running scene with a 0.1 s fade.
    static engine::Scene* scene();
    static VarnShop* create();

    bool init() override;
    // The leave-scene hook: the screen's children, actions and timers go with it.
    void onExit() override;
    ~VarnShop() override;

    // The screen (VarnShop.cpp).
    void _callbackStartAnimation();
    void _onTouchMenuButton(engine::Ref* sender, engine::ui::TouchEventType event);
    void _changeScaleLabel(engine::Node* label, int value);

    // The offers (VarnShopOffers.cpp).
    void _loadOffers();
    void _onTouchShopElement(engine::Ref* sender, engine::ui::TouchEventType event);
    void _addImageZoom(VarnShopElement* tile);
    void _showElementInfo(VarnShopElement* tile);
    void _setClearZoomElementInfo();
    void _wordAppear(const std::string& name, const std::string& text, void* userData);
    void _setBuyButtonEnable(VarnShopElement* tile);
    void _setBuyButtonEnable(bool lacking);
    void _onTouchBuyButton(engine::Ref* sender, engine::ui::TouchEventType event);
    void _setSizeScrollPane(engine::ui::ScrollView* strip, int count, float spacing);
    void _sortElenemt();
    void _onTouchScroolViewButton(engine::Ref* sender, engine::ui::TouchEventType event);

    // The surplus-card sale (VarnShopSurplus.cpp).
    void _checkExcessiveCardInCollection();
    void _onTouchSellButton(engine::Ref* sender, engine::ui::TouchEventType event);
    void _callbackSellExcessiveCard();

    int getCredits() const { return m_credits; }
    int getSaleValue() const { return m_saleValue; }

private:
    VarnShop();

    // ----- screen (VarnShop.cpp) -----
    bool _loadLayout();
    void _setTexts();
    void _addBackground();
    engine::Node* _getLayerByNodeTag(int tag) const;
    engine::ui::Widget* _getWidget(int nodeTag, const char* name) const;

    // ----- offers (VarnShopOffers.cpp) -----
    engine::ui::ScrollView* _strip() const;
    VarnShopElement* _selectedTile() const;
    void _buy(VarnShopElement* tile);
    // A purchase not made: logged with why, and the credits read again and shown.
    void _refusePurchase(VarnShopElement* tile, const char* why);
    void _imageLeaves(bool booster);

    // ----- surplus (VarnShopSurplus.cpp) -----
    void _setSurplusLabels(const int (&perRarity)[4], int value);
    void _setSaleValue(int value);
    bool _isSaleValueIntact() const;

    int m_credits = 0;
    int m_saleValue = 0;
    uint32_t m_saleValueGuard = 0;
    bool m_leaving = false;
    std::unique_ptr<VarnSubtitles> m_subtitles;
};
