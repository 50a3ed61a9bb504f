// The codes screen's scene and screen: the layout and its intro, the keyboard and Enter, the
// developer words, the links to the maker's pages and the way out, to the menu or, after a backup
// came in, to a new start.
#include "online/VarnCodes.h"

#include <new>

#include "Classes/GameEffects/VarnSoundPlayer.h"
#include "data/VarnAllCardData.h"
#include "data/VarnGameHelper.h"
#include "data/VarnGameSetting.h"
#include "data/VarnLocalized.h"
#include "data/VarnSoundId.h"
#include "engine/actions/Actions.h"
#include "engine/director/Director.h"
#include "engine/director/TransitionFade.h"
#include "engine/nodes/Scene.h"
#include "engine/platform/Config.h"
#include "engine/platform/Device.h"
#include "engine/platform/Log.h"
#include "engine/render/Create.h"
#include "engine/render/LabelBMFont.h"
#include "engine/ui/Text.h"
#include "menus/VarnMenu.h"
#include "online/VarnSendRequestStatistic.h"
#include "store/VarnStart.h"
#include "ui/VarnScreenLookup.h"
#include "ui/VarnTextInputKeyboard.h"
#include "ui/VarnWindow.h"

namespace {

constexpr float kCentreInSeconds = 0.3f;
constexpr float kUpperInSeconds = 0.2f;
constexpr float kFadeSeconds = 0.1f;
constexpr const char* kBackgroundPicture = "images/background/bckgrndprofile.png";
constexpr int kZBackground = 1;
constexpr float kLabelMaxWidth = 780;

constexpr int kZKeyboard = 20;
const engine::Color3B kKeyColour{40, 52, 69};
const engine::Color3B kKeyBackground{255, 255, 255};
const engine::Vec2 kTextRaise{0, 24};
const engine::Vec2 kHintOffset{-20, -32};
const engine::Vec2 kKeysClosed{194, 768};
const engine::Vec2 kKeysOpen{194, 310};

// The device gives no identifier: every such device shares one user hash.
constexpr const char* kNoDeviceId = "0";
constexpr const char* kWarningFont = "fonts/play_48_0.fnt";
constexpr const char* kWarningKey = "CS_disableInfo";
constexpr float kWarningScale = 0.9f;
const engine::Color3B kWarningColour{255, 0, 0};
const engine::Vec2 kWarningPosition{70, -190};
constexpr int kZWarning = 100;

// A link rests at 1.2 and is set to 1.25 while touched. Both are absolute scales, so a touch
// replaces whatever scale the label had before.
constexpr float kLinkPressedScale = 1.25f;
constexpr float kLinkScale = 1.2f;
constexpr uint8_t kLinkOpaque = 255;
struct Link {
    int tag;
    const char* configKey;
};
constexpr Link kLinks[] = {
    {VarnCodes::kTagLinkStore, "links.store"},
    {VarnCodes::kTagLinkFirst, "links.socialFirst"},
    {VarnCodes::kTagLinkSecond, "links.socialSecond"},
};
// These names find the labels in the layout so that the listener can be attached. The touch
// handler then goes by tag, so a label needs a name here and a tag in kLinks to open its page.
constexpr const char* kLinkLabels[] = {"LabelBMFontWWW", "LabelBMFontFB", "LabelBMFontVK"};

// The developer words live in the configuration ("hiddenModes.*"), compared whole and
// case-sensitively; each sets one mode of the settings record.
enum class HiddenKind { kOnlineBot, kDraftBot, kBackup };
// Ties a word to the setting it changes, the value written, and the texts and width of the window
// that confirms it. Two words may lead to the same result, as the first two rows do with online
// bot value 1.
struct HiddenMode {
    const char* configKey;
    HiddenKind kind;
    int value;
    const char* textKey;
    const char* titleKey;
    float width;
};
constexpr HiddenMode kHiddenModes[] = {
    {"hiddenModes.onlineBotHost", HiddenKind::kOnlineBot, 1, "CSWT_botMode", "CSWN_botMode", 380},
    {"hiddenModes.onlineBotHostToo", HiddenKind::kOnlineBot, 1, "CSWT_botMode", "CSWN_botMode", 380},
    {"hiddenModes.onlineBotJoin", HiddenKind::kOnlineBot, 2, "CSWT_botMode", "CSWN_botMode", 380},
    {"hiddenModes.draftBotHost", HiddenKind::kDraftBot, 1, "DSWT_botMode", "CSWN_botMode", 380},
    {"hiddenModes.draftBotJoin", HiddenKind::kDraftBot, 2, "DSWT_botMode", "CSWN_botMode", 380},
    {"hiddenModes.backupMove", HiddenKind::kBackup, 1, "CSWT_moveMode", "CSWN_moveMode", 520},
    {"hiddenModes.backupCopy", HiddenKind::kBackup, 2, "CSWT_copyMode", "CSWN_copyMode", 520},
};
const engine::Vec2 kBotWindowPosition{220, -80};
const engine::Vec2 kBackupWindowPosition{150, -80};

struct ScreenText {
    int nodeTag;
    const char* name;
    const char* key;
    bool shrink;
};
constexpr ScreenText kTexts[] = {
    {VarnCodes::kTagUpNode, "LabelBMFontCodes", "CS_codes", false},
    {VarnCodes::kTagCenterNode, "LabelBMFontVisit", "CS_visit", true},
    {VarnCodes::kTagCenterNode, "LabelBMFontHere", "CS_here", true},
    {VarnCodes::kTagCenterNode, "LabelBMFontWWW", "CS_www", false},
};

}  // namespace

VarnCodes::VarnCodes() { engine::log("VarnCodes()"); }

VarnCodes::~VarnCodes() { engine::log("~VarnCodes()"); }

engine::Scene* VarnCodes::scene() {
    engine::Scene* scene = engine::Scene::create();
    if (VarnCodes* layer = create()) scene->addChild(layer, 0, kLayerTag);
    return scene;
}

VarnCodes* VarnCodes::create() {
    return engine::finishCreate(new (std::nothrow) VarnCodes(),
                                [](VarnCodes* layer) { return layer->init(); });
}

// The layout comes first because the later steps look up nodes under its root, and a failed load
// ends the build. The controls are not live yet when this returns: the keyboard and the touch
// listeners are attached by the last step of the intro.
bool VarnCodes::init() {
    if (!Layer::init()) return false;
    if (!_loadLayout()) {
        engine::log("VarnCodes: cannot load %s", kLayoutFile);
        return false;
    }
    _runIntro();
    _setTexts();
    varn_screen::addMovingBackground(getChildByTag(kTagLayoutRoot), kBackgroundPicture, kTagBackgroundNode,
                                     kZBackground);
    VarnSoundPlayer::playSound(VarnSound::kElementMove);
    _addDeviceWarning();
    return true;
}

void VarnCodes::onExit() {
    Layer::onExit();
    varn_screen::clearLeavingScreen(this);
}

bool VarnCodes::_loadLayout() {
    return varn_screen::addScaledLayout(this, kLayoutFile, kTagLayoutRoot) != nullptr;
}

// Saves each node's layout position as the goal, moves the node out of place at once, and queues
// the move back. The steps run one after the other, 0.3 s for the centre and 0.2 s for the upper
// part, so the callback comes after about half a second. A missing node drops only its own step,
// and the callback still runs.
void VarnCodes::_runIntro() {
    engine::Node* root = getChildByTag(kTagLayoutRoot);
    engine::Node* centre = root ? root->getChildByTag(kTagCenterNode) : nullptr;
    engine::Node* upper = root ? root->getChildByTag(kTagUpNode) : nullptr;
    std::vector<engine::FiniteTimeAction*> steps;
    if (centre) {
        const engine::Vec2 home = centre->getPosition();
        engine::ui::Widget* panel = _getWidget(kTagCenterNode, "Panel_CodesCenter");
        centre->setPositionY(panel ? -panel->getContentSize().height : 0);
        // The sequence runs on the layer, so TargetedAction is needed to move the child node and
        // not the layer itself.
        steps.push_back(
            engine::TargetedAction::create(centre, engine::MoveTo::create(kCentreInSeconds, home)));
    }
    if (upper) {
        const engine::Vec2 home = upper->getPosition();
        upper->setPositionY(engine::Director::kDesignHeight);
        steps.push_back(engine::TargetedAction::create(upper, engine::MoveTo::create(kUpperInSeconds, home)));
    }
    steps.push_back(engine::CallFunc::create(this, callfunc_selector(VarnCodes::_callbackStartAnimation)));
    runAction(engine::Sequence::create(steps));
}

void VarnCodes::_setTexts() {
    for (const ScreenText& text : kTexts) {
        engine::ui::Widget* label = _getWidget(text.nodeTag, text.name);
        if (auto* widget = dynamic_cast<engine::ui::TextBase*>(label))
            widget->setText(VarnLocalized::getString(text.key));
        if (text.shrink) _setLabelAutoSize(label, kLabelMaxWidth);
    }
}

void VarnCodes::_setLabelAutoSize(engine::Node* label, float width) {
    if (!label) return;
    const float shown = label->getContentSize().width * label->getScale();
    if (shown > width) label->setScale(label->getScale() * width / shown);
}

// Adds the red warning only when the device identifier is the shared "0". As a child of the code
// panel it moves into view with the centre part.
void VarnCodes::_addDeviceWarning() {
    if (engine::Device::getDeviceId() != kNoDeviceId) return;
    engine::ui::Widget* panel = _getWidget(kTagCenterNode, "ImageViewCodePanel");
    engine::LabelBMFont* warning =
        panel ? engine::LabelBMFont::create(VarnLocalized::getString(kWarningKey), kWarningFont) : nullptr;
    if (!warning) return;
    warning->setScale(kWarningScale);
    warning->setColor(kWarningColour);
    warning->setPosition(kWarningPosition);
    panel->addNode(warning, kZWarning, kTagDeviceWarning);
}

// Last step of the intro, after which the screen can be used. It hands itself to the helper to be
// called again if the scene is not running yet, and builds nothing on such a run, so the keyboard
// and listeners are set up only once the test is passed.
void VarnCodes::_callbackStartAnimation() {
    if (!varn_screen::isSceneRunningElseRetry(this, kSceneTag,
                                              callfunc_selector(VarnCodes::_callbackStartAnimation)))
        return;
    engine::Node* root = getChildByTag(kTagLayoutRoot);
    engine::ui::Widget* codePanel = _getWidget(kTagCenterNode, "ImageViewCodePanel");
    if (!root) return;
    // The object starts with the reference from new. autorelease gives that one up later, and
    // addChild below takes the one that keeps the keyboard alive.
    auto* keys = new VarnTextInputKeyboard();
    keys->autorelease();
    keys->setTextKeyboard("", kMaxCodeLength);
    keys->setColorKeyboard(kKeyColour, kKeyBackground);
    if (codePanel) {
        // The panel's position is in its parent's space while the keyboard hangs on the root, so
        // the point is converted through world space. The text sits 24 above it, and the hint 20
        // to the left and 8 below, since 24 - 32 = -8.
        const engine::Vec2 at =
            root->convertToNodeSpace(codePanel->getParent()->convertToWorldSpace(codePanel->getPosition())) +
            kTextRaise;
        keys->setPositionTextKeyboard(at);
        keys->setPositionTextDiscribeKeyboard(at + kHintOffset);
    }
    keys->setPositionKeyboard(kKeysClosed, kKeysOpen);
    keys->setSoundStatus(true);
    root->addChild(keys, kZKeyboard, kTagKeyboard);

    if (engine::ui::Widget* back = _getWidget(kTagUpNode, "ButtonCancel"))
        back->addTouchEventListener(this, toucheventselector(VarnCodes::_onTouchMenuButton));
    if (engine::ui::Widget* enter = _getWidget(kTagCenterNode, "ButtonEnter"))
        enter->addTouchEventListener(this, toucheventselector(VarnCodes::_onTouchEnterButton));
    for (const char* name : kLinkLabels) {
        if (engine::ui::Widget* link = _getWidget(kTagCenterNode, name)) {
            link->setTouchEnabled(true);
            link->addTouchEventListener(this, toucheventselector(VarnCodes::_onTouchLabelURL));
        }
    }
    schedule(schedule_selector(VarnCodes::_updateKeyboardOpenClose));
}

// Null until the intro's callback has added the keyboard, so callers test it. The lookup must
// start at the root: kTagResult has the same value, 10, but is used on the centre layer.
VarnTextInputKeyboard* VarnCodes::keyboard() const {
    engine::Node* root = getChildByTag(kTagLayoutRoot);
    return root ? dynamic_cast<VarnTextInputKeyboard*>(root->getChildByTag(kTagKeyboard)) : nullptr;
}

// Polls the keyboard for a change of state on each tick. Enter is enabled only while the keyboard
// is closed, and the status is then set back to none so that one change is handled once.
void VarnCodes::_updateKeyboardOpenClose(float) {
    VarnTextInputKeyboard* keys = keyboard();
    if (!keys) return;
    const int status = keys->getKeyboardStatus();
    if (status == VarnTextInputKeyboard::kStatusNone) return;
    if (engine::ui::Widget* enter = _getWidget(kTagCenterNode, "ButtonEnter"))
        enter->setEnabled(status == VarnTextInputKeyboard::kStatusClosed);
    keys->setKeyboardStatus(VarnTextInputKeyboard::kStatusNone);
}

void VarnCodes::_onTouchEnterButton(engine::Ref* sender, engine::ui::TouchEventType event) {
    auto* enter = dynamic_cast<engine::ui::Widget*>(sender);
    if (!enter || m_leaving) return;
    if (event == engine::ui::TOUCH_EVENT_BEGAN) VarnSoundPlayer::playSound(VarnSound::kButton);
    if (event != engine::ui::TOUCH_EVENT_ENDED) return;
    VarnTextInputKeyboard* keys = keyboard();
    const std::string code = keys ? keys->getKeyboardLabel() : std::string();
    if (code.empty()) return;
    // One code a visit.
    enter->setEnabled(false);
    // The poll has to stop first, or a closed status reported by the keyboard would switch Enter
    // on again and allow a second code.
    unschedule(schedule_selector(VarnCodes::_updateKeyboardOpenClose));
    keys->setKeyboardActive(false);
    keys->setKeyboardShowLabel();
    // Developer words are tried first, so one that matches is not sent to a service. Of the rest,
    // "ORVK-12" asks for a backup but "orvk-12" for a reward, because the prefix test is
    // case-sensitive.
    if (_setHiddenMode(code)) return;
    if (code.starts_with(kBackupPrefix))
        _getBackupFromCode(code);
    else
        _getRewardFromCode(code);
}

bool VarnCodes::_setHiddenMode(const std::string& code) {
    VarnGameSetting* setting = _gameSetting();
    // The developer words are no words at all unless the developer switch is on.
    if (!setting || !setting->isAccessTestFunctions()) return false;
    const engine::Config& config = engine::Config::shared();
    for (const HiddenMode& mode : kHiddenModes) {
        const std::string word = config.getString(mode.configKey);
        // An empty entry is passed over, so a mode without a configured word cannot be set.
        if (word.empty() || word != code) continue;
        switch (mode.kind) {
            case HiddenKind::kOnlineBot:
                setting->setMultiplayerBotState(mode.value);
                break;
            case HiddenKind::kDraftBot:
                setting->setDraftplayerBotState(mode.value);
                break;
            case HiddenKind::kBackup:
                setting->setBackupMode(mode.value);
                break;
        }
        // The window shares Enter's parent, so its position is in that parent's coordinates. Enter
        // itself stays disabled after a developer word too.
        engine::ui::Widget* enter = _getWidget(kTagCenterNode, "ButtonEnter");
        _showResultWindow(mode.textKey, mode.titleKey, mode.width, enter ? enter->getParent() : nullptr,
                          mode.kind == HiddenKind::kBackup ? kBackupWindowPosition : kBotWindowPosition,
                          kTagModeWindow);
        return true;
    }
    return false;
}

void VarnCodes::_onTouchMenuButton(engine::Ref*, engine::ui::TouchEventType event) {
    // A code the service may have redeemed, or a backup on its way in, is not to be lost halfway.
    if (m_leaving || m_waiting) return;
    if (event == engine::ui::TOUCH_EVENT_BEGAN) VarnSoundPlayer::playSound(VarnSound::kButton);
    if (event == engine::ui::TOUCH_EVENT_ENDED) _returnMenuScene();
}

// Without m_restart the way leads to the menu. With it, the settings record and the shared objects
// are dropped and the game begins again at the start scene. The m_leaving test keeps a second call
// from doing that twice.
void VarnCodes::_returnMenuScene() {
    unschedule(schedule_selector(VarnCodes::_updateKeyboardOpenClose));
    if (!m_restart) {
        varn_screen::leaveTo(this, VarnMenu::scene(), m_leaving);
        return;
    }
    if (m_leaving) return;
    m_leaving = true;
    // A new start builds a new record of its own, on the data base that came in.
    VarnGameSetting::deleteOfScene(getScene());
    // These calls come before VarnStart::scene(), so the new scene is built only after the old
    // shared data has been purged.
    VarnSoundPlayer::purge();
    VarnAllCardData::purge();
    VarnSendRequestStatistic::purge();
    engine::Director::getInstance()->replaceScene(
        engine::TransitionFade::create(kFadeSeconds, VarnStart::scene()));
}

// A touch that ends on the label restores its scale and opens the page, while a cancelled one only
// restores the scale. A label that is not fully opaque ignores touches altogether.
void VarnCodes::_onTouchLabelURL(engine::Ref* sender, engine::ui::TouchEventType event) {
    auto* label = dynamic_cast<engine::ui::Widget*>(sender);
    if (!label || label->getOpacity() != kLinkOpaque) return;
    switch (event) {
        case engine::ui::TOUCH_EVENT_BEGAN:
            label->setScale(kLinkPressedScale);
            VarnSoundPlayer::playSound(VarnSound::kButton);
            return;
        case engine::ui::TOUCH_EVENT_CANCELED:
            label->setScale(kLinkScale);
            return;
        case engine::ui::TOUCH_EVENT_ENDED:
            break;
        default:
            return;
    }
    label->setScale(kLinkScale);
    for (const Link& link : kLinks) {
        if (link.tag != label->getTag()) continue;
        const std::string address = engine::Config::shared().getString(link.configKey);
        if (address.empty())
            engine::log("VarnCodes: no address configured for %s", link.configKey);
        else
            VarnGameHelper::openURL(address.c_str());
    }
}

// Looked up at each call and not kept, because the record is not the layer's own. The result may
// be null, and _setHiddenMode then leaves the text to be sent as an ordinary code.
VarnGameSetting* VarnCodes::_gameSetting() const {
    VarnGameSetting* setting = varn_screen::findSettingRecord(this);
    if (!setting) engine::log("VarnCodes: no settings record");
    return setting;
}

engine::Node* VarnCodes::_centreLayer() const {
    return varn_screen::regionLayer(getChildByTag(kTagLayoutRoot), kTagCenterNode);
}

// The callers test the result for null, so a widget absent from the layout costs only its own
// text, listener or effect and the rest of the screen is still set up.
engine::ui::Widget* VarnCodes::_getWidget(int nodeTag, const char* name) const {
    return varn_screen::regionWidget(getChildByTag(kTagLayoutRoot), nodeTag, name, "VarnCodes");
}
