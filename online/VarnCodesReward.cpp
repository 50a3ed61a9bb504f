// The codes screen's requests and what comes back: a code to the codes or the backup service, the
// answer's error word (a window) and reward token (an animation and the grant), and for the token
// "gamebackup" the download of this device's new backup, swapped in whole or not at all.
#include <string_view>

#include "data/SHA1.h"
#include "data/VarnLocalized.h"
#include "data/VarnWorkingPlatform.h"
#include "engine/armature/Armature.h"
#include "engine/armature/ArmatureAnimation.h"
#include "engine/armature/Bone.h"
#include "engine/armature/Skin.h"
#include "engine/network/HttpClient.h"
#include "engine/network/HttpReply.h"
#include "engine/network/HttpRequest.h"
#include "engine/network/HttpResponse.h"
#include "engine/network/ServiceConfig.h"
#include "engine/platform/Log.h"
#include "engine/render/LabelBMFont.h"
#include "menus/VarnRewardToken.h"
#include "online/VarnCodes.h"
#include "store/VarnStartRestore.h"
#include "store/VarnWorkingDB.h"
#include "ui/VarnScreenLookup.h"
#include "ui/VarnTextFormat.h"
#include "ui/VarnWindow.h"

namespace {

// The two services a code may go to: by its prefix, the backup service, else the codes service.
struct CodeService {
    engine::ServiceHost host;
    const char* path;
    const char* action;
    const char* tag;
    std::string (*developerKey)();
    bool codeIsSecret;
};
const CodeService kCodesService{engine::ServiceHost::kCodes,
                                "/codes/api.php",
                                "getrewards",
                                VarnCodes::kTagGetRewards,
                                &engine::ServiceConfig::codesKey,
                                false};
const CodeService kBackupService{engine::ServiceHost::kBackup,
                                 "/backup/api.php",
                                 "changebackup",
                                 VarnCodes::kTagChangeBackup,
                                 &engine::ServiceConfig::backupKey,
                                 true};

const CodeService& serviceOf(const std::string& code) {
    return std::string_view(code).starts_with(VarnCodes::kBackupPrefix) ? kBackupService : kCodesService;
}

constexpr const char* kWordServerError = "servererror";
struct ErrorWord {
    const char* word;
    const char* textKey;
};
constexpr ErrorWord kErrorWords[] = {
    {kWordServerError, "CSWT_errorServer"},
    {"receivedcode", "CSWT_receivedCode"},
    {"errorgameversion", "CSWT_errorGameVersion"},
    {"erroractivedate", "CSWT_errorActiveDate"},
};
constexpr const char* kOtherErrorKey = "CSWT_errorCode";
constexpr const char* kErrorTitleKey = "CSWN_errorCode";
constexpr float kErrorWidth = 500;
const engine::Vec2 kErrorPosition{160, -80};
constexpr int kZResult = 10;
constexpr float kWindowFadeSeconds = 0.5f;

constexpr const char* kRewardArmature = "RewardVictory";
constexpr const char* kRewardFont = "scene/game/Font/play_100_0.fnt";
constexpr float kRewardLabelScale = 0.45f;
const engine::Vec2 kRewardPosition{240, -100};
constexpr const char* kEventEndText = "eventEndText";
const engine::Color3B kRowColour{255, 255, 255};
const engine::Color3B kCreditsColour{88, 185, 255};

struct RewardRow {
    std::string title;
    std::string text;
    std::string icon;
    engine::Color3B colour;
};

// The row of the reward display: the backup and credits rows are the screen's own, every other kind
// the reward token's.
RewardRow rowOf(const std::string& token) {
    if (token == VarnCodes::kRewardBackup)
        return {VarnLocalized::getString("RWAN_gameBackup"), VarnLocalized::getString("RWAT_gameBackup"),
                "vs_iconCard.png", kRowColour};
    const VarnRewardToken reward(token);
    if (reward.getKind() == VarnRewardToken::Kind::kCredits)
        return {VarnLocalized::getString("PG_creditsTitle"),
                VarnTextFormat::format(VarnLocalized::getString("PG_credits"), {"+", reward.getCredits()}),
                "vs_iconCredits.png", kCreditsColour};
    const VarnRewardToken::Row row = reward.getRow();
    return {row.title, row.text, row.image, row.colour};
}

engine::LabelBMFont* rewardLabel(const std::string& text) {
    engine::LabelBMFont* label = engine::LabelBMFont::create(text, kRewardFont);
    if (!label) return nullptr;
    label->setAnchorPoint(engine::Vec2::ANCHOR_MIDDLE);
    label->setScale(kRewardLabelScale);
    return label;
}

void showOnBone(engine::Armature* armature, const char* boneName, engine::Node* display,
                const engine::Color3B& colour) {
    engine::Bone* bone = armature->getBone(boneName);
    if (!bone || !display) return;
    bone->addDisplay(display, 0);
    bone->changeDisplayWithIndex(0, true);
    bone->setColor(colour);
}

}  // namespace

engine::HttpRequest* VarnCodes::codeRequest(const std::string& code) {
    const CodeService& service = serviceOf(code);
    const std::string keyHash = SHA1::getString(service.developerKey());
    const std::string userHash = VarnWorkingPlatform::getUserHash();
    const std::string postKey = SHA1::getString(keyHash + std::to_string(kGameId) + code + userHash);
    auto* request = engine::HttpRequest::create();
    request->setUrl(engine::ServiceConfig::host(service.host) + service.path);
    request->setRequestType(engine::HttpRequest::Type::POST);
    request->addFormField("action", service.action);
    request->addFormField("gameid", std::to_string(kGameId));
    request->addFormField("postkey", postKey, true);
    request->addFormField("developerkey", keyHash, true);
    // A backup code opens a player's progress: it stays out of the log, as the keys do.
    request->addFormField("code", code, service.codeIsSecret);
    request->addFormField("userhash", userHash, true);
    request->addFormField("gameversion", std::to_string(kGameVersion));
    request->addFormField("platformid", std::to_string(kPlatformId));
    request->setTag(service.tag);
    return request;
}

void VarnCodes::_getRewardFromCode(const std::string& code) { _sendCode(code); }

void VarnCodes::_getBackupFromCode(const std::string& code) { _sendCode(code); }

void VarnCodes::_sendCode(const std::string& code) {
    m_waiting = true;
    engine::HttpRequest* request = codeRequest(code);
    request->setResponseCallback(this, httpresponse_selector(VarnCodes::_onHttpRequestGetRewardFromCode));
    engine::HttpClient::getInstance()->send(request);
    engine::log("%s", request->getRequestDataForLog().c_str());
}

void VarnCodes::_onHttpRequestGetRewardFromCode(engine::HttpClient*, engine::HttpResponse* response) {
    if (!response || m_leaving) return;
    m_waiting = false;
    std::string error;
    std::string reward;
    engine::HttpReply reply = engine::HttpReply::read(response, engine::HttpReplyFrame::kArray);
    if (reply.ok()) {
        for (const engine::JsonObject& object : reply.objects) {
            for (const engine::JsonMember& member : object.members) {
                if (!member.isString()) continue;
                if (member.name == "Error") error = member.text;
                if (member.name == "Reward") reward = member.text;
            }
        }
    }
    // An answer that says neither what went wrong nor what was won is a failure all the same.
    if (error.empty() && reward.empty()) error = kWordServerError;
    if (!error.empty()) _showErrorWord(error);
    if (!reward.empty()) _playAnimationRewardCode(reward);
}

void VarnCodes::_showErrorWord(const std::string& word) {
    const char* textKey = kOtherErrorKey;
    for (const ErrorWord& entry : kErrorWords)
        if (word == entry.word) textKey = entry.textKey;
    engine::log("VarnCodes: the code was refused: %s", word.c_str());
    _showResultWindow(textKey, kErrorTitleKey, kErrorWidth, _centreLayer(), kErrorPosition, kTagResult);
}

void VarnCodes::_showResultWindow(const char* textKey, const char* titleKey, float width,
                                  engine::Node* parent, const engine::Vec2& position, int tag) {
    VarnWindow* window = parent ? VarnWindow::create() : nullptr;
    if (!window) return;
    window->initWindowHint(VarnLocalized::getString(textKey).c_str(),
                           VarnLocalized::getString(titleKey).c_str(), engine::Size(width, 0));
    window->setPosition(position);
    parent->addChild(window, kZResult, tag);
    window->setWindowOpacity(0);
    window->setWindowFadeTo(kWindowFadeSeconds, 255, false);
}

void VarnCodes::_playAnimationRewardCode(const std::string& token) {
    const RewardRow row = rowOf(token);
    engine::Node* centre = _centreLayer();
    if (engine::Armature* armature = centre ? engine::Armature::create(kRewardArmature) : nullptr) {
        showOnBone(armature, "title", rewardLabel(row.title), row.colour);
        showOnBone(armature, "text", rewardLabel(row.text), row.colour);
        showOnBone(armature, "image", engine::Skin::createWithSpriteFrameName(row.icon), kRowColour);
        armature->getAnimation()->setFrameEventCallFunc(
            this, frameEvent_selector(VarnCodes::_onFrameEventRewardCode));
        armature->getAnimation()->playWithIndex(0);
        armature->setPosition(kRewardPosition);
        centre->addChild(armature, kZResult, kTagResult);
    }
    _grantReward(token);
}

void VarnCodes::_onFrameEventRewardCode(engine::Bone* bone, const std::string& event, int frameIndex) {
    engine::log("(%s) emit a frame event (%s) at frame index (%d).", bone ? bone->getName().c_str() : "",
                event.c_str(), frameIndex);
    // The reward stays on screen.
    if (event == kEventEndText && bone && bone->getArmature()) bone->getArmature()->getAnimation()->stop();
}

void VarnCodes::_grantReward(const std::string& token) {
    if (token == kRewardBackup) {
        // The data base stays as it is until the new one is here and sound.
        m_waiting = true;
        engine::HttpRequest* request = VarnStartRestore::downloadRequest();
        request->setResponseCallback(this, httpresponse_selector(VarnCodes::_onHttpRequestDownloadBackup));
        engine::HttpClient::getInstance()->send(request);
        engine::log("%s", request->getRequestDataForLog().c_str());
        return;
    }
    const VarnRewardToken reward(token);
    reward.grant();
    VarnWorkingDB().updatePlayerSetting(reward.getCredits(), 0);
    engine::log("VarnCodes: reward %s granted", token.c_str());
}

void VarnCodes::_onHttpRequestDownloadBackup(engine::HttpClient*, engine::HttpResponse* response) {
    m_waiting = false;
    const std::string* body = VarnStartRestore::downloadedBody(response);
    if (body && VarnStartRestore::install(*body)) {
        m_restart = true;
        return;
    }
    // The old progress is still the player's; the backup stays on the service for a later restore.
    _showErrorWord(kWordServerError);
}
