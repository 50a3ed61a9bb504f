/*
 * Grants elements to the player, sells them for credits and lists what the shop can still offer. A
 * table of rules gives each element type its statements and the sealed set they change. A purchase
 * checks the credits, grants through grantElement and then takes the price, all in one
 * VarnSealedChange, so element and payment are committed together. Battle rewards use grantElement
 * without a price, while _grantElement leaves the seals to its caller.
 */
#include <array>
#include <string_view>

#include "data/VarnLineList.h"
#include "engine/platform/Log.h"
#include "store/VarnDBConnection.h"
#include "store/VarnDBMessages.h"
#include "store/VarnRecordSql.h"
#include "store/VarnRecordSteps.h"
#include "store/VarnSealedChange.h"
#include "store/VarnWorkingDB.h"

namespace {

using namespace varn_records;
using varn_db::kInsertFailed;
using varn_db::kUpdateFailed;

// What granting an element runs: the sealed set it changes (0 for none), an optional first
// statement, and the statement whose changed rows say whether anything was granted. Statements
// take ?1 name; with campaignValues also ?2 card back, ?3 faction code and ?4 faction tag.
struct GrantRule {
    int type;
    int set;
    // Decides whether runGrantStatement binds four values or only the name, so it has to agree
    // with the placeholders in the rule's SQL.
    bool campaignValues;
    const char* prepare;
    const char* grant;
};

// A booster must already have its row, or the update changes nothing and nothing is granted. A
// card gets a row with count 0 first, so its first copy ends at 1. Owned card backs and avatars
// insert no row, and so count as not granted. The min keeps counts within a 32-bit int; without it
// a count at 2147483647 would grow past what integer reads can hold.
constexpr std::array<GrantRule, 5> kGrantRules = {{
    {VarnWorkingDB::kShopBooster, kBoostersSet, false, nullptr,
     "UPDATE ShopBoosters SET BoosterCount = min(BoosterCount + 1, 2147483647) where BoosterName = ?1"},
    {VarnWorkingDB::kShopCardBack, 0, false, nullptr,
     "insert into ReservBack (BackName, Available) select ?1, 1 "
     "where not exists (select 1 from ReservBack where BackName = ?1)"},
    {VarnWorkingDB::kShopAvatar, 0, false, nullptr,
     "insert into PlayerAvatars (AvatarName) select ?1 "
     "where not exists (select 1 from PlayerAvatars where AvatarName = ?1)"},
    {VarnWorkingDB::kShopCampaign, 0, true, nullptr,
     "INSERT OR IGNORE INTO Campaigns (CampaignName, CardBackName, Fraction, FractionTag) values(?1, ?2, ?3, "
     "?4)"},
    {VarnWorkingDB::kShopCard, kCollectionSet, false,
     "INSERT OR IGNORE INTO ReservCards (CardName, CardCount) values(?1, 0)",
     "UPDATE ReservCards SET CardCount = min(CardCount + 1, 2147483647) where CardName = ?1"},
}};

// Faction codes in tag order; any other code is tag 0.
constexpr std::array<std::string_view, 6> kFactionCodes = {"UEF", "BAE", "KHT", "NEU", "ISD", "DNA"};

// The position in the list is the tag: "KHT" gives 2. An unknown or empty code gives 0, the same
// as "UEF".
int factionTag(std::string_view code) {
    for (size_t tag = 0; tag < kFactionCodes.size(); ++tag) {
        if (kFactionCodes[tag] == code) return static_cast<int>(tag);
    }
    return 0;
}

const GrantRule* grantRule(int type) {
    for (const auto& rule : kGrantRules) {
        if (rule.type == type) return &rule;
    }
    return nullptr;
}

// The rule of an element that may be granted at the price; null (logged) otherwise.
const GrantRule* acceptedRule(int type, const std::string& name, int price) {
    const GrantRule* rule = grantRule(type);
    if (!rule) {
        engine::log("saveBuyElementInShop: unknown element type %d", type);
        return nullptr;
    }
    // A price of 0 is accepted, since grantElement passes 0 for grants that cost nothing. Its
    // refusals are therefore logged under the shop's name too.
    if (name.empty() || price < 0) {
        engine::log("saveBuyElementInShop: refused an empty name or a negative price");
        return nullptr;
    }
    return rule;
}

struct ShopList {
    enumVarnCryptoPathTag tag;
    int type;
};

// The order of the shop's offers.
constexpr std::array<ShopList, 4> kShopLists = {{
    {kCryptoPathListCampaign, VarnWorkingDB::kShopCampaign},
    {kCryptoPathListBoosters, VarnWorkingDB::kShopBooster},
    {kCryptoPathListCardBack, VarnWorkingDB::kShopCardBack},
    {kCryptoPathListAvatars, VarnWorkingDB::kShopAvatar},
}};

bool runGrantStatement(VarnDBConnection& db, const GrantRule& rule, const char* sql, const std::string& name,
                       const std::string& cardBack, const std::string& fraction) {
    // The placeholders are numbered, so a rule that uses ?1 twice still takes the name once.
    if (!rule.campaignValues) return db.run(sql, {name});
    return db.run(sql, {name, cardBack, fraction, static_cast<long long>(factionTag(fraction))});
}

// Whether the stored credits, already checked against their seal, cover the price.
bool canPay(VarnDBConnection& db, int price) {
    auto credits = db.query("select Credits from PlayerSetting where Id = 1");
    if (!credits.ok || credits.empty()) {
        engine::logLine(kUpdateFailed);
        return false;
    }
    // An exact match is enough: 100 credits pay a price of 100 and leave 0.
    if (credits.integer(0, 0) >= price) return true;
    engine::log("saveBuyElementInShop: not enough credits");
    return false;
}

bool pay(VarnSealedChange& change, int price) {
    // The subtraction has no lower limit of its own, so canPay must have passed in the same
    // transaction. The seal follows at once because Credits is part of the sealed set.
    if (change.db().run(VarnDBConnection::format(
            "UPDATE PlayerSetting SET Credits = Credits - %d where Id = 1", price)) &&
        change.seal(kCreditsSet)) {
        return true;
    }
    engine::logLine(kUpdateFailed);
    return false;
}

// The rows of one grant, on a connection whose seals the caller checks and seals.
bool grantRows(VarnDBConnection& db, const GrantRule& rule, const std::string& name,
               const std::string& cardBack, const std::string& fraction, bool& granted) {
    granted = false;
    if ((rule.prepare && !runGrantStatement(db, rule, rule.prepare, name, cardBack, fraction)) ||
        !runGrantStatement(db, rule, rule.grant, name, cardBack, fraction)) {
        engine::logLine(kInsertFailed);
        return false;
    }
    // Read straight after the grant statement, so it counts that statement's rows and not the
    // empty row that prepare may have added.
    granted = db.changes() > 0;
    return true;
}

}  // namespace

int VarnWorkingDB::_grantSet(int type) {
    const GrantRule* rule = grantRule(type);
    // The 0 covers both an unknown type and a type that changes no sealed set.
    return rule ? rule->set : 0;
}

bool VarnWorkingDB::_grantElement(VarnDBConnection& db, const std::string& name, int type,
                                  const std::string& cardBack, const std::string& fraction, bool& granted) {
    granted = false;
    const GrantRule* rule = grantRule(type);
    if (!rule) {
        engine::log("grant: unknown element type %d", type);
        return false;
    }
    // Neither the name nor any seal is checked here; the caller has to check and seal the set that
    // _grantSet gives for the type.
    return grantRows(db, *rule, name, cardBack, fraction, granted);
}

bool varn_records::grantElement(VarnSealedChange& change, const std::string& name, int type,
                                const std::string& cardBack, const std::string& fraction, bool& granted) {
    granted = false;
    const GrantRule* rule = acceptedRule(type, name, 0);
    if (!rule) return false;
    bool broken = false;
    // A broken set does not stop the grant: broken is not looked at, and the element is added to
    // the set as the check left it.
    if (rule->set != 0 && !change.check(rule->set, broken)) return false;
    if (!grantRows(change.db(), *rule, name, cardBack, fraction, granted)) return false;
    // The set is sealed again even when nothing was granted, because the check or the prepare
    // statement may have changed its rows.
    return rule->set == 0 || change.seal(rule->set);
}

bool VarnWorkingDB::saveBuyElementInShop(const std::string& name, int type, const std::string& cardBack,
                                         const std::string& fraction, int price) {
    // Refused before a change is begun, so a bad request does not touch the file.
    if (!acceptedRule(type, name, price)) return false;
    VarnSealedChange change;
    if (!change.begun()) return false;
    // A free element skips the credits and their seal altogether.
    if (price > 0) {
        bool broken = false;
        if (!change.check(kCreditsSet, broken)) return false;
        // Credits that do not match their seal buy nothing; the reset is kept and reported.
        if (broken) {
            change.commit();
            return false;
        }
        if (!canPay(change.db(), price)) return false;
    }
    bool granted = false;
    if (!grantElement(change, name, type, cardBack, fraction, granted)) return false;
    // The price is taken only for something really granted. Buying an owned card back for 100
    // grants nothing, costs nothing and returns false. If the payment fails, the method leaves
    // before the commit, so the element is not kept either.
    if (granted && price > 0 && !pay(change, price)) return false;
    if (!change.commit()) return false;
    return granted;
}

int VarnWorkingDB::loadDeckElementsForShop(std::vector<std::string>& names, std::vector<int>& types) {
    std::vector<std::string> offers;
    std::vector<int> offerTypes;
    // offers and offerTypes grow side by side, so index i means the same element in both; each
    // later change has to be made to both.
    for (const auto& list : kShopLists) {
        for (auto& line : VarnLineList::readTag(list.tag)) {
            offers.push_back(std::move(line));
            offerTypes.push_back(list.type);
        }
    }
    VarnDBConnection db;
    if (!_open(db)) return 0;
    auto owned = db.query("select ElementName from GetElemensShopBuy");
    const int column = owned.ok ? owned.column("ElementName") : -1;
    if (column < 0) return 0;
    for (size_t row = 0; row < owned.size(); ++row) {
        for (size_t i = 0; i < offers.size(); ++i) {
            // One owned name removes one offer, the first that matches, together with its type:
            // with A, B and C on offer and B owned, A and C remain. The break ends the search once
            // the erase has shifted the later indexes.
            if (offers[i] == owned.text(row, column)) {
                offers.erase(offers.begin() + static_cast<long>(i));
                offerTypes.erase(offerTypes.begin() + static_cast<long>(i));
                break;
            }
        }
    }
    // The caller's lists are touched only once the owned elements have been read, so a failure
    // leaves them as they were. The return value counts the offers added by this call, not the
    // lists' full length.
    names.insert(names.end(), offers.begin(), offers.end());
    types.insert(types.end(), offerTypes.begin(), offerTypes.end());
    return static_cast<int>(offers.size());
}
