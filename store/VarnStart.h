// The first scene of every run: the logo with its progress bar while the start-up makes sure the
// player's data base exists and is current (offering a restore from the backup service when there is
// none), preloads the sounds and music, waits for the intro jingle, loads the card catalogue, settles
// a battle left unfinished and hands over to the main menu. A bad card file stops it on a red list of
// the bad files instead. Either way it then sends the launch statistic and uploads the battle log.
//
// The definition is split by role: VarnStart.cpp (the screen and the wait for its scene),
// VarnStartBackup.cpp (the backup search and the restore buttons), VarnStartDataBase.cpp (the data
// base and the checked restore of a download), VarnStartFinish.cpp (preload, jingle and hand-over).
// The layer owns nothing but its nodes; the settings record it creates goes to the menu scene.
#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/network/HttpRequest.h"
#include "engine/network/JsonReader.h"
#include "engine/nodes/Layer.h"
#include "engine/ui/Widget.h"

namespace engine {
class HttpClient;
class HttpResponse;
class Scene;
}  // namespace engine

class VarnGameSetting;

class VarnStart : public engine::Layer {
public:
    static constexpr int kSceneTag = 0;
    static constexpr int kLayerTag = 0;

    // Nodes of the start screen; the logo is the layer's child, the rest hang from it.
    static constexpr int kTagLogo = 27;
    static constexpr int kTagProgressBack = 20;
    static constexpr int kTagProgressTimer = 21;
    static constexpr int kTagPercentLabel = 22;
    static constexpr int kTagFooterLabel = 23;
    static constexpr int kTagSearchLabel = 24;
    static constexpr int kTagButtonRestore = 25;
    static constexpr int kTagButtonAfresh = 26;
    static constexpr int kTagButtonLayer = 10030;
    static constexpr int kTagCardError = 10;
    static constexpr int kZButtonLayer = 1000;

    // The HTTP client's time-outs during and after start-up: three quarters of its defaults.
    static constexpr int kConnectTimeout = 22;
    static constexpr int kReadTimeout = 45;

    static constexpr float kPollInterval = 0.1f;
    static constexpr float kPreloadDelay = 0.1f;
    static constexpr float kLoadFinishInterval = 0.1f;
    static constexpr float kMenuFadeSeconds = 0.1f;
    static constexpr int kLaunchAction = 1;

    // A scene tagged 0 with the start layer (z 0, tag 0); without the layer when it failed to build.
    static engine::Scene* scene();
    static VarnStart* create();

    // The armatures and sprite-frame sheets the start registers, once per start-up, for every later
    // scene; tests register the same so their scenes draw from what the game's do.
    static std::span<const char* const> armatureFiles();
    static std::span<const char* const> spriteSheets();

    bool init() override;
    ~VarnStart() override;

    // Screen (VarnStart.cpp).
    void _setFullscreenMode();
    void _closeGame(engine::Node* group);
    void _callbackStartAnimation(engine::Node* node);
    void _initGameFirstTime();
    void _changeSearchTextLabel(const std::string& text);

    // Backup search and restore buttons (VarnStartBackup.cpp).
    void _existsBaseToServer();
    void _onHttpRequestExistsBase(engine::HttpClient* client, engine::HttpResponse* response);
    // The objects of a JSON array reply, or nothing for a failed request or a body that is not one.
    std::optional<std::vector<engine::JsonObject>> _getArrayOnHttpResponse(engine::HttpResponse* response);
    void _showButtonRestoreNext();
    void _onTouchButton(engine::Ref* sender, engine::ui::TouchEventType event);
    void _downloadBaseToServer();
    void _onHttpRequestDownloadBase(engine::HttpClient* client, engine::HttpResponse* response);

    // Data base (VarnStartDataBase.cpp). Both end by scheduling the preload once.
    void _dataBaseCopy();
    // Makes a downloaded backup the data base when it is a sound one; false (logged) leaves the
    // device as it was.
    bool _restoreDataBase(const std::string& bytes);

    // Preload and hand-over (VarnStartFinish.cpp).
    void _setPreloadSounds(float dt);
    void _callbackAddMedia(int& percent);
    void _loadFinish(float dt);

private:
    VarnStart();

    engine::Node* _logo() const;
    void _sendBackupRequest(engine::HttpRequest* request, engine::SEL_HttpResponse handler);
    // The search label's text for a download that did not restore, and the fresh start.
    void _startAfresh(const char* textKey);
    void _schedulePreload();
    void _handOverToMenu(std::unique_ptr<VarnGameSetting> setting);
};
