/*
 * Turns condition lines into shuffled offers and stored rows into a deck and a pending offer, with
 * no state kept between calls. A fresh offer runs from splitConditionLines through parseCondition
 * to drawOffer, which shuffles before it returns. A stored offer runs from splitStoredRows to
 * storedOffer and keeps its order, so a resumed draft shows the same table.
 */
#include "collection/VarnDraftOffer.h"

#include <algorithm>
#include <array>

#include "data/VarnAllCardData.h"
#include "data/VarnCardData.h"
#include "engine/platform/Random.h"

namespace varn_draft {

namespace {

constexpr size_t kConditionBytes = 3;
// Index kTopRarity + 1 is always 0: it only feeds the shift of the quotas one rarity down.
using Quotas = std::array<int, kTopRarity + 2>;
constexpr int kQuotaPerRarity = kOfferSize;

bool isDigit(char c) { return c >= '0' && c <= '9'; }

bool anyQuota(const Quotas& quotas) {
    return std::any_of(quotas.begin(), quotas.end(), [](int quota) { return quota > 0; });
}

}  // namespace

std::vector<std::string> splitConditionLines(std::string_view text) {
    std::vector<std::string> lines;
    size_t start = 0;
    for (size_t end = text.find('\n'); end != std::string_view::npos; end = text.find('\n', start)) {
        lines.emplace_back(text.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

std::optional<Condition> parseCondition(std::string_view line) {
    // The length test must come first, since the digit test reads three bytes unconditionally.
    // Anything after them, such as a '\r', is ignored.
    if (line.size() < kConditionBytes || !std::all_of(line.begin(), line.begin() + kConditionBytes, isDigit))
        return std::nullopt;
    Condition condition;
    condition.lowest = std::min(line[0] - '0', kTopRarity);
    // For "952" both rarities are cut to 3; for "201" the highest is raised from 0 to 2, so the
    // range is never empty.
    condition.highest = std::max(std::min(line[1] - '0', kTopRarity), condition.lowest);
    condition.cardType = line[2] - '0';
    return condition;
}

// Integer division: 8 copies and 4 offered cards make 9 used lines, while 3 offered cards add
// none.
int usedLines(int deckCopies, int pendingOffers) { return deckCopies + pendingOffers / kOfferSize; }

std::string pickCounter(int deckCopies, int total) {
    return std::to_string(std::min(deckCopies + 1, total)) + "/" + std::to_string(total);
}

int copiesOf(const CardRows& rows) {
    int copies = 0;
    for (const auto& row : rows) copies += row.second;
    return copies;
}

StoredDraft splitStoredRows(const CardRows& rows) {
    StoredDraft stored;
    for (const auto& [name, count] : rows) {
        if (std::string_view(name).substr(0, kOfferRowPrefix.size()) == kOfferRowPrefix)
            stored.offer.emplace_back(name.substr(kOfferRowPrefix.size()));
        else
            stored.deck.emplace_back(name, count);
    }
    return stored;
}

std::string offerRowName(const std::string& card) { return std::string(kOfferRowPrefix) + card; }

std::vector<VarnCardData*> drawOffer(const VarnAllCardData& catalogue, const Condition& condition) {
    Quotas quotas{};
    for (int rarity = condition.lowest; rarity <= condition.highest; ++rarity)
        quotas[rarity] = kQuotaPerRarity;
    std::vector<VarnCardData*> offer;
    while (static_cast<int>(offer.size()) < kOfferSize && anyQuota(quotas)) {
        catalogue.getCardDataUnderTermsType(offer, "", quotas[3], quotas[2], quotas[1], quotas[0],
                                            condition.cardType);
        // Ascending order reads each quota before it is overwritten. Rarities 2 to 3 start as
        // 0,0,4,4 and become 0,4,4,0, then 4,4,0,0, then 4,0,0,0, then all zero, so the loop ends
        // after four passes at the latest.
        for (int rarity = 0; rarity <= kTopRarity; ++rarity) quotas[rarity] = quotas[rarity + 1];
    }
    // The offer can exceed four cards, as each rarity has its own quota. The scene places only the
    // first four, so this shuffle also decides which cards are seen.
    shuffleOffer(offer);
    return offer;
}

void shuffleOffer(std::vector<VarnCardData*>& offer) {
    for (int i = static_cast<int>(offer.size()) - 1; i > 0; --i)
        std::swap(offer[static_cast<size_t>(i)], offer[static_cast<size_t>(engine::Random::range(0, i))]);
}

std::vector<VarnCardData*> storedOffer(const VarnAllCardData& catalogue,
                                       const std::vector<std::string>& names) {
    std::vector<VarnCardData*> offer;
    for (const std::string& name : names)
        if (VarnCardData* card = catalogue.getCardData(name)) offer.push_back(card);
    return offer;
}

}  // namespace varn_draft
