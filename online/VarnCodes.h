// The codes screen: the player types a code on the on-screen keyboard and presses Enter, once per
// visit. A code beginning with "ORVK-" goes to the backup service (changebackup), any other to the
// codes service (getrewards); the answer shows an error window, or a reward that plays its animation
// and is granted at once. The reward "gamebackup" brings this device another backup: it is downloaded,
// judged as the start judges a restore, and swapped in whole; leaving then restarts the game at the
// start scene. With the developer switch on, a few words set the developer modes instead. Its scene
// carries tag 12 and the settings record as user data, both set by the menu; the record is not the
// screen's. The layer owns nothing but its nodes.
//
// The definition is split by role: VarnCodes.cpp (the scene, its intro, the keyboard, Enter and the
// developer words, the links and the way out), VarnCodesReward.cpp (the two requests, the answer,
// the reward's animation and grant, the backup's download).
#pragma once

#include <string>

#include "engine/nodes/Layer.h"
#include "engine/ui/Widget.h"

namespace engine {
class Bone;
class HttpClient;
class HttpRequest;
class HttpResponse;
class Node;
class Scene;
}  // namespace engine

class VarnGameSetting;
class VarnTextInputKeyboard;

class VarnCodes : public engine::Layer {
public:
    static constexpr int kSceneTag = 12;
    static constexpr int kLayerTag = 0;
    static constexpr int kTagLayoutRoot = 0;
    static constexpr const char* kLayoutFile = "scene/codes/VarnCodes.json";

    // Nodes of the layout root, each with its touch group as first child.
    static constexpr int kTagUpNode = 10004;
    static constexpr int kTagCenterNode = 10005;
    static constexpr int kTagBackgroundNode = 11000;
    // The keyboard on the root, the result windows and the reward on the centre layer, the developer
    // window beside Enter, the device warning on the code panel.
    static constexpr int kTagKeyboard = 10;
    static constexpr int kTagResult = 10;
    static constexpr int kTagModeWindow = 12;
    static constexpr int kTagDeviceWarning = 11;
    // The link labels.
    static constexpr int kTagLinkStore = 50;
    static constexpr int kTagLinkFirst = 51;
    static constexpr int kTagLinkSecond = 52;

    static constexpr int kMaxCodeLength = 20;
    static constexpr int kGameId = 17;
    static constexpr int kGameVersion = 370;
    static constexpr int kPlatformId = 2;
    static constexpr const char* kBackupPrefix = "ORVK-";
    static constexpr const char* kRewardBackup = "gamebackup";
    static constexpr const char* kTagGetRewards = "POST getRewardFromCode";
    static constexpr const char* kTagChangeBackup = "POST getBackupFromCode";

    // A scene holding the codes layer (z 0, tag 0); empty when the layer failed to build. The caller
    // sets its tag and user data and replaces the running scene with a 0.1 s fade.
    static engine::Scene* scene();
    static VarnCodes* create();

    bool init() override;
    // The leave-scene hook: the screen's children, actions and timers go with it.
    void onExit() override;
    ~VarnCodes() override;

    // Screen (VarnCodes.cpp).
    void _callbackStartAnimation();
    void _updateKeyboardOpenClose(float dt);
    void _onTouchEnterButton(engine::Ref* sender, engine::ui::TouchEventType event);
    void _onTouchMenuButton(engine::Ref* sender, engine::ui::TouchEventType event);
    void _returnMenuScene();
    void _onTouchLabelURL(engine::Ref* sender, engine::ui::TouchEventType event);
    void _setLabelAutoSize(engine::Node* label, float width);

    // Requests and rewards (VarnCodesReward.cpp).
    void _getRewardFromCode(const std::string& code);
    void _getBackupFromCode(const std::string& code);
    void _onHttpRequestGetRewardFromCode(engine::HttpClient* client, engine::HttpResponse* response);
    void _playAnimationRewardCode(const std::string& token);
    void _onFrameEventRewardCode(engine::Bone* bone, const std::string& event, int frameIndex);
    void _onHttpRequestDownloadBackup(engine::HttpClient* client, engine::HttpResponse* response);

    bool isRestartPending() const { return m_restart; }
    // A code's answer or a backup is on its way: the screen does not leave meanwhile.
    bool isWaitingForService() const { return m_waiting; }
    VarnTextInputKeyboard* keyboard() const;

    // The code's request as it goes out, to the service its prefix names: the service's fields in
    // their order, every value form-encoded, keys, user hash and backup codes left out of the log.
    static engine::HttpRequest* codeRequest(const std::string& code);

private:
    VarnCodes();

    // ----- screen (VarnCodes.cpp) -----
    bool _loadLayout();
    void _setTexts();
    void _addDeviceWarning();
    void _runIntro();
    engine::ui::Widget* _getWidget(int nodeTag, const char* name) const;
    engine::Node* _centreLayer() const;
    VarnGameSetting* _gameSetting() const;
    // The developer word's mode set and its window shown; false for any other text, and for every
    // text while the developer switch is off.
    bool _setHiddenMode(const std::string& code);

    // ----- rewards (VarnCodesReward.cpp) -----
    void _showResultWindow(const char* textKey, const char* titleKey, float width, engine::Node* parent,
                           const engine::Vec2& position, int tag);
    void _sendCode(const std::string& code);
    void _showErrorWord(const std::string& word);
    void _grantReward(const std::string& token);

    bool m_restart = false;
    bool m_waiting = false;
    bool m_leaving = false;
};
