// The backup search of a first start: ask the backup service whether this device's user hash has a
// backup, offer to restore it or to start afresh, and download it when asked. Every outcome ends in
// the preload, exactly once.
#include <cstdio>

#include "data/VarnLocalized.h"
#include "engine/network/HttpClient.h"
#include "engine/network/HttpReply.h"
#include "engine/platform/Log.h"
#include "engine/render/LabelTTF.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/TouchGroup.h"
#include "store/VarnStart.h"
#include "store/VarnStartRestore.h"

namespace {

constexpr const char* kActionExists = "existsfile";
constexpr const char* kTagExists = "POST exists file";
// Compared with the reply's "error" text: "0" means a backup is there, while another text or no
// such field counts as none.
constexpr const char* kBackupExists = "0";

constexpr const char* kTextBackupFound = "SS_backupFound";
constexpr const char* kTextBackupNotFound = "SS_backupNotFound";
constexpr const char* kTextDownload = "SS_download";
constexpr const char* kTextServerError = "CSWT_errorServer";
// A download arrived but is no data base this game can use.
constexpr const char* kTextRestoreFailed = "SS_restoreFailed";

constexpr const char* kButtonFont = "fonts/play_48_0.fnt";
constexpr float kButtonTitleScale = 0.8f;
constexpr float kPressedScale = 1.05f;

// frame is a sprite-frame name, captionKey a key for VarnLocalized, and tag is what _onTouchButton
// reads to tell the two choices apart.
struct BackupButton {
    const char* frame;
    engine::Vec2 position;
    int tag;
    const char* captionKey;
};
// The positions are in the logo's coordinates, 120 to either side of x 640, where the progress bar
// is centred.
const BackupButton kButtons[] = {
    {"images/ss_buttonblue.png", {520, 110}, VarnStart::kTagButtonRestore, "SS_restore"},
    {"images/ss_buttongray.png", {760, 110}, VarnStart::kTagButtonAfresh, "SS_resume"},
};

}  // namespace

void VarnStart::_sendBackupRequest(engine::HttpRequest* request, engine::SEL_HttpResponse handler) {
    // The handler is attached before the request is sent, so the reply has somewhere to go however
    // soon it comes.
    request->setResponseCallback(this, handler);
    engine::HttpClient::getInstance()->send(request);
    engine::log("%s", request->getRequestDataForLog().c_str());
}

void VarnStart::_existsBaseToServer() {
    _sendBackupRequest(VarnStartRestore::request(kActionExists, kTagExists),
                       httpresponse_selector(VarnStart::_onHttpRequestExistsBase));
}

std::optional<std::vector<engine::JsonObject>> VarnStart::_getArrayOnHttpResponse(
    engine::HttpResponse* response) {
    engine::HttpReply reply = engine::HttpReply::read(response, engine::HttpReplyFrame::kArrayOrObject);
    // Nothing stands for a failed reply, which the caller shows as a server error. An empty list
    // is a valid answer and ends as no backup found.
    if (!reply.ok()) return std::nullopt;
    return std::move(reply.objects);
}

void VarnStart::_onHttpRequestExistsBase(engine::HttpClient*, engine::HttpResponse* response) {
    auto objects = _getArrayOnHttpResponse(response);
    if (!objects) {
        _changeSearchTextLabel(VarnLocalized::getString(kTextServerError));
        _dataBaseCopy();
        return;
    }
    // Points into objects, so it is valid only while that list lives. When several objects carry
    // the field the last one decides: "1" followed by "0" counts as found.
    const std::string* error = nullptr;
    for (const auto& object : *objects) {
        if (const std::string* text = object.findString("error")) error = text;
    }
    if (error && *error == kBackupExists) {
        engine::log("database exists");
        if (engine::Node* logo = _logo()) {
            if (auto* label = dynamic_cast<engine::LabelTTF*>(logo->getChildByTag(kTagSearchLabel)))
                label->setString(VarnLocalized::getString(kTextBackupFound));
        }
        // _dataBaseCopy is not called on this road: the start-up waits here for a button, and
        // _onTouchButton carries it on.
        _showButtonRestoreNext();
        return;
    }
    engine::log("database dos not exists");
    _changeSearchTextLabel(VarnLocalized::getString(kTextBackupNotFound));
    _dataBaseCopy();
}

void VarnStart::_showButtonRestoreNext() {
    engine::Node* logo = _logo();
    // Without the logo no button could be shown and the wait would never end, so the start goes on
    // afresh.
    if (!logo) {
        _dataBaseCopy();
        return;
    }
    auto* layer = engine::ui::TouchGroup::create();
    for (const BackupButton& entry : kButtons) {
        auto* button = engine::ui::Button::create(entry.frame, "", "", engine::ui::TextureResType::PLIST);
        button->setPosition(entry.position);
        button->setTag(entry.tag);
        button->setTouchEnabled(true);
        button->addTouchEventListener(this, toucheventselector(VarnStart::_onTouchButton));
        if (auto* caption =
                engine::ui::TextBMFont::create(VarnLocalized::getString(entry.captionKey), kButtonFont)) {
            caption->setScale(kButtonTitleScale);
            const engine::Size size = button->getContentSize();
            caption->setPosition(size.width / 2, size.height / 2);
            button->addChild(caption);
        }
        layer->addWidget(button);
    }
    // Drawn above the bar and the search label, which both have z-order 1.
    logo->addChild(layer, kZButtonLayer, kTagButtonLayer);
}

void VarnStart::_onTouchButton(engine::Ref* sender, engine::ui::TouchEventType event) {
    auto* button = dynamic_cast<engine::ui::Widget*>(sender);
    if (!button) return;
    switch (event) {
        case engine::ui::TOUCH_EVENT_BEGAN:
            button->setScale(kPressedScale);
            return;
        case engine::ui::TOUCH_EVENT_MOVED:
            return;
        case engine::ui::TOUCH_EVENT_CANCELED:
            // A touch let go outside the button chooses nothing; the choice stays open.
            button->setScale(1);
            return;
        case engine::ui::TOUCH_EVENT_ENDED:
            break;
    }
    button->setScale(1);
    // The tag and the parent are read before the buttons are removed, because removal can destroy
    // this button; nothing after it may use the pointer.
    const int tag = button->getTag();
    engine::log("TAG = %d", tag);
    engine::Node* buttons = button->getParent();
    // Both buttons go before either choice runs, so no second request can start.
    if (buttons) buttons->removeAllChildren();
    if (tag == kTagButtonAfresh) {
        // The empty text clears the backup message and brings the progress bar back for the
        // preload.
        _changeSearchTextLabel("");
        _dataBaseCopy();
    } else if (tag == kTagButtonRestore) {
        _downloadBaseToServer();
    }
}

void VarnStart::_downloadBaseToServer() {
    if (engine::Node* logo = _logo()) {
        if (auto* label = dynamic_cast<engine::LabelTTF*>(logo->getChildByTag(kTagSearchLabel)))
            label->setString(VarnLocalized::getString(kTextDownload));
    }
    _sendBackupRequest(VarnStartRestore::downloadRequest(),
                       httpresponse_selector(VarnStart::_onHttpRequestDownloadBase));
}

// Tells two failures apart for the player: no usable body is a server error, while a body that
// _restoreDataBase turns down is a failed restore.
void VarnStart::_onHttpRequestDownloadBase(engine::HttpClient*, engine::HttpResponse* response) {
    const std::string* body = VarnStartRestore::downloadedBody(response);
    if (!body) {
        _startAfresh(kTextServerError);
        return;
    }
    // A successful restore has already scheduled the preload itself, so _startAfresh runs only on
    // false; calling it in both cases would run _dataBaseCopy over the restored file and schedule
    // a second time.
    if (!_restoreDataBase(*body)) _startAfresh(kTextRestoreFailed);
}

// The reason stays on the label under the bar while _dataBaseCopy readies the file and schedules
// the preload.
void VarnStart::_startAfresh(const char* textKey) {
    _changeSearchTextLabel(VarnLocalized::getString(textKey));
    _dataBaseCopy();
}
