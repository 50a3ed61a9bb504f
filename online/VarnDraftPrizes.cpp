/*
 * Turns the wins and lives of a finished run into a row number, reads the table of prize rows and
 * books the chosen row in the data store. A caller passes the number from rowFor as index into the
 * table from load and hands that row to endRun. Until then a card prize is only a rarity; endRun
 * draws the actual card, so the same row can give different cards. Nothing is kept here between
 * calls.
 */
#include "online/VarnDraftPrizes.h"

#include <algorithm>
#include <cmath>

#include "data/VarnAllCardData.h"
#include "data/VarnCardData.h"
#include "data/VarnCryptoPath.h"
#include "data/VarnWorkingCrypto.h"
#include "engine/network/JsonReader.h"
#include "engine/platform/Log.h"
#include "store/VarnWorkingDB.h"

namespace {

constexpr int kTopRarity = 3;

// The members of a row in the order its prizes come: the row number first, then what it holds.
bool readPrize(const engine::JsonMember& member, VarnDraftPrize& prize) {
    if (member.name == "Booster" && member.isString() && !member.text.empty()) {
        prize = {VarnDraftPrize::Kind::kBooster, member.text, 0};
        return true;
    }
    // Fractions such as 2.5 are refused. The clamp comes before the cast because a double outside
    // the range of int has no defined conversion: 5000000 becomes 1000000, and -7 becomes -1,
    // which both tests below turn down.
    if (!member.isNumber() || member.number != std::floor(member.number)) return false;
    const int value = static_cast<int>(std::clamp(member.number, -1.0, 1.0e6));
    if (member.name == "Credits" && value > 0) {
        prize = {VarnDraftPrize::Kind::kCredits, "", value};
        return true;
    }
    // Only the start of the name is compared, so a row can hold several card members under
    // different endings.
    if (member.name.rfind("CardRarity", 0) == 0 && value >= 0 && value <= kTopRarity) {
        prize = {VarnDraftPrize::Kind::kCard, "", value};
        return true;
    }
    return false;
}

}  // namespace

// 9 wins give row 9 whatever the lives. 15 wins give row 15 with 0 or 1 life, 16 with 2 and 17
// with 3; wins above 15 count as 15.
int VarnDraftPrizes::rowFor(int wins, int lives) {
    const int reached = std::clamp(wins, 0, kRunWins);
    if (reached < kRunWins) return reached;
    return reached + std::clamp(lives, 1, kMaxLives) - 1;
}

std::vector<VarnDraftPrizes::Row> VarnDraftPrizes::load() {
    // Sized before anything is read, so an unreadable file also yields 18 rows, all empty, and
    // callers may index without asking.
    std::vector<Row> table(kRows);
    engine::RefPtr<VarnWorkingCrypto> reader(VarnWorkingCrypto::create());
    const auto objects = engine::JsonReader::parse(reader->getFileData(kCryptoPathDraftPrizes));
    if (!objects) {
        engine::log("VarnDraftPrizes: the prize table cannot be read; no prizes");
        return table;
    }
    for (const engine::JsonObject& object : *objects) {
        int row = -1;
        Row prizes;
        for (const engine::JsonMember& member : object.members) {
            if (member.name == "Row" && member.isNumber()) {
                // The range is tested before the cast. A number outside it becomes kRows, which
                // the check after the loop rejects; -1 stands for no row number at all.
                row = member.number >= 0 && member.number < kRows ? static_cast<int>(member.number) : kRows;
                continue;
            }
            VarnDraftPrize prize;
            if (readPrize(member, prize))
                prizes.push_back(prize);
            else
                engine::log("VarnDraftPrizes: \"%s\" is no prize; left out", member.name.c_str());
        }
        if (row < 0 || row >= kRows) {
            engine::log("VarnDraftPrizes: a row without a number from 0 to %d; left out", kRows - 1);
            continue;
        }
        // If a row number occurs twice, the later object replaces the earlier one.
        table[static_cast<size_t>(row)] = std::move(prizes);
    }
    return table;
}

VarnDraftPrizes::Row VarnDraftPrizes::endRun(const Row& row) {
    // drawn and prizes grow in step, one entry each per prize, so that granted[i] below speaks for
    // drawn[i]. Whatever is added to or left out of one must be treated the same in the other.
    Row drawn;
    std::vector<VarnWorkingDB::RunPrize> prizes;
    for (const VarnDraftPrize& prize : row) {
        switch (prize.kind) {
            case VarnDraftPrize::Kind::kBooster:
                drawn.push_back(prize);
                prizes.push_back({VarnWorkingDB::kShopBooster, prize.name, 0});
                break;
            case VarnDraftPrize::Kind::kCredits:
                drawn.push_back(prize);
                prizes.push_back(VarnWorkingDB::RunPrize::ofCredits(prize.amount));
                break;
            case VarnDraftPrize::Kind::kCard: {
                const VarnCardData* card =
                    VarnAllCardData::sharedAllCardData()->getCardDataByParamTag(prize.amount);
                // The break leaves only the switch: this prize enters neither list and the rest of
                // the row is still handled.
                if (!card) {
                    engine::log("VarnDraftPrizes: no card of rarity %d to give", prize.amount);
                    break;
                }
                drawn.push_back({VarnDraftPrize::Kind::kCard, card->getName(), prize.amount});
                prizes.push_back({VarnWorkingDB::kShopCard, card->getName(), 0});
                break;
            }
        }
    }
    std::vector<bool> granted;
    // Cards are drawn before this call, so the names stored are the very ones returned for
    // display.
    if (!VarnWorkingDB().endDraftRun(prizes, granted)) {
        engine::log("VarnDraftPrizes: the run's end was not stored; it is settled on the next visit");
        return {};
    }
    Row given;
    for (size_t i = 0; i < drawn.size(); ++i) {
        if (granted[i])
            given.push_back(drawn[i]);
        else
            engine::log("VarnDraftPrizes: %s was not granted", drawn[i].name.c_str());
    }
    return given;
}
