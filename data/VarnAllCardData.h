// The shared card catalogue: one record per identifier of the card list, loaded once at start-up and
// read by everything that shows or plays cards, plus the random draws of boosters, draft choices and
// single reward cards. The catalogue owns its records; results of lookups and draws point into it,
// and callers copy a record before changing it.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/VarnCardData.h"

class VarnAllCardData {
public:
    // Where the card identifiers come from. The data store registers itself at launch; until then
    // the catalogue reads the card list file directly.
    using CardListSource = std::function<std::vector<std::string>()>;
    static void setCardListSource(CardListSource source);

    static VarnAllCardData* sharedAllCardData();
    static void purge();

    virtual ~VarnAllCardData();

    void loadAllData();
    // The last record named so, or null.
    VarnCardData* getCardData(const std::string& name) const;
    // Appends one line per bad card file; an empty catalogue replaces the text by its own line.
    void getErrorCard(std::string& text) const;

    // Booster contents: random cards of the faction (any when empty) under per-rarity quotas; a card
    // may come more than once.
    void getCardDataUnderTerms(std::vector<VarnCardData*>& result, const std::string& faction, int platinum,
                               int gold, int silver, int bronze) const;
    // Draft choices: the same, but only of cardType (0 actions, 1 units, larger any), and distinct from
    // each other and from what the result held before.
    void getCardDataUnderTermsType(std::vector<VarnCardData*>& result, const std::string& faction,
                                   int platinum, int gold, int silver, int bronze, int cardType) const;
    // One random drawable card of the rarity, or null.
    VarnCardData* getCardDataByParamTag(int rarity) const;

private:
    VarnAllCardData();
    void _draw(std::vector<VarnCardData*>& result, const std::string& faction, const int (&quotas)[4],
               int cardType, bool distinct) const;

    std::vector<std::unique_ptr<VarnCardData>> m_cards;  // in card-list order
};
