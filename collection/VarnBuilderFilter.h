// The faction filter of one deck, pushed over the deck builder: which of the six factions the deck
// uses, which of them is its default faction (the "main" mark) and which owned card back of the
// default faction it shows, with the command points the deck will have in battle (11 less the
// factions chosen) and its penalty (the factions beyond the first). OK writes the choice and pops
// the scene; there is no other way out, and OK needs a default faction. The deck's id is given
// through setDeckId (the scene's user data stays free for the settings record). The layer owns its
// nodes only.
#pragma once

#include <string>
#include <vector>

#include "engine/nodes/Layer.h"
#include "engine/ui/Widget.h"

namespace engine {
class Scene;
}

class VarnBuilderFilterImage;
class VarnBuilderFilterBackZoomSprite;
class VarnLampContainer;

class VarnBuilderFilter : public engine::Layer {
public:
    static constexpr int kLayerTag = 0;
    static constexpr int kTagLayoutRoot = 0;
    static constexpr const char* kLayoutFile = "scene/builderfilter/VarnBuilderFilter.json";

    // Nodes of the layout root.
    static constexpr int kTagUpNode = 10004;
    static constexpr int kTagCenterNode = 10005;
    static constexpr int kTagDownNode = 10006;
    static constexpr int kTagBackgroundNode = 11000;
    // In "Panel_FilterCenter": the faction tiles and the two card-back choosers.
    static constexpr int kTagFactionFirst = 200;
    static constexpr int kTagChooserLarge = 0;
    static constexpr int kTagChooserSmall = 1;
    // In "ImageViewContainer".
    static constexpr int kTagLamps = 2;
    static constexpr int kTagArrowPrevious = 10;
    static constexpr int kTagArrowNext = 11;
    static constexpr int kBaseCommandPoints = 11;

    // A scene holding the filter layer (z 0, tag 0) for the deck; empty when the layer failed to
    // build. The caller pushes it.
    static engine::Scene* scene(int deckId);
    static VarnBuilderFilter* create();

    bool init() override;
    void onExit() override;
    ~VarnBuilderFilter() override;

    // The deck whose filter the scene shows and writes; read when the intro ends.
    void setDeckId(int deckId) { m_deckId = deckId; }
    int getDeckId() const { return m_deckId; }

    void _callbackStartAnimation();
    void _updateDownText();
    void _setDisableAllFractions();
    void onTouchFilter(engine::Ref* sender, engine::ui::TouchEventType event);
    void onTouchButton(engine::Ref* sender, engine::ui::TouchEventType event);
    void onTouchButtonOK(engine::Ref* sender, engine::ui::TouchEventType event);

    bool isDefaultChosen() const { return m_defaultChosen; }
    VarnBuilderFilterImage* factionTile(int index) const;
    VarnBuilderFilterBackZoomSprite* chooser(int tag) const;

private:
    VarnBuilderFilter();

    void _runIntro();
    void _addChoosers(const std::string& factionCode, const std::string* startBack);
    void _removeChoosers();
    VarnLampContainer* _lamps() const;
    engine::ui::Widget* _getWidget(int nodeTag, const char* name) const;
    void _sendBackCardsOfFactionsOff(const std::vector<bool>& flags);

    int m_deckId = 0;
    bool m_defaultChosen = false;
    bool m_leaving = false;
    // The back the deck had when the scene opened: kept when the new default faction has none.
    std::string m_previousBack;
};
