// The campaign selection: six slots, one per campaign of the campaign list file in its order, each
// with the campaign's picture and its faction's short and full names. A campaign the player owns
// (a Campaigns row of that name) opens its mission list; the others are faded and take no touch.
// The menu opens it with game type 8 and scene tag 1 and hands it the settings record, which is not
// the screen's. The layer owns the campaign lists and its nodes.
#pragma once

#include <string>
#include <vector>

#include "engine/nodes/Layer.h"
#include "engine/ui/Widget.h"

namespace engine {
class Scene;
}  // namespace engine

class VarnCampaign : public engine::Layer {
public:
    static constexpr int kSceneTag = 1;
    static constexpr int kLayerTag = 0;
    static constexpr int kTagLayoutRoot = 0;
    static constexpr const char* kLayoutFile = "scene/campaign/VarnCampaign.json";

    // Nodes of the layout root, each with its touch group as first child.
    static constexpr int kTagUpNode = 10004;
    static constexpr int kTagDownNode = 10005;
    static constexpr int kTagBackgroundNode = 11000;
    // The slots bear 101 to 106; each holds its information panel, which holds the faction's
    // picture and its short and full names.
    static constexpr int kSlotCount = 6;
    static constexpr int kTagFirstSlot = 101;
    static constexpr int kTagInformation = 2;
    static constexpr int kTagInformationImage = 1;
    static constexpr int kTagInformationShortName = 2;
    static constexpr int kTagInformationFullName = 3;
    // The information panel's name is a stem of this length followed by the faction code.
    static constexpr size_t kFactionCodeAt = 17;
    static constexpr size_t kFactionCodeLength = 3;
    // A campaign the player does not own: its picture, and its slot with the information.
    static constexpr int kOpacityNotOwned = 130;
    static constexpr int kOpacitySlotNotOwned = 80;
    static constexpr float kPressedScale = 1.2f;

    // A scene holding the campaign layer (z 0, tag 0); empty when the layer failed to build. The
    // caller sets its tag and user data and replaces the running scene with a 0.1 s fade.
    static engine::Scene* scene();
    static VarnCampaign* create();

    bool init() override;
    // The leave-scene hook: the screen's children, actions and timers go with it.
    void onExit() override;
    ~VarnCampaign() override;

    void _callbackStartAnimation();
    void _returnMenuScene();
    void _onTouchMenuButton(engine::Ref* sender, engine::ui::TouchEventType event);
    void _onTouchCampaign(engine::Ref* sender, engine::ui::TouchEventType event);

    // The touch groups of the upper and the lower panel.
    engine::Node* _getUpLayer() const;
    engine::Node* _getDownLayer() const;

    // The slot's faction code taken from its information panel's name; empty (logged) for a name
    // too short to hold one.
    static std::string factionCodeOf(const std::string& informationName);

    int getCampaignCount() const { return m_campaignCount; }
    const std::vector<std::string>& getCampaignNames() const { return m_campaignNames; }
    const std::vector<int>& getCampaignIds() const { return m_campaignIds; }

private:
    VarnCampaign();

    void _runIntro();
    void _setSlotTexts();
    void _addCampaignPicture(int slot);
    engine::ui::Widget* _slot(int index) const;
    engine::ui::Widget* _getWidget(int nodeTag, const char* name) const;

    std::vector<std::string> m_campaignNames;
    std::vector<std::string> m_campaignFactions;
    std::vector<int> m_campaignIds;
    std::vector<bool> m_campaignOwned;
    int m_campaignCount = 0;
    // Set once a campaign or Cancel has replaced the scene: a second touch during the fade does nothing.
    bool m_leaving = false;
};
