// One reward as the game hands it out: a plain string whose prefix names what it grants ("a_" an
// avatar, "Cardback_" a card back, "item_" a booster pack, "credit_" credits, "Campaign" + faction
// code a campaign, anything else a card of the catalogue). Decoding never fails; it gives the row the
// reward panels show and the shop record the data store keeps. The mission rewards, the codes screen
// and the draft prizes all grant through it. A plain value; it owns only its strings.
#pragma once

#include <string>

#include "engine/base/Types.h"

class VarnRewardToken {
public:
    enum class Kind { kNone, kAvatar, kCardBack, kBooster, kCredits, kCampaign, kCard };

    // One row of the reward display, texts already localised.
    struct Row {
        std::string image;
        std::string title;
        std::string text;
        engine::Color3B colour;
    };

    static constexpr const char* kDefaultCardBack = "Cardback_UEF";
    static constexpr const char* kDefaultFraction = "UEF";
    static constexpr const char* kCreditsPrefix = "credit_";

    explicit VarnRewardToken(std::string token);

    const std::string& getToken() const { return m_token; }
    Kind getKind() const { return m_kind; }
    // The data store's shop-record kind; 0 for credits and for an empty token.
    int getShopKind() const { return m_shopKind; }
    const std::string& getCardBack() const { return m_cardBack; }
    const std::string& getFraction() const { return m_fraction; }
    // The amount of a credits token; 0 for any other token and for an amount that cannot be read.
    int getCredits() const { return m_credits; }

    // Credits and the empty token have no row of their own.
    bool hasRow() const { return m_shopKind != 0; }
    // The display row; an empty row when the token has none.
    Row getRow() const;

    // What the data store records for the reward (a shop record); type 0 records nothing.
    struct ShopRecord {
        std::string name;
        int type = 0;
        std::string cardBack;
        std::string fraction;
    };
    ShopRecord getShopRecord() const;

    // Records the reward in the data store. Credits are the caller's to add with its own credits, so
    // a credits token (like the empty one) writes nothing. False when nothing was granted: an empty
    // or credits token, an item already owned, an unknown booster, or a store failure (logged).
    bool grant() const;

private:
    std::string m_token;
    Kind m_kind = Kind::kNone;
    int m_shopKind = 0;
    std::string m_cardBack = kDefaultCardBack;
    std::string m_fraction = kDefaultFraction;
    int m_credits = 0;
    std::string m_image;
    std::string m_titleKey;
    std::string m_textKey;
};
