// Game over: the rating and credits the outcome earns, the game time, and the results as reward rows
// and writes to the data store.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <limits>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "data/VarnGameSetting.h"
#include "data/VarnLocalized.h"
#include "engine/platform/Log.h"
#include "engine/platform/WallClock.h"
#include "menus/VarnAchiveManager.h"
#include "menus/VarnRewardToken.h"
#include "store/VarnBattleResults.h"
#include "store/VarnWorkingDB.h"
#include "ui/VarnTextFormat.h"

namespace {

constexpr const char* kCreditsImage = "vs_iconCredits.png";
constexpr const char* kCreditsTitleKey = "PG_creditsTitle";
constexpr const char* kCreditsTextKey = "PG_credits";
constexpr engine::Color3B kCreditsColour(88, 185, 255);
constexpr const char* kRaitingImage = "vs_iconRating.png";
constexpr const char* kRaitingTitleKey = "PG_rankTitle";
constexpr const char* kRaitingTextKey = "PG_rankPoints";
constexpr engine::Color3B kRaitingColour(236, 212, 12);

// Only a won duel against the computer and a won online game against a player earn credits.
struct WinCredits {
    int gameType;
    int credits;
};
constexpr WinCredits kWinCredits[] = {
    {VarnGameSetting::kGameTypeDuel, 2},
    {VarnGameSetting::kGameTypeOnline, 10},
};

// The rating moves only in online games, against a player or against the bot.
constexpr int kRatedGameTypes[] = {VarnGameSetting::kGameTypeOnline, VarnGameSetting::kGameTypeOnlineBot};

bool isRated(int gameType) {
    return std::ranges::find(kRatedGameTypes, gameType) != std::end(kRatedGameTypes);
}

}  // namespace

const char* VarnAchiveManager::_getSignForInt(int value) { return value > 0 ? "+" : " "; }

float VarnAchiveManager::_calculateExpectedResult() const {
    const int raiting = std::make_unique<VarnWorkingDB>()->getPlayerRaiting();
    const VarnGameSetting* setting = _gameSetting();
    const int rank = setting ? setting->getOpponentRank() : VarnGameSetting::kDefaultOpponentRank;
    // The rank comes from a lobby's server: the gap is taken in 64 bits, so no rank can overflow it.
    const auto gap = static_cast<float>(static_cast<int64_t>(rank) - raiting);
    return 1.0f / (std::pow(10.0f, gap / kRaitingScale) + 1.0f);
}

void VarnAchiveManager::_calculateDiffRaiting(bool win) {
    const float expected = _calculateExpectedResult();
    raitingChange_ = static_cast<int32_t>(((win ? 1.0f : 0.0f) - expected) * kRaitingFactor);
    const VarnGameSetting* setting = _gameSetting();
    if (!setting || !isRated(setting->getGameType())) raitingChange_ = 0;
}

void VarnAchiveManager::_calculateDiffCredits(bool win) {
    const VarnGameSetting* setting = _gameSetting();
    if (!win || !setting) return;
    for (const WinCredits& rule : kWinCredits) {
        if (rule.gameType == setting->getGameType()) creditsChange_ += rule.credits;
    }
}

void VarnAchiveManager::_calculateGameTime() {
    const int64_t now = engine::WallClock::now();
    if (startTime_ == 0) startTime_ = now;
    const int64_t seconds = now - startTime_;
    // A clock set back during the battle gives no negative time, and a clock far ahead does not wrap.
    const int64_t kept = std::clamp<int64_t>(seconds, 0, std::numeric_limits<int32_t>::max());
    if (kept != seconds)
        engine::log("VarnAchiveManager: game time %lld s out of range", static_cast<long long>(seconds));
    gameTime_ = static_cast<int32_t>(kept);
}

void VarnAchiveManager::setPlayerWin(bool win) {
    playerWin_ = win;
    _calculateDiffRaiting(win);
    _calculateDiffCredits(win);
    _calculateGameTime();
    _calculateEndCards();
}

VarnBattleResults VarnAchiveManager::_battleResults(const VarnGameSetting& setting,
                                                    const VarnRewardToken& reward) const {
    VarnBattleResults results;
    const int gameType = setting.getGameType();
    results.isWin = playerWin_;
    results.gameTime = gameTime_;
    results.gameType = gameType;
    results.startCards = startCards_;
    results.endCards = endCards_;
    results.playRounds = roundTag_;
    results.playerDeckId =
        gameType == VarnGameSetting::kGameTypeCampaign ? setting.getCampaignId() : setting.getPlayerDeckId();
    results.credits = creditsChange_;
    results.raiting = raitingChange_;
    if (playerWin_ && gameType == VarnGameSetting::kGameTypeCampaign) {
        results.missionWon = true;
        results.campaignId = setting.getCampaignId();
        results.missionTag = setting.getMissionId();
        results.difficult = setting.getDifficultTag();
    }
    if (reward.hasRow()) {
        VarnRewardToken::ShopRecord record = reward.getShopRecord();
        results.rewardType = record.type;
        results.rewardName = std::move(record.name);
        results.rewardCardBack = std::move(record.cardBack);
        results.rewardFraction = std::move(record.fraction);
    }
    if (VarnGameSetting::traitsOf(gameType).draft) {
        results.draft = true;
        results.draftWins = playerWin_ ? 1 : 0;
        results.draftLives = playerWin_ ? 0 : -1;
    }
    return results;
}

void VarnAchiveManager::getListReward(std::vector<std::string>& images, std::vector<std::string>& titles,
                                      std::vector<std::string>& texts,
                                      std::vector<engine::Color3B>& colours) {
    // A second pass would grant the reward, the credits and the rating again and log the game twice.
    if (resultsWritten_) {
        engine::log("VarnAchiveManager: the results are already written");
        return;
    }
    VarnGameSetting* setting = _gameSetting();
    if (!setting) return;
    resultsWritten_ = true;

    // Only a won battle earns the mission's reward.
    const VarnRewardToken reward(playerWin_ ? setting->getMissionReward() : std::string());
    if (reward.getKind() == VarnRewardToken::Kind::kCredits) creditsChange_ = reward.getCredits();
    VarnBattleResults::Written written;
    if (!std::make_unique<VarnWorkingDB>()->saveBattleResults(_battleResults(*setting, reward), written)) {
        // Nothing was written: the next start takes the battle for one left unfinished.
        engine::log("VarnAchiveManager: the results could not be written");
        return;
    }
    if (VarnGameSetting::traitsOf(setting->getGameType()).draft && !playerWin_)
        setting->setReduceDraftLive(true);

    // The rows show only what the data base now holds.
    const auto addRow = [&](std::string image, std::string title, std::string text, engine::Color3B colour) {
        images.push_back(std::move(image));
        titles.push_back(std::move(title));
        texts.push_back(std::move(text));
        colours.push_back(colour);
    };
    if (written.reward) {
        VarnRewardToken::Row row = reward.getRow();
        addRow(std::move(row.image), std::move(row.title), std::move(row.text), row.colour);
    }
    if (!written.creditsAndRaiting) return;
    if (creditsChange_ != 0) {
        addRow(kCreditsImage, VarnLocalized::getString(kCreditsTitleKey),
               VarnTextFormat::format(VarnLocalized::getString(kCreditsTextKey),
                                      {_getSignForInt(creditsChange_), creditsChange_}),
               kCreditsColour);
    }
    if (raitingChange_ != 0) {
        addRow(kRaitingImage, VarnLocalized::getString(kRaitingTitleKey),
               VarnTextFormat::format(VarnLocalized::getString(kRaitingTextKey),
                                      {_getSignForInt(raitingChange_), raitingChange_}),
               kRaitingColour);
    }
}
