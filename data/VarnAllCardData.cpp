/*
 * Holds the card records behind one shared instance and draws random cards from them. The first
 * call of sharedAllCardData() builds an empty catalogue; loadAllData() then fills it from the
 * registered source or the list file. Lookups and draws hand out raw pointers into the records,
 * which purge() invalidates. Both quota draws end in _draw(), which filters the records, caps the
 * quotas and then picks at random until they are used up.
 */
#include "data/VarnAllCardData.h"

#include <algorithm>

#include "data/VarnLineList.h"
#include "engine/platform/Log.h"
#include "engine/platform/Random.h"

namespace {

constexpr int kRarityCount = 4;  // bronze, silver, gold, platinum
constexpr int kAnyCardType = 2;  // card types above 1 filter nothing
constexpr const char* kEmptyCardsData = "empty cards data\r\n";

// A local static is built on first use, so the instance does not depend on the order in which
// files are initialised; the same holds for the source below.
std::unique_ptr<VarnAllCardData>& instance() {
    static std::unique_ptr<VarnAllCardData> catalogue;
    return catalogue;
}

VarnAllCardData::CardListSource& cardListSource() {
    static VarnAllCardData::CardListSource source;
    return source;
}

// A card with a deck limit of 0 is never drawn. The range check also protects the quota arrays,
// which are indexed by rarity, so it must come before any such access.
bool isDrawable(const VarnCardData& card) {
    return card.getMaxInDeck() != 0 && card.getRarityInt() >= 0 && card.getRarityInt() < kRarityCount;
}

}  // namespace

VarnAllCardData::VarnAllCardData() { engine::log("VarnAllCardData()"); }

// Removes the records from last to first, an order the vector's own destructor does not promise.
VarnAllCardData::~VarnAllCardData() {
    while (!m_cards.empty()) m_cards.pop_back();
    engine::log("~VarnAllCardData()");
}

// Takes effect at the next loadAllData(); records already loaded stay. An empty function brings
// back reading the list file.
void VarnAllCardData::setCardListSource(CardListSource source) { cardListSource() = std::move(source); }

VarnAllCardData* VarnAllCardData::sharedAllCardData() {
    // The constructor is private, so make_unique could not call it.
    if (!instance()) instance().reset(new VarnAllCardData());
    return instance().get();
}

void VarnAllCardData::purge() { instance().reset(); }

// Appends to what is there: a second call without purge() would enter every card twice.
void VarnAllCardData::loadAllData() {
    const std::vector<std::string> names =
        cardListSource() ? cardListSource()() : VarnLineList::readTag(kCryptoPathListCard);
    m_cards.reserve(m_cards.size() + names.size());
    for (const std::string& name : names) {
        m_cards.push_back(std::make_unique<VarnCardData>());
        m_cards.back()->setName(name);
    }
}

VarnCardData* VarnAllCardData::getCardData(const std::string& name) const {
    // Walking backwards lets the later of two records with the same name win.
    for (auto it = m_cards.rbegin(); it != m_cards.rend(); ++it) {
        if ((*it)->isCardCompare(name)) return it->get();
    }
    return nullptr;
}

void VarnAllCardData::getErrorCard(std::string& text) const {
    if (m_cards.empty()) {
        text = kEmptyCardsData;
        return;
    }
    for (const auto& card : m_cards) {
        if (!card->isErrorKey()) continue;
        text += card->getName();
        text += ".json - ";
        text += card->getErrorKey();
        text += "\r\n";
    }
}

void VarnAllCardData::getCardDataUnderTerms(std::vector<VarnCardData*>& result, const std::string& faction,
                                            int platinum, int gold, int silver, int bronze) const {
    // The parameters run from platinum down, but the array runs from bronze up because
    // getRarityInt() indexes it.
    const int quotas[kRarityCount] = {bronze, silver, gold, platinum};
    _draw(result, faction, quotas, kAnyCardType, false);
}

void VarnAllCardData::getCardDataUnderTermsType(std::vector<VarnCardData*>& result,
                                                const std::string& faction, int platinum, int gold,
                                                int silver, int bronze, int cardType) const {
    const int quotas[kRarityCount] = {bronze, silver, gold, platinum};
    _draw(result, faction, quotas, cardType, true);
}

void VarnAllCardData::_draw(std::vector<VarnCardData*>& result, const std::string& faction,
                            const int (&wanted)[kRarityCount], int cardType, bool distinct) const {
    if (std::all_of(std::begin(wanted), std::end(wanted), [](int quota) { return quota == 0; })) return;

    std::vector<VarnCardData*> candidates;
    for (const auto& card : m_cards) {
        if (!faction.empty() && faction != card->getCardFraction()) continue;
        if (cardType <= 1 && card->getCardType() != cardType) continue;
        candidates.push_back(card.get());
    }
    auto inResult = [&result](const VarnCardData* card) {
        // Compares addresses, so two records with the same name count as different cards.
        return std::find(result.begin(), result.end(), card) != result.end();
    };

    // Quotas are capped by the cards that can actually come out, so the draw always ends.
    int quotas[kRarityCount] = {};
    int available[kRarityCount] = {};
    for (const VarnCardData* card : candidates) {
        // For distinct draws, cards already in the result are not counted as available, since the
        // loop below would reject them forever.
        if (isDrawable(*card) && !(distinct && inResult(card))) ++available[card->getRarityInt()];
    }
    // Wanting {3, 1, 0, 0} with {2, 5, 0, 1} available gives {2, 1, 0, 0}, and negative quotas
    // become 0. The cap also holds where repeats are allowed: those two bronze picks may be the
    // same card.
    for (int r = 0; r < kRarityCount; ++r) quotas[r] = std::clamp(wanted[r], 0, available[r]);

    auto remaining = [&quotas] {
        return std::any_of(std::begin(quotas), std::end(quotas), [](int q) { return q > 0; });
    };
    while (remaining()) {
        // Picks among all candidates and tries again after a miss. With no candidates every quota
        // was capped to 0, so the loop is not entered and the modulo never divides by zero.
        VarnCardData* card = candidates[static_cast<size_t>(engine::Random::next()) % candidates.size()];
        if (distinct && inResult(card)) continue;
        if (!isDrawable(*card) || quotas[card->getRarityInt()] == 0) continue;
        result.push_back(card);
        // In a distinct draw the quota and the unused cards of that rarity shrink together, so a
        // quota above 0 still has a card to find.
        --quotas[card->getRarityInt()];
    }
    engine::log("end");
}

VarnCardData* VarnAllCardData::getCardDataByParamTag(int rarity) const {
    std::vector<VarnCardData*> candidates;
    for (const auto& card : m_cards) {
        if (card->getMaxInDeck() != 0 && card->getRarityInt() == rarity) candidates.push_back(card.get());
    }
    // Without this check the modulo below would divide by zero.
    if (candidates.empty()) return nullptr;
    return candidates[static_cast<size_t>(engine::Random::next()) % candidates.size()];
}
