// The player's own page: the statistics, the name on the on-screen keyboard, the sync delay of
// online battles, the music and sound switches, the avatar from those the player owns, and the
// upload of the progress backup. Leaving saves the options and the name and returns to the menu;
// after a backup in the move mode, whose upload deleted the data base, it restarts the app at the
// start scene instead. Its scene carries tag 4 and the settings record as user data, both set by the
// menu; the record is not the screen's. The layer owns its nodes and the keyboard in its scene.
//
// The definition is split by role: VarnProfile.cpp (the scene, the intro, the start callback, the
// options and the way out), VarnProfileAvatars.cpp (the avatar strip, the avatar panel and the large
// avatar), VarnProfileBackup.cpp (the backup's availability, countdown, upload and reply).
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/base/Types.h"
#include "engine/nodes/Layer.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Widget.h"

namespace engine {
class HttpClient;
class HttpResponse;
struct JsonObject;
class Scene;
}  // namespace engine

class VarnGameSetting;
class VarnTextInputKeyboard;

class VarnProfile : public engine::Layer {
public:
    static constexpr int kSceneTag = 4;
    static constexpr int kLayerTag = 0;
    static constexpr int kTagLayoutRoot = 0;
    static constexpr const char* kLayoutFile = "scene/profile/VarnProfile.json";

    // Nodes of the layout root, each with its touch group as first child.
    static constexpr int kTagUpNode = 10004;
    static constexpr int kTagCenterNode = 10005;
    static constexpr int kTagLeftNode = 10006;
    static constexpr int kTagRightNode = 10007;
    static constexpr int kTagAvatarNode = 10008;
    static constexpr int kTagBackgroundNode = 11000;
    // The keyboard in the scene node.
    static constexpr int kTagKeyboard = 10;
    static constexpr int kZKeyboard = 20;

    // Control tags of the layout.
    static constexpr int kTagSoundOn = 85;
    static constexpr int kTagSoundOff = 86;
    static constexpr int kTagMusicOn = 87;
    static constexpr int kTagMusicOff = 88;
    static constexpr int kTagSyncMinus = 89;
    static constexpr int kTagSyncPlus = 90;
    static constexpr int kTagArrowToStart = 31;
    static constexpr int kTagArrowToEnd = 32;
    // The backup option of mode m bears 100 + m.
    static constexpr int kTagBackupOption = 100;
    // The large avatar in "ImageViewAvatarFrame", and the backup's reply windows in the center layer.
    static constexpr int kTagLargeAvatar = 200;
    static constexpr int kTagBackupWindow = 10;

    // The panels of the four regions: while the avatar panel is shown, a touch on any closes it.
    struct RegionPanel {
        int nodeTag;
        const char* name;
    };
    static const RegionPanel kRegionPanels[4];

    static constexpr int kNameMaxLength = 15;
    static constexpr int kBackupSeconds = 86400;
    static constexpr int kBackupWins = 50;
    static constexpr int kBackupModeMove = 1;

    // A scene holding the profile layer (z 0, tag 0); empty when the layer failed to build. The caller
    // sets its tag and user data and replaces the running scene with a 0.1 s fade.
    static engine::Scene* scene();
    static VarnProfile* create();

    bool init() override;
    // The leave-scene hook: the screen's children, actions and timers go with it.
    void onExit() override;
    ~VarnProfile() override;

    // The screen and its options (VarnProfile.cpp).
    void _callbackStartAnimation();
    void _updateKeyboardOpenClose(float dt);
    void _onTouchMenuButton(engine::Ref* sender, engine::ui::TouchEventType event);
    void _onTouchSyncButton(engine::Ref* sender, engine::ui::TouchEventType event);
    void _onTouchSettingButton(engine::Ref* sender, engine::ui::TouchEventType event);
    void _returnMenuScene();
    // Ends the director; no widget leads here.
    void menuCloseCallback(engine::Ref* sender);

    // The avatars (VarnProfileAvatars.cpp).
    void _showAllBuyAvatars();
    void _updateIconAvatar(const std::string& name);
    void _setSizeScrollPane(engine::ui::ScrollView* strip);
    void _setSizeScrollPane(engine::ui::ScrollView* strip, int count, float spacing);
    void _scrollEventAvatarsScrool(engine::Ref* sender, engine::ui::ScrollviewEventType event);
    void _updateOpacityAvatars(float dt);
    void _onTouchScroolViewButton(engine::Ref* sender, engine::ui::TouchEventType event);
    void _onTouchAvatar(engine::Ref* sender, engine::ui::TouchEventType event);
    void _onTouchIconAvatar(engine::Ref* sender, engine::ui::TouchEventType event);
    void _onTouchDeck(engine::Ref* sender, engine::ui::TouchEventType event);
    void _showOrHideAvatarPanel();
    void _callbackMovePanel();
    void _callbackMovePanelEnd();

    // The backup (VarnProfileBackup.cpp).
    void _updateToBackupTime(float dt);
    void _onTouchBackupButton(engine::Ref* sender, engine::ui::TouchEventType event);
    void _uploadBaseToServer();
    void _onHttpUploadBaseToServer(engine::HttpClient* client, engine::HttpResponse* response);
    std::optional<std::vector<engine::JsonObject>> _getArrayOnHttpResponse(engine::HttpResponse* response);

    bool isSoundOn() const { return m_soundOn; }
    bool isMusicOn() const { return m_musicOn; }
    bool isPanelMoving() const { return m_panelMoving; }
    bool isAvatarPanelShown() const;
    bool isBackupAviable() const { return m_backupAviable; }
    int getSecondsSinceBackup() const { return m_secondsSinceBackup; }
    bool isRestartOnLeave() const { return m_restartOnLeave; }
    VarnTextInputKeyboard* getKeyboard() const;

private:
    VarnProfile();

    // ----- screen (VarnProfile.cpp) -----
    bool _loadLayout();
    void _runIntro();
    void _setTexts();
    void _setValues();
    void _showSwitches();
    void _addKeyboard();
    void _wireHandlers();
    void _restartAtStart();
    // The settings record of this scene, or (during init) of the opener's; null when none.
    VarnGameSetting* _gameSetting() const;
    engine::Node* _getLayerByTag(int tag) const;
    engine::Node* _getUpLayer() const { return _getLayerByTag(kTagUpNode); }
    engine::Node* _getCenterLayer() const { return _getLayerByTag(kTagCenterNode); }
    engine::Node* _getLeftLayer() const { return _getLayerByTag(kTagLeftNode); }
    engine::Node* _getRightLayer() const { return _getLayerByTag(kTagRightNode); }
    engine::Node* _getDownLayer() const { return _getLayerByTag(kTagAvatarNode); }
    engine::ui::Widget* _getWidget(int nodeTag, const char* name) const;
    void _moveMainAndStats(bool apart);

    // ----- avatars (VarnProfileAvatars.cpp) -----
    engine::ui::ScrollView* _strip() const;
    void _fadeAvatarsFor(int frames);

    // ----- backup (VarnProfileBackup.cpp) -----
    void _loadBackupState();
    // The status line's text, and its colour when one is given.
    void _setBackupInfo(const std::string& text, std::optional<engine::Color3B> colour);
    void _showBackupOption(bool shown);
    void _showBackupWindow(const std::string& text, const std::string& title);
    void _backupFailed();
    void _afterMoveUpload();
    void _setCancelEnabled(bool enabled);

    bool m_soundOn = false;
    bool m_musicOn = false;
    bool m_panelMoving = false;
    bool m_backupAviable = false;
    int m_secondsSinceBackup = 0;
    bool m_restartOnLeave = false;
    // Set once the way out has replaced the scene: a second tap during the fade does nothing.
    bool m_leaving = false;
    // What the upload sent, for the move mode's check that the service took the whole file.
    size_t m_uploadedBytes = 0;
};
