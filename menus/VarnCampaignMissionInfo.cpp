// What the mission list shows of the selected mission: its win and lose conditions typed out from the
// campaign's texts, the reward tokens of its reward files and the reward picture of the shown
// difficulty, marked once that difficulty is won.
#include <string>

#include "Classes/GameEffects/VarnArt.h"
#include "Classes/GameEffects/VarnPrintedText.h"
#include "data/VarnAllCardData.h"
#include "data/VarnCamLocalized.h"
#include "data/VarnCardData.h"
#include "data/VarnCryptoPath.h"
#include "data/VarnLocalized.h"
#include "engine/network/JsonReader.h"
#include "engine/platform/Log.h"
#include "engine/render/LabelBMFont.h"
#include "engine/render/LabelTTF.h"
#include "menus/VarnCampaignMission.h"
#include "menus/VarnMissionName.h"
#include "menus/VarnObjectFile.h"
#include "menus/VarnRewardToken.h"
#include "ui/VarnScreenControls.h"
#include "ui/VarnTextFormat.h"

namespace {

// The first number is the mission, 1 to 5, the second the difficulty, the same 0-based number that
// picks the reward. Mission 2 at difficulty 1 asks for the text MC2_1_win.
constexpr const char* kWinFormat = "MC%d_%d_win";
constexpr const char* kLoseFormat = "MC%d_%d_lose";
constexpr float kConditionFontSize = 20;
constexpr float kConditionMargin = 100;
constexpr float kConditionLeft = 25;
constexpr float kConditionTop = 40;

// The reward file's members, one per difficulty.
constexpr const char* kRewardKeys[] = {"Reward0", "Reward1", "Reward2"};

constexpr int kZRewardPicture = 10;
// Labels and card frame are children of the same picture, so 10 against the frame's 1 keeps the
// "received" mark in front of the frame.
constexpr int kZRewardMark = 10;
constexpr int kZCardFrame = 1;
constexpr const char* kCardFramePrefix = "images/cardframe/Cardframe_";
constexpr const char* kRewardFont = "fonts/play_48_0.fnt";
constexpr float kCreditsScale = 0.7f;
constexpr engine::Vec2 kCreditsPosition{22, -32};
constexpr float kReceivedScale = 0.9f;
constexpr engine::Vec2 kReceivedPosition{0, -100};
constexpr const char* kReceivedKey = "RWAT_received";

// The picture of each kind of reward token and the line logged as it is chosen.
struct RewardPicture {
    VarnRewardToken::Kind kind;
    const char* prefix;  // followed by the token and ".png"; null: the fixed picture below
    const char* fixed;
    const char* logFormat;
};
// Each row sets either the prefix or the fixed picture, never both and never neither: the fixed
// one is turned into a std::string, which must not be built from null. Credits share one picture
// for every amount, since the amount is drawn on it as a label.
constexpr RewardPicture kRewardPictures[] = {
    {VarnRewardToken::Kind::kAvatar, "images/avatars/", nullptr, "avatar - %s"},
    {VarnRewardToken::Kind::kCardBack, "images/cardback/", nullptr, "cardback - %s"},
    {VarnRewardToken::Kind::kBooster, "images/boosters/", nullptr, "buster - %s"},
    {VarnRewardToken::Kind::kCredits, nullptr, "vs_Credits.png", "credit - %s"},
    {VarnRewardToken::Kind::kCampaign, "images/campaign/", nullptr, "Campaign - %s"},
    {VarnRewardToken::Kind::kCard, "images/cardface/", nullptr, "card - %s"},
};

struct FactionColour {
    const char* code;
    engine::Color3B colour;
};
constexpr FactionColour kFactionColours[] = {
    {"UEF", {9, 89, 255}},  {"BAE", {184, 0, 255}},  {"KHT", {124, 199, 0}},
    {"NEU", {0, 207, 210}}, {"ISD", {255, 139, 13}}, {"DNA", {255, 0, 0}},
};

// The reward file of a mission of the campaign; empty for a campaign name that could lead the path
// out of the campaign tree.
std::string rewardPath(const std::string& campaignName, int mission) {
    // The result of namedPath serves only as a check of the name. The path handed back is
    // formatted from the reward template with the name and the 1-based mission number.
    if (VarnObjectFile::namedPath(kCryptoPathMissionReward, campaignName).empty()) return {};
    return VarnTextFormat::format(VarnCryptoPath::sharedCryptoPath()->getCryptoPath(kCryptoPathMissionReward),
                                  {campaignName, mission});
}

// Null when the label cannot be created. The callers ignore the result, so the picture is then
// shown without that label.
engine::Node* addLabel(engine::Node* parent, const std::string& text, float scale,
                       const engine::Vec2& position, int tag) {
    engine::LabelBMFont* label = engine::LabelBMFont::create(text, kRewardFont);
    if (!label) return nullptr;
    label->setScale(scale);
    label->setAnchorPoint(engine::Vec2::ANCHOR_MIDDLE);
    label->setPosition(position);
    parent->addChild(label, kZRewardMark, tag);
    return label;
}

}  // namespace

// The code must match exactly, upper case included. A code outside the table gives black, which is
// also the starting value of m_lineColor.
engine::Color3B VarnCampaignMission::_getFractionColor(const std::string& code) {
    for (const FactionColour& faction : kFactionColours)
        if (code == faction.code) return faction.colour;
    return engine::Color3B::BLACK;
}

// The token itself becomes the file name: an avatar token abc gives images/avatars/abc.png. A kind
// without a row gives an empty string, which _updateRewardImage takes as "no reward to show".
std::string VarnCampaignMission::rewardPicture(const std::string& token) {
    const VarnRewardToken reward(token);
    for (const RewardPicture& picture : kRewardPictures) {
        if (picture.kind != reward.getKind()) continue;
        engine::log(picture.logFormat, token.c_str());
        return picture.prefix ? picture.prefix + token + ".png" : picture.fixed;
    }
    return {};
}

void VarnCampaignMission::_loadRewardMissions(const std::string& campaignName) {
    // All 15 slots are emptied first, so nothing of an earlier campaign stays and every slot
    // exists before a file is read. The slot is (mission - 1) * 3 + difficulty: mission 3 at
    // difficulty 2 is slot 8.
    m_rewardTokens.assign(kRewardCount, std::string());
    for (int mission = 1; mission <= kMissionCount; ++mission) {
        const std::string path = rewardPath(campaignName, mission);
        if (path.empty()) {
            engine::log("VarnCampaignMission: campaign name \"%s\" refused", campaignName.c_str());
            // The name is the same for all missions, so there is no point in trying the rest. The
            // picture list below is still rebuilt, with the tokens all empty.
            break;
        }
        _loadRewardMission(path, mission - 1);
    }
    // One entry is pushed per token, empty ones too, so that both lists keep the same length and
    // order. _updateRewardImage uses a single index for both.
    m_rewardImages.clear();
    for (const std::string& token : m_rewardTokens) m_rewardImages.push_back(rewardPicture(token));
}

void VarnCampaignMission::_loadRewardMission(const std::string& path, int missionIndex) {
    // An index of 5 would write from slot 15 on, past the end of the list.
    if (missionIndex < 0 || missionIndex >= kMissionCount) return;
    // A missing or unreadable file leaves the mission without rewards; a later member overrides.
    VarnObjectFile::readMembers(path, [&](const engine::JsonMember& member) {
        for (int difficulty = 0; difficulty < kDifficultyCount; ++difficulty) {
            if (member.name != kRewardKeys[difficulty]) continue;
            // The return leaves only this member's callback, and the slot keeps what it held
            // before.
            if (!member.isString()) {
                engine::log("VarnCampaignMission: %s of %s is not a text", member.name.c_str(), path.c_str());
                return;
            }
            // Reward2 of the second mission (index 1) goes to slot 1 * 3 + 2 = 5. The list must
            // already have its 15 entries, which _loadRewardMissions sees to before calling here.
            m_rewardTokens[static_cast<size_t>(missionIndex * kDifficultyCount + difficulty)] = member.text;
        }
    });
}

// Conditions and reward are all derived from the selected mission and the shown difficulty, so
// this has to run again after either of them changes.
void VarnCampaignMission::_updateMissionTitle() {
    const int difficulty = _getDifficaltyTag();
    const int mission = m_selectedMission;
    _typeCondition("ImageViewWin",
                   VarnCamLocalized::getString(VarnTextFormat::format(kWinFormat, {mission, difficulty})));
    _typeCondition("ImageViewLose",
                   VarnCamLocalized::getString(VarnTextFormat::format(kLoseFormat, {mission, difficulty})));
    _updateRewardImage((mission - 1) * kDifficultyCount + difficulty);
}

void VarnCampaignMission::_typeCondition(const char* imageName, const std::string& text) {
    engine::ui::Widget* image = _getWidget(kTagRightNode, imageName);
    if (!image) return;
    // For an image of 400 by 200 the label gets a text width of 300 and stands at (25, 160). The
    // win and lose labels can share one tag because each has its own image as parent.
    const engine::Size size = image->getContentSize();
    engine::LabelTTF* label = varn_screen::replaceTypedLabel(
        image, kTagTypedText, kConditionFontSize, engine::Size(size.width - kConditionMargin, 0),
        engine::Vec2(kConditionLeft, size.height - kConditionTop));
    if (!label) return;
    label->setString(text);
    VarnPrintedText::createWithParent(label)->setRunning(true);
}

void VarnCampaignMission::_updateRewardImage(int index) {
    engine::ui::Widget* holder = _getWidget(kTagCenterNode, "ImageViewReward");
    if (!holder) return;
    // The old picture goes before the index is checked, so a mission without a reward leaves the
    // holder empty instead of showing the previous one. Frame, amount and mark are its children
    // and go with it.
    if (engine::Node* old = holder->getChildByTag(kTagRewardPicture)) old->removeFromParent();
    // Before the rewards are loaded the list is empty, so every index ends here.
    if (index < 0 || static_cast<size_t>(index) >= m_rewardImages.size() || m_rewardImages[index].empty())
        return;
    const std::string& token = m_rewardTokens[index];
    engine::Sprite* picture = VarnArt::createSprite(m_rewardImages[index]);
    const engine::Size size = holder->getContentSize();
    picture->setPosition(engine::Vec2(size.width / 2, size.height / 2));
    holder->addChild(picture, kZRewardPicture, kTagRewardPicture);

    const VarnRewardToken reward(token);
    if (reward.getKind() == VarnRewardToken::Kind::kCard) {
        // A card the catalogue does not know has no faction, so no frame.
        if (const VarnCardData* card = VarnAllCardData::sharedAllCardData()->getCardData(token)) {
            engine::Sprite* frame =
                VarnArt::createSprite(kCardFramePrefix + std::string(card->getCardFraction()) + ".png");
            // The frame is centred in the picture's own coordinates, half its width and height,
            // not in the holder's.
            const engine::Size face = picture->getContentSize();
            frame->setPosition(engine::Vec2(face.width / 2, face.height / 2));
            picture->addChild(frame, kZCardFrame, kTagRewardCardFrame);
        } else {
            engine::log("VarnCampaignMission: reward card %s is not in the catalogue", token.c_str());
        }
    }
    // What follows the prefix is the amount shown. The token must be at least as long as the
    // prefix, since substr throws when it starts beyond the end.
    if (reward.getKind() == VarnRewardToken::Kind::kCredits)
        addLabel(picture, token.substr(std::string(VarnRewardToken::kCreditsPrefix).size()), kCreditsScale,
                 kCreditsPosition, kTagRewardCredits);
    // The index is split back into its parts: 11 gives difficulty 11 % 3 = 2 and mission 11 / 3 +
    // 1 = 4. Without a line for that mission there is no mark.
    const int difficulty = index % kDifficultyCount;
    const VarnMissionName* line = missionLine(index / kDifficultyCount + 1);
    if (line && line->isReceived(difficulty))
        addLabel(picture, VarnLocalized::getString(kReceivedKey), kReceivedScale, kReceivedPosition,
                 kTagRewardReceived);
}
