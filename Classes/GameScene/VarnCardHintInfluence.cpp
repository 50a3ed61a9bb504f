#include <string>
#include <string_view>

#include "Classes/GameScene/VarnCard.h"
#include "Classes/GameScene/VarnCardHint.h"
#include "Classes/GameScene/VarnStatistics.h"
#include "data/VarnCardData.h"
#include "engine/base/Array.h"
#include "engine/platform/Log.h"

namespace {

constexpr const char* kSeparator = ", ";

// The battle's card node that is `node`, found by address alone: a gain list may still name a card
// that has left the battle, and such a pointer must not be followed.
VarnCard* battleCard(const engine::Array* cards, const engine::Node* node) {
    if (!cards || !node) return nullptr;
    for (engine::Ref* object : *cards) {
        auto* card = dynamic_cast<VarnCard*>(object);
        if (card && card == node) return card;
    }
    return nullptr;
}

// Appends the name while the list has room; once one does not fit, the list is full.
void append(std::string& list, bool& full, const char* name) {
    if (!full && list.size() + std::string_view(name).size() + 2 > VarnCardHint::kInfluenceBytes) full = true;
    if (full) {
        engine::log("VarnCardHint: no room for influence \"%s\", left out", name);
        return;
    }
    list += name;
    list += kSeparator;
}

}  // namespace

std::string VarnCardHint::_getInfluenceList() const {
    std::string list;
    if (!m_card) return list;
    const VarnStatistics* statistics = m_card->getStatistics();
    const engine::Array* cards = statistics ? statistics->getArrayCards() : nullptr;
    bool full = false;
    if (cards) {
        for (engine::Ref* object : *cards) {
            auto* card = dynamic_cast<VarnCard*>(object);
            if (!card || !card->getCardData()->isAuraActCardArray(m_card)) continue;
            const char* name = card->getCardData()->getCardName();
            engine::log("aura %s", name);
            append(list, full, name);
        }
    }
    for (int i = 0; i < m_cardData->getGainCardArrayCount(); ++i) {
        VarnCard* card = battleCard(cards, m_cardData->getGainCardArray(i));
        if (!card) {
            engine::log("VarnCardHint: gain card %d of \"%s\" is not in the battle, left out", i,
                        m_cardData->getName());
            continue;
        }
        const char* name = card->getCardData()->getCardName();
        engine::log("gain %s", name);
        append(list, full, name);
    }
    return list;
}
