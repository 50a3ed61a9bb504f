// The card hint window: which windows a battle card or a bare record gets, in which order and with
// which texts, the list of the cards that influence a battle card, and where the windows stand in
// the battle's layout and in the other one.
#include <functional>
#include <string>
#include <vector>

#include "Classes/GameScene/VarnCard.h"
#include "Classes/GameScene/VarnCardHint.h"
#include "Classes/GameScene/VarnGame.h"
#include "data/VarnCardData.h"
#include "data/VarnLocalized.h"
#include "engine/base/Array.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/LabelTTF.h"
#include "engine/ui/Text.h"
#include "tests/battle/PresentationTest.h"
#include "tests/support/TempDir.h"
#include "tests/support/WindowQueries.h"
#include "ui/VarnWindow.h"

namespace varn::test {
namespace {

using Corner = engine::Vec2;

// A card without any ability of its own, to give abilities to.
constexpr const char* kPlainCard = "uef_rifleman";

// Abilities in the order their windows are made, to give a plain card the first n of them.
const std::function<void(VarnCardData&)> kAbilitySetters[] = {
    [](VarnCardData& c) { c.setTypeRegeneration(1); },
    [](VarnCardData& c) { c.setTypeStealth(true); },
    [](VarnCardData& c) { c.setTypeDetector(true); },
    [](VarnCardData& c) { c.setTypeFlying(true); },
    [](VarnCardData& c) { c.setTargetFlying(true); },
    [](VarnCardData& c) { c.setTypeInvincible(true); },
    [](VarnCardData& c) { c.setTypeResistance(true); },
    [](VarnCardData& c) { c.setTypeBloodthirst(true); },
    [](VarnCardData& c) { c.setTypeCounterAttack(true); },
};

// Battle cards made through this fixture are children of the layer and members of one array, which
// is handed to statistics() so that a hint can look through the battle. The array is made by the
// first battleCard() call, so a test that adds no card sets none. Hints are children of the layer
// as well and read the array when setCardHint() runs, so the cards and their links must be in
// place before hintFor() is called.
class CardHintWindowTest : public PresentationTest {
protected:
    void TearDown() override {
        // Detached first, while the fixture still holds its reference, so that statistics() is not
        // left with a pointer to an array that the next line may destroy.
        statistics()->setArrayCards(nullptr);
        // Null when the test never asked for a battle card.
        if (cards_) cards_->release();
        PresentationTest::TearDown();
    }

    // A card of the battle: on the layer, linked, and in the battle's card array.
    VarnCard* battleCard(const char* name) {
        // The array must outlive the call that makes it, so it is retained here; the matching
        // release is in TearDown().
        if (!cards_) {
            cards_ = engine::Array::create();
            cards_->retain();
            statistics()->setArrayCards(cards_);
        }
        // The count is read before the card is added, so tags run on without gaps: the third card
        // gets kFirstPlayerCardTag + 2. When addCard() gives null the array is left as it was, the
        // next card takes the same tag and the caller receives the null.
        VarnCard* card =
            addCard(name, true, VarnGame::kFirstPlayerCardTag + static_cast<int>(cards_->count()));
        if (card) cards_->addObject(card);
        return card;
    }

    // Gives the card the first abilities of kAbilitySetters, so 2 means regeneration 1 and
    // stealth. The number must lie between 0 and 9, the length of that table, because the loop
    // does not check it.
    VarnCard* plainCardWith(int abilities) {
        VarnCard* card = battleCard(kPlainCard);
        for (int i = 0; i < abilities; ++i) kAbilitySetters[i](*card->getCardData());
        return card;
    }

    // Makes `aura` an aura card acting on `target`.
    static void auraActsOn(VarnCard* aura, VarnCard* target) {
        // The link is kept on the aura's own record and the target's record stays untouched, so an
        // aura is found by going through the battle's cards, not by asking the card it acts on.
        aura->getCardData()->setAuraPresent(1);
        aura->getCardData()->setAddAuraActCardArray(target);
    }

    // The opposite direction to auraActsOn(): here the influenced card's record holds the list.
    // Repeated calls add further entries, and their order gives the index that the hint reports in
    // its log.
    static void gainOf(VarnCard* target, engine::Node* gain) {
        target->getCardData()->setGainPresent(1);
        target->getCardData()->setAddGainCardArray(gain);
    }

    // The layer owns the hint, so the pointer returned is for looking at and must not be released
    // by the test.
    VarnCardHint* hintFor(VarnCard* card) {
        VarnCardHint* hint = VarnCardHint::create();
        layer()->addChild(hint);
        hint->setCardHint(card);
        return hint;
    }

    // Same steps as for a card, but the hint learns only the record. That selects the layout in
    // pairs, leaves getCard() null and leaves the influence window out.
    VarnCardHint* hintFor(VarnCardData* record) {
        VarnCardHint* hint = VarnCardHint::create();
        layer()->addChild(hint);
        hint->setCardHint(record);
        return hint;
    }

    // Keeps the order in which windowsOf() gives the windows, so comparing the result checks the
    // order as well as the titles.
    static std::vector<std::string> titlesOf(const VarnCardHint* hint) {
        std::vector<std::string> titles;
        for (const VarnWindow* window : windowsOf(hint)) titles.push_back(titleOf(window));
        return titles;
    }

    // The lower-left corner of a window in the hint's space.
    static Corner cornerOf(const VarnWindow* window) {
        // The bounding box is given in the parent's space with anchor and scale worked in, so the
        // corner is right wherever the window's anchor lies; the bare position would not be.
        const engine::Rect box = window->getBoundingBox();
        return {box.origin.x, box.origin.y};
    }

    void expectCorners(const VarnCardHint* hint, const std::vector<Corner>& corners) {
        const auto windows = windowsOf(hint);
        // A fatal failure leaves this helper but not the test that called it. It is needed here
        // because the loop below indexes both lists with the same i.
        ASSERT_EQ(windows.size(), corners.size());
        for (size_t i = 0; i < windows.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(windows[i]->getContentSize(), engine::Size(310, 170));
            EXPECT_FLOAT_EQ(cornerOf(windows[i]).x, corners[i].x);
            EXPECT_FLOAT_EQ(cornerOf(windows[i]).y, corners[i].y);
        }
    }

private:
    // Null until the first battleCard() call; from then on the fixture holds one reference.
    engine::Array* cards_ = nullptr;
};

TEST_F(CardHintWindowTest, CreatedEmptyAndLogged) {
    VarnCardHint* hint = VarnCardHint::create();
    ASSERT_NE(hint, nullptr);
    EXPECT_EQ(hint->getContentSize(), engine::Size(624, 1024));
    EXPECT_EQ(hint->getAnchorPoint(), engine::Vec2::ZERO);
    EXPECT_TRUE(hint->getChildren().empty());
    EXPECT_TRUE(logContains("VarnCardHint()"));
    layer()->addChild(hint);
    hint->removeFromParent();
    // A frame is run between the removal and the look at the log, so that the destructor has had
    // its chance to write its line.
    stepFrames(1);
    EXPECT_TRUE(logContains("~VarnCardHint()"));
}

TEST_F(CardHintWindowTest, BattleLayoutStandsInAColumnOfFourRows) {
    struct Case {
        const char* name;
        int abilities;
        std::vector<Corner> corners;
    };
    // Rows are 189 apart, a window of 170 and a gap of 19. For n rows from two to four the top one
    // stands at 304.5 + 94.5 * (n - 1), which gives 399, 493.5 and 588; a single row stands at 336
    // instead. A row with one window has it at x 160. From the fifth window on, the rows are
    // filled a second time from the top, and a row with two windows has them at 0 and 320.
    const Case kCases[] = {
        {"none", 0, {}},
        {"one", 1, {{160, 336}}},
        {"two", 2, {{160, 399}, {160, 210}}},
        {"three", 3, {{160, 493.5f}, {160, 304.5f}, {160, 115.5f}}},
        {"four", 4, {{160, 588}, {160, 399}, {160, 210}, {160, 21}}},
        {"five: the fifth beside the first", 5, {{0, 588}, {160, 399}, {160, 210}, {160, 21}, {320, 588}}},
        {"nine: the ninth is not shown",
         9,
         {{0, 588}, {0, 399}, {0, 210}, {0, 21}, {320, 588}, {320, 399}, {320, 210}, {320, 21}}},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        const std::string count = "arrayHint->count() = " + std::to_string(c.corners.size());
        // Counted before the hint is made and compared as a difference, so lines already in the
        // log do not matter and the hint must write its own exactly once. The number logged is
        // that of the windows shown: nine abilities give 8.
        const size_t logged = logCount(count);
        VarnCardHint* hint = hintFor(plainCardWith(c.abilities));
        expectCorners(hint, c.corners);
        EXPECT_EQ(hint->getChildrenCount(), c.corners.size());
        EXPECT_EQ(logCount(count), logged + 1);
    }
    // Counterattack, the ninth in the table's order, had no room.
    EXPECT_TRUE(
        logContains("VarnCardHint: no room for \"CHWN_counterattack\" of \"uef_rifleman\", left out"));
}

TEST_F(CardHintWindowTest, BareRecordStandsInPairsAtTheScreenEdges) {
    struct Case {
        const char* name;
        int abilities;
        std::vector<Corner> corners;
    };
    // Window i stands in row i / 2, at x 10 when i is even and at 930 when it is odd, so the last
    // of an odd number stands alone on the left. The row heights follow the number of rows as in
    // the battle layout: five windows make three rows, starting at 493.5.
    const Case kCases[] = {
        {"one", 1, {{10, 336}}},
        {"three", 3, {{10, 399}, {930, 399}, {10, 210}}},
        {"five", 5, {{10, 493.5f}, {930, 493.5f}, {10, 304.5f}, {930, 304.5f}, {10, 115.5f}}},
        {"nine: four rows of two hold eight",
         9,
         {{10, 588}, {930, 588}, {10, 399}, {930, 399}, {10, 210}, {930, 210}, {10, 21}, {930, 21}}},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        // The card exists just to supply a filled record; the overload for records is the one
        // called.
        expectCorners(hintFor(plainCardWith(c.abilities)->getCardData()), c.corners);
    }
}

TEST_F(CardHintWindowTest, WindowsFollowTheAbilityOrderWithTheirTexts) {
    VarnCard* card = battleCard(kPlainCard);
    // Set in the opposite order to the windows expected, so the test would fail if windows
    // followed the order of the setter calls.
    card->getCardData()->setTypeFlying(true);
    card->getCardData()->setTypeRegeneration(2);
    const auto windows = windowsOf(hintFor(card));
    ASSERT_EQ(windows.size(), 2u);
    EXPECT_EQ(titleOf(windows[0]), "Regeneration 2");
    EXPECT_EQ(textOf(windows[0]), "Restores 2 health at the end of every round.");
    EXPECT_EQ(iconOf(windows[0]), "icon/abil_regeneration.png");
    EXPECT_EQ(titleOf(windows[1]), "Flying");
    // This text takes no value, so it must equal the table's entry as it stands, while the
    // regeneration text above has the 2 put into it.
    EXPECT_EQ(textOf(windows[1]), VarnLocalized::getString("CHWT_flying"));
    EXPECT_EQ(iconOf(windows[1]), "icon/abil_flying.png");
}

TEST_F(CardHintWindowTest, BattleOnlyAbilitiesAndThePoisonedStateComeLast) {
    struct Case {
        const char* name;
        const char* card;
        int poisoned;
        std::vector<std::string> titles;
        std::string lastText;
        std::string lastIcon;
    };
    // Apart from the poison count, the abilities come from the cards' own records. The last case
    // tells two things apart: Poison 1 is what the card does to others, Poisoned 2 is the state it
    // is in itself.
    const Case kCases[] = {
        {"preserve",
         "bae_bulwark",
         0,
         {"Counterattack", "Preserve"},
         "Keeps its abilities when effects would take them away.",
         "icon/abil_preserve.png"},
        {"untargetable",
         "isd_phase_wraith",
         0,
         {"Flying", "Anti-air", "Untargetable"},
         "Cannot be chosen as a target.",
         "icon/abil_untargetable.png"},
        {"poisoned",
         "dna_acid_spitter",
         2,
         {"Poison 1", "Poisoned 2"},
         "Loses 2 health at the end of every round.",
         "icon/stat_poisoned.png"},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        VarnCard* card = battleCard(c.card);
        ASSERT_NE(card, nullptr);
        // Called with 0 in the first two cases, which must not produce a Poisoned window; the
        // expected titles would show it.
        card->getCardData()->setAddPoisoned(c.poisoned);
        VarnCardHint* hint = hintFor(card);
        EXPECT_EQ(titlesOf(hint), c.titles);
        const auto windows = windowsOf(hint);
        // Without this stop, back() on an empty list would be undefined behaviour.
        ASSERT_FALSE(windows.empty());
        EXPECT_EQ(textOf(windows.back()), c.lastText);
        EXPECT_EQ(iconOf(windows.back()), c.lastIcon);
    }
}

TEST_F(CardHintWindowTest, InfluenceListsAuraCardsInBattleOrderThenGainCards) {
    VarnCard* target = battleCard(kPlainCard);
    target->getCardData()->setTypeStealth(true);
    VarnCard* oracle = battleCard("isd_oracle");
    VarnCard* bystander = battleCard("bae_hive_mind");  // an aura acting elsewhere
    VarnCard* overmind = battleCard("kht_overmind");
    VarnCard* progenitor = battleCard("dna_progenitor");
    auraActsOn(oracle, target);
    // Being an aura card in the battle is not enough to be named: this one's list holds the oracle
    // and not the target, so it must appear neither in the text nor in the log.
    auraActsOn(bystander, oracle);
    auraActsOn(overmind, target);
    gainOf(target, progenitor);

    VarnCardHint* hint = hintFor(target);
    const auto windows = windowsOf(hint);
    // Three influencing cards share one window, which comes before the target's own Stealth.
    ASSERT_EQ(windows.size(), 2u);
    EXPECT_EQ(titleOf(windows[0]), "Influence");
    // A separator follows every name, the last one too, so the trailing comma and space belong to
    // the expected text.
    EXPECT_EQ(textOf(windows[0]), "Influenced by: Oracle, Overmind, Progenitor, ");
    EXPECT_EQ(iconOf(windows[0]), "icon/abil_null.png");
    EXPECT_EQ(titleOf(windows[1]), "Stealth");
    EXPECT_EQ(hint->getCard(), target);
    EXPECT_EQ(hint->getCardData(), target->getCardData());
    EXPECT_TRUE(logContains("aura Oracle"));
    EXPECT_TRUE(logContains("aura Overmind"));
    EXPECT_TRUE(logContains("gain Progenitor"));
    EXPECT_FALSE(logContains("aura Hive Mind"));
}

TEST_F(CardHintWindowTest, BareRecordListsNoInfluence) {
    VarnCard* target = battleCard(kPlainCard);
    auraActsOn(battleCard("isd_oracle"), target);
    // The oracle is in the battle and acts on this very card, yet the record alone brings no
    // influence window.
    VarnCardHint* hint = hintFor(target->getCardData());
    EXPECT_TRUE(hint->getChildren().empty());
    EXPECT_EQ(hint->getCard(), nullptr);
    // A record without abilities still reaches the layout and logs its zero, unlike a null one.
    EXPECT_TRUE(logContains("arrayHint->count() = 0"));
}

// The gain list may still name a card that has left the battle and is gone; the hint names only the
// battle's cards and never follows the stale pointer (the sanitiser would catch it).
TEST_F(CardHintWindowTest, GainCardThatLeftTheBattleIsLeftOut) {
    VarnCard* target = battleCard(kPlainCard);
    VarnCard* progenitor = battleCard("dna_progenitor");
    gainOf(target, progenitor);
    {
        // Made directly and not through battleCard(), so this card is on the layer but never in
        // the battle's card array.
        VarnCard* gone = VarnCard::create("kht_overmind", "Cardback_UEF");
        layer()->addChild(gone);
        // The second entry after the progenitor, hence index 1 in the log line, which counts from
        // 0.
        gainOf(target, gone);
        gone->removeFromParent();
        // Lets the removed card really go, so that the pointer in the gain list is stale by the
        // time the hint is built.
        stepFrames(1);
    }
    const auto windows = windowsOf(hintFor(target));
    ASSERT_EQ(windows.size(), 1u);
    EXPECT_EQ(textOf(windows[0]), "Influenced by: Progenitor, ");
    EXPECT_TRUE(logContains("VarnCardHint: gain card 1 of \"uef_rifleman\" is not in the battle, left out"));
}

TEST_F(CardHintWindowTest, InfluenceNamesPastTheTextRoomAreLeftOutWhole) {
    VarnCard* target = battleCard(kPlainCard);
    constexpr int kAuraCards = 60;
    // Sixty different cards with the same name: equal names are not merged, so each card asks for
    // its own room in the text.
    for (int i = 0; i < kAuraCards; ++i) auraActsOn(battleCard("neu_mercenary_captain"), target);
    const auto windows = windowsOf(hintFor(target));
    ASSERT_EQ(windows.size(), 1u);
    const std::string prefix = "Influenced by: ";
    const std::string text = textOf(windows[0]);
    // Searching backwards from position 0 can match only at the very start, so this checks that
    // the text begins with the prefix.
    ASSERT_EQ(text.rfind(prefix, 0), 0u);
    const std::string entry = "Mercenary Captain, ";
    // An entry is 19 bytes with its separator, and the division drops any remainder because names
    // are not cut. A room of 100 bytes, for example, would hold 5 entries, or 95 bytes. The room
    // must not hold more than 60 entries, or the unsigned subtraction below would wrap around.
    const size_t fitting = VarnCardHint::kInfluenceBytes / entry.size();
    std::string expected;
    for (size_t i = 0; i < fitting; ++i) expected += entry;
    EXPECT_EQ(text.substr(prefix.size()), expected);
    EXPECT_EQ(logCount("VarnCardHint: no room for influence \"Mercenary Captain\", left out"),
              kAuraCards - fitting);
}

TEST_F(CardHintWindowTest, NullCardOrRecordAddsNothing) {
    VarnCardHint* hint = VarnCardHint::create();
    layer()->addChild(hint);
    // The casts choose the overload; a plain nullptr would fit both and not compile.
    hint->setCardHint(static_cast<VarnCard*>(nullptr));
    hint->setCardHint(static_cast<VarnCardData*>(nullptr));
    EXPECT_TRUE(hint->getChildren().empty());
    EXPECT_EQ(logCount("VarnCardHint: no card to explain"), 2u);
    // A null stops before the layout, so not even a count of 0 is logged.
    EXPECT_FALSE(logContains("arrayHint->count()"));
}

// A translated text whose conversions do not fit what it is given is shown as it stands.
TEST_F(CardHintWindowTest, TextsThatDoNotFitTheirValueAreShownUnformatted) {
    TempDir texts;
    // The influence text receives a string, so %d does not fit it, and the regeneration text
    // receives a number, so %s does not. The regeneration name keeps a fitting %d to show that a
    // bad text does not stop the title from being formatted.
    texts.write("languagedata/Localized_en",
                R"({"strings": {"CHWT_getinfluence": "Influenced by %d", "CHWN_getinfluence": "Influence",
                    "CHWT_regeneration": "Restores %s health", "CHWN_regeneration": "Regeneration %d"}})");
    engine::FileUtils::getInstance()->addSearchPath(texts.str(), true);
    // Drops texts that were loaded earlier, so the lookups below read the file written above. It
    // has to follow the change of the search path.
    VarnLocalized::purge();

    VarnCard* target = battleCard(kPlainCard);
    target->getCardData()->setTypeRegeneration(3);
    auraActsOn(battleCard("isd_oracle"), target);
    const auto windows = windowsOf(hintFor(target));
    ASSERT_EQ(windows.size(), 2u);
    EXPECT_EQ(textOf(windows[0]), "Influenced by %d");
    EXPECT_EQ(textOf(windows[1]), "Restores %s health");
    EXPECT_EQ(titleOf(windows[1]), "Regeneration 3");
    EXPECT_TRUE(logContains("\"Influenced by %d\" does not fit its 1 argument(s)"));
}

}  // namespace
}  // namespace varn::test
