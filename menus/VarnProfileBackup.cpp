// The profile's progress backup: whether it is offered at all (enough wins, or the flag a code
// grants), the day to wait between two uploads, the upload of "Varn.db3" to the backup service and
// its reply. In the move mode the data base leaves the device once the service has taken all of it
// and given a code to bring it back with.
#include <algorithm>
#include <string>

#include "Classes/GameEffects/VarnSoundPlayer.h"
#include "data/SHA1.h"
#include "data/VarnBackupSigning.h"
#include "data/VarnGameSetting.h"
#include "data/VarnLocalized.h"
#include "data/VarnSoundId.h"
#include "data/VarnWorkingPlatform.h"
#include "engine/actions/Actions.h"
#include "engine/network/HttpClient.h"
#include "engine/network/HttpReply.h"
#include "engine/network/HttpRequest.h"
#include "engine/network/ServiceConfig.h"
#include "engine/platform/Device.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/Log.h"
#include "engine/ui/Text.h"
#include "menus/VarnBackupUpload.h"
#include "menus/VarnProfile.h"
#include "store/VarnWorkingDB.h"
#include "ui/VarnTextFormat.h"
#include "ui/VarnTextInputKeyboard.h"
#include "ui/VarnWindow.h"

namespace {

constexpr const char* kUploadQuery = "?action=uploadfile";
constexpr const char* kUploadTag = "UPLOAD FILE";
constexpr const char* kSuccess = "0";

constexpr const char* kInfoLabel = "LabelBMFontBackupInfo";
constexpr const char* kOptions = "ImageViewOptions";

const engine::Color3B kRed{255, 0, 0};
const engine::Color3B kGreen{0, 255, 0};
const engine::Color3B kWhite{255, 255, 255};

// The status line blinks while the upload runs.
constexpr int kActionTagBlink = 1;
constexpr float kBlinkSeconds = 0.5f;

// The reply windows.
const engine::Size kWindowSize{500, 0};
const engine::Vec2 kWindowPosition{-40, 80};
constexpr int kZWindow = 10;
constexpr float kWindowFadeSeconds = 0.5f;

constexpr int kSecondsPerHour = 3600;
constexpr int kSecondsPerMinute = 60;

}  // namespace

// Sets up what _updateToBackupTime works from. The counter starts at the full waiting time, so if
// the load leaves it untouched no wait remains. The loaded flag is or-ed in, so an m_backupAviable
// that is already true stays true. The options are all hidden here; _updateToBackupTime shows the
// one that applies.
void VarnProfile::_loadBackupState() {
    bool aviable = false;
    m_secondsSinceBackup = kBackupSeconds;
    VarnWorkingDB().loadBackupSetting(aviable, m_secondsSinceBackup);
    m_backupAviable = m_backupAviable || aviable;
    _setBackupInfo(VarnLocalized::getString("PP_unaviable"), kRed);
    if (engine::ui::Widget* options = _getWidget(kTagLeftNode, kOptions))
        for (engine::Node* node : options->getChildren())
            if (auto* option = dynamic_cast<engine::ui::Widget*>(node)) {
                option->setVisible(false);
                option->setTouchEnabled(false);
            }
}

// Without a colour the label keeps the one it has; the countdown uses this to change the text
// alone.
void VarnProfile::_setBackupInfo(const std::string& text, std::optional<engine::Color3B> colour) {
    auto* info = dynamic_cast<engine::ui::TextBase*>(_getWidget(kTagLeftNode, kInfoLabel));
    if (!info) return;
    info->setText(text);
    if (colour) info->setColor(*colour);
}

// The option for the current mode is the child tagged kTagBackupOption plus the mode. If the
// options, the setting or that child is missing, nothing changes.
void VarnProfile::_showBackupOption(bool shown) {
    engine::ui::Widget* options = _getWidget(kTagLeftNode, kOptions);
    VarnGameSetting* setting = _gameSetting();
    if (!options || !setting) return;
    if (auto* option = dynamic_cast<engine::ui::Widget*>(
            options->getChildByTag(kTagBackupOption + setting->getBackupMode()))) {
        option->setVisible(shown);
        option->setTouchEnabled(shown);
    }
}

// Counts one second per call, so it has to be scheduled once a second. The time shown is the one
// before this call's increment: 3725 seconds left give 3725 / 3600 = 1 hour, 62 % 60 = 2 minutes
// and 3725 % 60 = 5 seconds. When more than the waiting time has passed, max keeps the remainder
// at 0, and from then on each call offers the backup again.
void VarnProfile::_updateToBackupTime(float) {
    if (!m_backupAviable) return;
    const int remaining = std::max(0, kBackupSeconds - m_secondsSinceBackup);
    if (remaining > 0) {
        ++m_secondsSinceBackup;
        _setBackupInfo(VarnTextFormat::format(
                           VarnLocalized::getString("PP_after"),
                           {remaining / kSecondsPerHour, (remaining / kSecondsPerMinute) % kSecondsPerMinute,
                            remaining % kSecondsPerMinute}),
                       std::nullopt);
        return;
    }
    _setBackupInfo(VarnLocalized::getString("PP_create"), kGreen);
    _showBackupOption(true);
}

void VarnProfile::_onTouchBackupButton(engine::Ref* sender, engine::ui::TouchEventType event) {
    auto* button = dynamic_cast<engine::ui::Widget*>(sender);
    if (!button || m_leaving) return;
    if (event == engine::ui::TOUCH_EVENT_BEGAN) VarnSoundPlayer::playSound(VarnSound::kButton);
    const int tag = button->getTag();
    if (event != engine::ui::TOUCH_EVENT_ENDED || tag < kTagBackupOption || tag > kTagBackupOption + 2)
        return;
    // The touch is closed at once so that a second tap cannot start another upload. The timer has
    // to stop as well: with no time remaining, its next call would open the option again and write
    // over the processing text.
    button->setTouchEnabled(false);
    unschedule(schedule_selector(VarnProfile::_updateToBackupTime));
    _setBackupInfo(VarnLocalized::getString("PP_processing"), kWhite);
    if (engine::ui::Widget* info = _getWidget(kTagLeftNode, kInfoLabel)) {
        engine::Action* blink = engine::RepeatForever::create(engine::Sequence::create(
            engine::FadeOut::create(kBlinkSeconds), engine::FadeIn::create(kBlinkSeconds),
            engine::DelayTime::create(kBlinkSeconds), nullptr));
        blink->setTag(kActionTagBlink);
        info->runAction(blink);
    }
    // Leaving is closed while the request runs, so the screen is there when its reply arrives.
    _setCancelEnabled(false);
    // Has to follow the start of the blink and the closing of Cancel. If the data base cannot be
    // read, the reply handler runs inside this very call and undoes both; in the reverse order
    // Cancel would stay closed and the label would go on blinking.
    _uploadBaseToServer();
    engine::log("backup touch");
}

void VarnProfile::_setCancelEnabled(bool enabled) {
    if (engine::ui::Widget* cancel = _getWidget(kTagUpNode, "ButtonCancel")) cancel->setTouchEnabled(enabled);
}

void VarnProfile::_uploadBaseToServer() {
    VarnGameSetting* setting = _gameSetting();
    std::optional<std::string> file =
        engine::FileUtils::getInstance()->readFile(VarnWorkingDB::dataBasePath());
    // An unreadable data base is no backup: sending it empty would tell the service nothing is there.
    if (!setting || !file || file->empty()) {
        engine::log("backup not uploaded: cannot read %s", VarnWorkingDB::dataBasePath().c_str());
        // Ends through the reply handler, as a finished request does, so the blink stops and
        // Cancel opens again.
        _onHttpUploadBaseToServer(nullptr, nullptr);
        return;
    }
    // language, developerKey and userHash each go both into the request and into postKey. They are
    // fetched once here so that the two uses hold the same values.
    const int language = engine::Device::getLanguage();
    const std::string developerKey = SHA1::getString(engine::ServiceConfig::backupKey());
    const std::string userHash = VarnWorkingPlatform::getUserHash();
    const std::vector<VarnBackupUpload::Field> fields = {
        {"gameid", std::to_string(VarnBackupSigning::kGameId)},
        {"languageid", std::to_string(language)},
        {"platformid", std::to_string(VarnBackupSigning::kPlatformId)},
        {"developerkey", developerKey},
        {"type", std::to_string(setting->getBackupMode())},
        {"postkey", VarnBackupSigning::postKey(language, developerKey, userHash)},
    };
    // The size of the data base itself, not of the request body, kept for the comparison with the
    // file on disk when the reply arrives.
    m_uploadedBytes = file->size();

    auto* request = engine::HttpRequest::create();
    request->setUrl(engine::ServiceConfig::host(engine::ServiceHost::kBackup) +
                    VarnBackupSigning::kServicePath + kUploadQuery);
    request->setRequestType(engine::HttpRequest::Type::POST);
    request->setRequestData(VarnBackupUpload::body(fields, userHash, *file));
    request->setHeaders({VarnBackupUpload::contentTypeHeader()});
    request->setTag(kUploadTag);
    request->setResponseCallback(this, httpresponse_selector(VarnProfile::_onHttpUploadBaseToServer));
    engine::HttpClient::getInstance()->send(request);
}

// nullopt stands for a reply that could not be read; an empty list is a readable reply without
// objects.
std::optional<std::vector<engine::JsonObject>> VarnProfile::_getArrayOnHttpResponse(
    engine::HttpResponse* response) {
    engine::HttpReply reply = engine::HttpReply::read(response, engine::HttpReplyFrame::kArrayOrObject);
    if (!reply.ok()) return std::nullopt;
    // reply.objects is a member, so without the move it would be copied on return.
    return std::move(reply.objects);
}

// Success has to be stated: error starts empty and anything but "0" counts as failure, so an
// unreadable reply or one without an error field fails too. The fields may come in separate
// objects: one with error "0" followed by one with code "X7" gives success with the code X7. If a
// field is repeated, the last one counts.
void VarnProfile::_onHttpUploadBaseToServer(engine::HttpClient*, engine::HttpResponse* response) {
    std::string error;
    std::string code;
    if (auto objects = _getArrayOnHttpResponse(response))
        for (const engine::JsonObject& object : *objects) {
            if (const std::string* text = object.findString("error")) error = *text;
            if (const std::string* text = object.findString("code")) code = *text;
        }
    if (engine::ui::Widget* info = _getWidget(kTagLeftNode, kInfoLabel)) {
        info->stopActionByTag(kActionTagBlink);
        // The blink may be stopped halfway through a fade, so full opacity is restored by hand.
        info->setOpacity(255);
    }
    // Comes before the outcome is checked, so that the player can leave after a failure too.
    _setCancelEnabled(true);
    if (error != kSuccess) {
        _backupFailed();
        return;
    }
    engine::log("upload file success");
    _setBackupInfo(VarnLocalized::getString("PP_success"), kGreen);
    VarnWorkingDB().saveTimeUploadBackup();
    if (!code.empty())
        _showBackupWindow(VarnTextFormat::format(VarnLocalized::getString("CSWT_backupCode"), {code}),
                          VarnLocalized::getString("PPWN_backupCode"));
    VarnGameSetting* setting = _gameSetting();
    if (!setting || setting->getBackupMode() != kBackupModeMove) return;
    // The data base leaves the device only when the player holds a code to bring it back and the
    // service took every byte of it.
    const long onDisk = engine::FileUtils::getInstance()->getFileSize(VarnWorkingDB::dataBasePath());
    // Any of three conditions keeps the file: no code, a size of 0 or less, or a size other than
    // the uploaded one, such as 40960 bytes sent against 45056 on disk. The test for 0 or less
    // comes before the cast, as a negative value would become a huge size_t.
    if (code.empty() || onDisk <= 0 || static_cast<size_t>(onDisk) != m_uploadedBytes) {
        engine::log("backup moved nowhere: %s; the data base stays",
                    code.empty() ? "no backup code" : "the data base changed since its upload");
        return;
    }
    _afterMoveUpload();
}

void VarnProfile::_backupFailed() {
    engine::log("error upload file");
    _setBackupInfo(VarnLocalized::getString("PP_error"), kRed);
    _showBackupWindow(VarnLocalized::getString("CSWT_errorServer"),
                      VarnLocalized::getString("PPWN_errorBackup"));
}

// Keeps at most one reply window: the old one is found by its tag and removed. The new one is
// created first, so if that fails the old window stays.
void VarnProfile::_showBackupWindow(const std::string& text, const std::string& title) {
    engine::Node* center = _getCenterLayer();
    VarnWindow* window = center ? VarnWindow::create() : nullptr;
    if (!window) return;
    if (engine::Node* old = center->getChildByTag(kTagBackupWindow)) old->removeFromParent();
    window->initWindowHint(text.c_str(), title.c_str(), kWindowSize);
    window->setWindowOpacity(0);
    window->setWindowFadeTo(kWindowFadeSeconds, 255, false);
    window->setPosition(kWindowPosition);
    center->addChild(window, kZWindow, kTagBackupWindow);
}

// The centre panel is emptied and the keyboard stops taking touches before the file goes.
// m_restartOnLeave is set whether or not the removal succeeded.
void VarnProfile::_afterMoveUpload() {
    if (engine::ui::Widget* panel = _getWidget(kTagCenterNode, "Panel_ProfileCenter"))
        panel->removeAllChildren();
    if (VarnTextInputKeyboard* keyboard = getKeyboard()) keyboard->setKeyboardTouchEnable(false);
    if (engine::FileUtils::getInstance()->removeFile(VarnWorkingDB::dataBasePath()))
        engine::log("REMOVE SUCCESS");
    m_restartOnLeave = true;
}
