// What aura and gain share: after a change a card shows its new value, and both keep lists of
// linked cards in the source's record that they examine the same way. A list belongs to the source
// (the aura card, the gain's owner); the walks only follow a node while it is one of the battle's
// cards.
#pragma once

#include "Classes/GameScene/VarnAbilityConditions.h"
#include "Classes/GameScene/VarnCard.h"
#include "Classes/GameScene/VarnSortInfo.h"
#include "Classes/GameScene/VarnStatistics.h"
#include "data/VarnCardData.h"

namespace engine {
class Array;
class Node;
}  // namespace engine

// What a card shows after its record changed.
enum class enumVarnShownValue { Nothing, Attack, Initiative, CommandPoints, Icons };

struct VarnAbilityLinks {
    static void showValue(VarnCard* card, enumVarnShownValue shown);

    // One ability's list in a source's record.
    bool (VarnCardData::*present)() const;
    int (VarnCardData::*count)() const;
    engine::Node* (VarnCardData::*at)(int) const;
    void (VarnCardData::*remove)(engine::Node*);

    // A card came into a new area: it is tested against every source, and as a source against
    // every card; check(candidate, source) brings one pair in step.
    template <typename Check>
    void checkNewArea(const engine::Array* cards, VarnCard* card, Check check) const {
        const auto all = VarnAbilityConditions::getCards(cards);
        if ((card->getCardData()->*present)())
            for (VarnCard* other : all) check(other, card);
        for (VarnCard* source : all)
            if ((source->getCardData()->*present)()) check(card, source);
    }

    // Each linked card of the source again, from the last to the first, then the source's
    // neighbours. A node that has left play is taken off the list and handed to gone.
    template <typename Check, typename Gone>
    void checkExistingLinks(const engine::Array* cards, const VarnStatistics* statistics, VarnCard* source,
                            Check check, Gone gone) const {
        VarnCardData& record = *source->getCardData();
        for (int i = (record.*count)() - 1; i >= 0; --i) {
            engine::Node* node = (record.*at)(i);
            if (VarnCard* card = VarnAbilityConditions::getCardInPlay(cards, node)) {
                check(card, source);
            } else {
                (record.*remove)(node);
                gone();
            }
        }
        if (!statistics) return;
        const VarnSortInfo* board = statistics->getSortInfo();
        check(dynamic_cast<VarnCard*>(board->getCardLeftAtCardInArea(source)), source);
        check(dynamic_cast<VarnCard*>(board->getCardRightAtCardInArea(source)), source);
    }

    // Every link of the source ends, the last first; end(card) undoes one (null for a card that
    // has left play).
    template <typename End>
    void removeAll(const engine::Array* cards, VarnCard* source, End end) const {
        VarnCardData& record = *source->getCardData();
        for (int i = (record.*count)() - 1; i >= 0; --i) {
            engine::Node* node = (record.*at)(i);
            (record.*remove)(node);
            end(VarnAbilityConditions::getCardInPlay(cards, node));
        }
    }
};
