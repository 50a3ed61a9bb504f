// The menu's polls of the online and the draft lobby: every 3 s each is asked how many games wait for
// an opponent, and its item shows the count (and becomes available) or, for a service that finds this
// version too old, is marked unavailable. Each reply touches only its own item.
#include <cstdlib>
#include <string>
#include <vector>

#include "data/SHA1.h"
#include "data/VarnLocalized.h"
#include "data/VarnWorkingPlatform.h"
#include "engine/network/HttpClient.h"
#include "engine/network/HttpReply.h"
#include "engine/network/HttpResponse.h"
#include "engine/platform/Log.h"
#include "engine/ui/Text.h"
#include "menus/VarnMenu.h"
#include "ui/VarnTextFormat.h"

namespace {

constexpr const char* kLobbyPath = "/multv2/api.php";
constexpr const char* kRequestTag = "POST getApiWaitGames";
constexpr const char* kActionOldVersion = "oldversion";

struct WaitGamesReply {
    int gamesCount = 0;
    std::string action;
};

// Over all objects in order, a later value overwriting an earlier one; only strings count.
WaitGamesReply readReply(const std::vector<engine::JsonObject>& objects) {
    WaitGamesReply reply;
    for (const engine::JsonObject& object : objects) {
        for (const engine::JsonMember& member : object.members) {
            if (!member.isString()) continue;
            if (member.name == "gamescount") reply.gamesCount = std::atoi(member.text.c_str());
            if (member.name == "action") reply.action = member.text;
        }
    }
    return reply;
}

}  // namespace

void VarnMenu::_updateGetWaitGames(float) { _getWaitGames(); }

void VarnMenu::_getWaitGames() {
    const std::string postKey = SHA1::getString(engine::ServiceConfig::postKey());
    if (++pollCounter_ > kPollsPerUserHash - 1) pollCounter_ = 0;
    // The player is named to the lobbies only on every tenth poll.
    const std::string userHash = pollCounter_ == 0 ? VarnWorkingPlatform::getUserHash() : std::string();
    _sendWaitGames(engine::ServiceHost::kLobby, kRequestTag,
                   httpresponse_selector(VarnMenu::_onHttpRequestGetWaitGames), postKey, userHash);
    _sendWaitGames(engine::ServiceHost::kDraftLobby, kRequestTag,
                   httpresponse_selector(VarnMenu::_onHttpRequestGetWaitDraftGames), postKey, userHash);
}

void VarnMenu::_sendWaitGames(engine::ServiceHost host, const char* tag, engine::SEL_HttpResponse handler,
                              const std::string& postKey, const std::string& userHash) {
    auto* request = engine::HttpRequest::create();
    request->setUrl(engine::ServiceConfig::host(host) + kLobbyPath);
    request->setRequestType(engine::HttpRequest::Type::POST);
    request->addFormField("action", "getwaitgames");
    request->addFormField("postkey", postKey, true);
    request->addFormField("version", std::to_string(kGameVersion));
    // The user hash is a bearer secret: the logged body leaves it out.
    request->addFormField("userhash", userHash, true);
    request->setTag(tag);
    request->setResponseCallback(this, handler);
    engine::HttpClient::getInstance()->send(request);
    engine::log("%s", request->getRequestDataForLog().c_str());
}

void VarnMenu::_onHttpRequestGetWaitGames(engine::HttpClient*, engine::HttpResponse* response) {
    _onWaitGamesReply(response, "_onHttpRequestGetWaitGames", "LabelBMFont_Challenge", "MM_challenge");
}

void VarnMenu::_onHttpRequestGetWaitDraftGames(engine::HttpClient*, engine::HttpResponse* response) {
    _onWaitGamesReply(response, "_onHttpRequestGetWaitDraftGames", "LabelBMFont_Draft", "MM_draft");
}

void VarnMenu::_onWaitGamesReply(engine::HttpResponse* response, const char* handlerName,
                                 const char* labelName, const char* textKey) {
    // A reply that outlived its menu (the player chose a screen meanwhile) has nothing left to show.
    if (!isRunning() || !response) return;
    engine::HttpReply reply = engine::HttpReply::read(response, engine::HttpReplyFrame::kArray);
    if (!reply.ok()) return;
    const WaitGamesReply read = readReply(reply.objects);
    engine::log("%s", handlerName);
    engine::ui::Widget* label = _getWidget(kTagItemsNode, labelName);
    if (!label) return;
    if (read.action == kActionOldVersion) {
        _setVersionLabel(true);
        _addIconUnaviable(label, false);
        return;
    }
    if (auto* text = dynamic_cast<engine::ui::TextBase*>(label))
        text->setText(
            VarnTextFormat::format("%s (%d)", {VarnLocalized::getString(textKey), read.gamesCount}));
    label->setOpacity(kOpacityAvailable);
}
