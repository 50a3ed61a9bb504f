// The mission list of one campaign: five missions, each playable at three difficulties. One line per
// mission with a star per difficulty won (a mission opens once the one before it is completed), the
// selected mission's win and lose conditions typed out, the reward of the selected mission at the
// shown difficulty with its "received" mark, and Play, which starts the campaign battle with that
// mission, difficulty and reward in the settings record. Its scene bears tag 1; the campaign
// selection and the battle after a campaign battle open it with the settings record as user data,
// which carries the campaign and is not the screen's. The layer owns the reward lists and its nodes.
//
// The definition is split by role: VarnCampaignMission.cpp (the scene, the intro, the mission lines,
// the touches, Play and Cancel), VarnCampaignMissionInfo.cpp (the conditions, the reward files and
// the reward display).
#pragma once

#include <string>
#include <vector>

#include "engine/base/Types.h"
#include "engine/nodes/Layer.h"
#include "engine/ui/Widget.h"

namespace engine {
class Scene;
}  // namespace engine

class VarnGameSetting;
class VarnMissionName;

class VarnCampaignMission : public engine::Layer {
public:
    static constexpr int kSceneTag = 1;
    static constexpr int kLayerTag = 0;
    static constexpr int kTagLayoutRoot = 0;
    static constexpr const char* kLayoutFile = "scene/campaignmission/VarnCampaignMission.json";

    // Nodes of the layout root, each with its touch group as first child.
    static constexpr int kTagUpNode = 10004;
    static constexpr int kTagCenterNode = 10005;
    static constexpr int kTagLeftNode = 10006;
    static constexpr int kTagRightNode = 10007;
    static constexpr int kTagBackgroundNode = 11000;
    // The difficulty shown is the visible one of these; the label cycles them.
    static constexpr int kTagDifficultNormal = 30;
    static constexpr int kTagDifficultHard = 31;
    static constexpr int kTagDifficultVeryHard = 32;
    static constexpr int kTagChangeDifficult = 33;
    // The typed conditions and the reward picture; on the picture the credits amount, the card's
    // frame and the "received" mark.
    static constexpr int kTagTypedText = 100;
    static constexpr int kTagRewardPicture = 100;
    static constexpr int kTagRewardCardFrame = 1;
    static constexpr int kTagRewardCredits = 102;
    static constexpr int kTagRewardReceived = 103;

    static constexpr int kMissionCount = 5;
    static constexpr int kDifficultyCount = 3;
    static constexpr int kRewardCount = kMissionCount * kDifficultyCount;
    static constexpr int kLaunchPlayMission = 17;

    // A scene with tag 1 holding the mission layer (z 0, tag 0); empty when the layer failed to build.
    // The caller sets its user data and replaces the running scene with a 0.1 s fade.
    static engine::Scene* scene();
    static VarnCampaignMission* create();

    bool init() override;
    // The leave-scene hook: the screen's children, actions and timers go with it.
    void onExit() override;
    ~VarnCampaignMission() override;

    // The screen (VarnCampaignMission.cpp).
    void _callbackStartAnimation();
    void _returnMenuScene();
    engine::Node* _getUpLayer() const;
    engine::Node* _getCenterLayer() const;
    engine::Node* _getLeftLayer() const;
    engine::Node* _getRightLayer() const;
    int _getDifficaltyTag() const;
    void _setPlayButtonEnable(bool enable);
    void _setSelectLine(int mission);
    void _onTouchMenuButton(engine::Ref* sender, engine::ui::TouchEventType event);
    void _onTouchChangeDifficult(engine::Ref* sender, engine::ui::TouchEventType event);
    void _onTouchMission(engine::Ref* sender, engine::ui::TouchEventType event);
    void _onTouchPlayButton(engine::Ref* sender, engine::ui::TouchEventType event);

    // The conditions and the reward (VarnCampaignMissionInfo.cpp).
    void _updateMissionTitle();
    void _updateRewardImage(int index);
    void _loadRewardMissions(const std::string& campaignName);
    void _loadRewardMission(const std::string& path, int missionIndex);
    static engine::Color3B _getFractionColor(const std::string& code);
    // The picture of a reward token: a sprite frame, or a file for a campaign; empty for none.
    static std::string rewardPicture(const std::string& token);

    int getSelectedMission() const { return m_selectedMission; }
    const std::string& getCampaignName() const { return m_campaignName; }
    const engine::Color3B& getLineColor() const { return m_lineColor; }
    const std::vector<std::string>& getRewardTokens() const { return m_rewardTokens; }
    const std::vector<std::string>& getRewardImages() const { return m_rewardImages; }
    VarnMissionName* missionLine(int mission) const;

private:
    VarnCampaignMission();

    // ----- screen (VarnCampaignMission.cpp) -----
    void _setTexts(const std::string& factionCode);
    void _runIntro();
    void _addMissionLines();
    VarnGameSetting* _gameSetting() const;
    engine::ui::Widget* _getWidget(int nodeTag, const char* name) const;
    engine::ui::Widget* _difficultyWidget(int tag) const;

    // ----- conditions and reward (VarnCampaignMissionInfo.cpp) -----
    void _typeCondition(const char* imageName, const std::string& text);

    int m_selectedMission = 1;
    std::string m_campaignName;
    engine::Color3B m_lineColor = engine::Color3B::BLACK;
    std::vector<std::string> m_rewardTokens;
    std::vector<std::string> m_rewardImages;
    // Set once Play or Cancel has replaced the scene: a second touch during the fade does nothing.
    bool m_leaving = false;
};
