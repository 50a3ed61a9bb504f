// The main menu, the hub every other screen is opened from. Its scene carries tag 1 and the settings
// record as user data; the record is not the menu's (it passes to every scene the menu opens) until
// the player quits, when the menu deletes it. The layer owns nothing but its nodes.
//
// The definition is split by role: VarnMenu.cpp (the scene, the screen and its intro, the start
// callback), VarnMenuChoices.cpp (the items, demo, exit, back key, patch notes and the bot
// countdown, driven by the table in VarnMenuItems.h), VarnMenuWaitGames.cpp (the lobby polls).
#pragma once

#include <string>

#include "engine/network/HttpRequest.h"
#include "engine/network/ServiceConfig.h"
#include "engine/nodes/Layer.h"
#include "engine/ui/Widget.h"

namespace engine {
class HttpClient;
class HttpResponse;
class Scene;
}  // namespace engine

class VarnGameSetting;
struct VarnMenuScreen;

class VarnMenu : public engine::Layer {
public:
    static constexpr int kSceneTag = 1;
    static constexpr int kLayerTag = 0;
    static constexpr const char* kLayoutFile = "scene/menu/VarnMenu.json";

    // Nodes of the layout root, each with its touch group as first child.
    static constexpr int kTagGameNameNode = 10003;
    static constexpr int kTagBackgroundNode = 10004;
    static constexpr int kTagItemsNode = 10005;
    static constexpr int kTagExitNode = 10006;
    static constexpr int kTagDemoNode = 10007;
    // Labels the menu adds to "Panel_Background".
    static constexpr int kTagBotLabel = 1000;
    static constexpr int kTagVersionLabel = 1001;
    static constexpr int kTagTestFunctionsLabel = 1002;
    static constexpr int kTagProtectionLabel = 1003;
    // An item's text label is its child with tag 1; the unavailable mark is the label's sibling.
    static constexpr int kTagItemLabel = 1;
    static constexpr int kTagUnavailableIcon = 3;

    static constexpr int kOpacityAvailable = 180;
    static constexpr int kOpacityPressedRaise = 75;
    static constexpr int kOpacityUnavailable = 80;
    static constexpr float kPressedScale = 1.05f;
    static constexpr float kFadeSeconds = 0.1f;
    static constexpr float kStartPollSeconds = 0.1f;
    static constexpr float kWaitGamesSeconds = 3.0f;
    static constexpr float kBotTickSeconds = 1.0f;
    static constexpr int kBotCountdown = 5;
    static constexpr int kGameVersion = 370;
    static constexpr int kPollsPerUserHash = 10;

    // A scene tagged 1 holding the menu layer (z 0, tag 0); empty when the layer failed to build.
    // The caller sets its user data and replaces the running scene with a 0.1 s fade.
    static engine::Scene* scene();
    static VarnMenu* create();

    bool init() override;
    // The leave-scene hook: the menu's children, actions, timers and requests go with it.
    void onExit() override;
    ~VarnMenu() override;

    // Touch handlers (VarnMenuChoices.cpp).
    void onTouchMenu(engine::Ref* item, engine::ui::TouchEventType event);
    void _onTouchDemo(engine::Ref* sender, engine::ui::TouchEventType event);
    void _onTouchExit(engine::Ref* sender, engine::ui::TouchEventType event);
    void _onTouchGameName(engine::Ref* sender, engine::ui::TouchEventType event);
    // The device's back key.
    void keyBackClicked();
    // Deletes the settings record and ends the director, which ends the app.
    void menuCloseCallback(engine::Ref* sender);
    void _addIconUnaviable(engine::Node* label, bool right);
    void _updateTimerToPlayBot(float dt);

    // Lobby polls (VarnMenuWaitGames.cpp).
    void _getWaitGames();
    void _updateGetWaitGames(float dt);
    void _onHttpRequestGetWaitGames(engine::HttpClient* client, engine::HttpResponse* response);
    void _onHttpRequestGetWaitDraftGames(engine::HttpClient* client, engine::HttpResponse* response);

    // The intro (VarnMenu.cpp).
    void _callbackStartAnimation();
    void _callbackElementDrop();

    int getBotCountdown() const { return botCountdown_; }

private:
    VarnMenu();

    // ----- screen (VarnMenu.cpp) -----
    bool _loadLayout();
    void _setButtonsTouch(bool enabled);
    void _setTexts();
    void _wireItems();
    void _runIntro();
    void _startWobble();
    void _addStatusLabels();
    // The settings record of this scene, or (during init) of the opener's; null, logged, when none.
    VarnGameSetting* _gameSetting() const;
    // The touch group of a layout node, and a widget in it by name; null (the widget logged) if missing.
    engine::Node* _getLayerByNodeTag(int tag) const;
    engine::ui::Widget* _getWidget(int nodeTag, const char* name) const;
    engine::Node* _panelBackground() const;
    // "SS_version 1.0.370.370", with the old-version suffix when a service said so.
    void _setVersionLabel(bool oldVersion);

    // ----- choices (VarnMenuChoices.cpp) -----
    // Hands the settings record to the screen under the tag and fades to it; false (logged) when the
    // screen is not built yet or the menu is already leaving, and the menu stays.
    bool _openScreen(const VarnMenuScreen& screen, VarnGameSetting* setting);
    void _exitGame();
    const VarnMenuScreen& _draftScreen() const;

    // ----- lobby polls (VarnMenuWaitGames.cpp) -----
    void _sendWaitGames(engine::ServiceHost host, const char* tagLog, engine::SEL_HttpResponse handler,
                        const std::string& postKey, const std::string& userHash);
    void _onWaitGamesReply(engine::HttpResponse* response, const char* handlerName, const char* labelName,
                           const char* textKey);

    int botCountdown_ = 0;
    int pollCounter_ = kPollsPerUserHash;
    // Set once a choice has opened a screen or quit: a second tap during the fade opens nothing.
    bool leaving_ = false;
};
