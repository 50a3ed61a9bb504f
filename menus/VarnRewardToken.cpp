#include "menus/VarnRewardToken.h"

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <limits>
#include <memory>
#include <string_view>
#include <utility>

#include "data/VarnLocalized.h"
#include "engine/platform/Log.h"
#include "store/VarnWorkingDB.h"

namespace {

constexpr engine::Color3B kRowColour(255, 255, 255);
constexpr size_t kToEnd = std::string::npos;
constexpr size_t kFactionCodeLength = 3;
constexpr const char* kCardBackPrefix = "Cardback_";

// The kinds in the order they are tested; the first prefix the token begins with decides, and the
// empty prefix of the last rule takes every token the others leave. The text key is textPrefix plus
// the token's characters from textFrom (at most textLength of them).
struct KindRule {
    const char* prefix;
    VarnRewardToken::Kind kind;
    int shopKind;
    const char* image;
    const char* titleKey;
    const char* textPrefix;
    size_t textFrom;
    size_t textLength;
};

const KindRule kKindRules[] = {
    {"a_", VarnRewardToken::Kind::kAvatar, VarnWorkingDB::kShopAvatar, "vs_iconAvatar.png", "RWAT_avatar",
     "SEN_", 2, kToEnd},
    {kCardBackPrefix, VarnRewardToken::Kind::kCardBack, VarnWorkingDB::kShopCardBack, "vs_iconCard.png",
     "RWAT_cardback", "SEN_c", 1, kToEnd},
    {"item_", VarnRewardToken::Kind::kBooster, VarnWorkingDB::kShopBooster, "vs_iconBooster.png",
     "RWAT_item_booster", "SEN_", 0, kToEnd},
    {VarnRewardToken::kCreditsPrefix, VarnRewardToken::Kind::kCredits, 0, "", "", "", 0, 0},
    {"Campaign", VarnRewardToken::Kind::kCampaign, VarnWorkingDB::kShopCampaign, "vs_iconCard.png",
     "RWAT_campaign", "SEN_campaign", 8, kFactionCodeLength},
    {"", VarnRewardToken::Kind::kCard, VarnWorkingDB::kShopCard, "vs_iconCard.png", "RWAT_card", "CFN_", 0,
     kToEnd},
};

const KindRule& ruleFor(std::string_view token) {
    for (const KindRule& rule : kKindRules) {
        if (token.starts_with(rule.prefix)) return rule;
    }
    return kKindRules[std::size(kKindRules) - 1];
}

// An optional sign, then decimal digits up to the first other character. No digits, or a number
// outside the credits' range, is no amount at all: granting it must neither wrap nor guess.
int creditsAmount(std::string_view text, const std::string& token) {
    size_t at = 0;
    bool negative = false;
    if (at < text.size() && (text[at] == '+' || text[at] == '-')) negative = text[at++] == '-';
    const size_t firstDigit = at;
    int64_t value = 0;
    constexpr int64_t kLimit = static_cast<int64_t>(std::numeric_limits<int>::max()) + 1;
    for (; at < text.size() && text[at] >= '0' && text[at] <= '9'; ++at) {
        value = value * 10 + (text[at] - '0');
        if (value > kLimit) break;
    }
    if (at == firstDigit) {
        engine::log("reward token without an amount: %s", token.c_str());
        return 0;
    }
    if (negative) value = -value;
    if (value > std::numeric_limits<int>::max() || value < std::numeric_limits<int>::min()) {
        engine::log("reward token amount out of range: %s", token.c_str());
        return 0;
    }
    return static_cast<int>(value);
}

}  // namespace

VarnRewardToken::VarnRewardToken(std::string token) : m_token(std::move(token)) {
    if (m_token.empty()) return;
    const KindRule& rule = ruleFor(m_token);
    m_kind = rule.kind;
    m_shopKind = rule.shopKind;
    if (m_kind == Kind::kCredits) {
        m_credits =
            creditsAmount(std::string_view(m_token).substr(std::string_view(kCreditsPrefix).size()), m_token);
        return;
    }
    const std::string part = m_token.substr(std::min(rule.textFrom, m_token.size()), rule.textLength);
    if (m_kind == Kind::kCampaign) {
        m_fraction = part;
        m_cardBack = kCardBackPrefix + part;
    }
    m_image = rule.image;
    m_titleKey = rule.titleKey;
    m_textKey = rule.textPrefix + part;
}

VarnRewardToken::Row VarnRewardToken::getRow() const {
    if (!hasRow()) return {};
    return {m_image, VarnLocalized::getString(m_titleKey), VarnLocalized::getString(m_textKey), kRowColour};
}

VarnRewardToken::ShopRecord VarnRewardToken::getShopRecord() const {
    // A campaign is held under its list name, so the shop and the campaign list see it as owned.
    const std::string name = m_kind == Kind::kCampaign ? VarnWorkingDB::campaignName(m_fraction) : m_token;
    return {name, m_shopKind, m_cardBack, m_fraction};
}

bool VarnRewardToken::grant() const {
    if (!hasRow()) return false;
    const ShopRecord record = getShopRecord();
    return std::make_unique<VarnWorkingDB>()->saveBuyElementInShop(record.name, record.type, record.cardBack,
                                                                   record.fraction);
}
