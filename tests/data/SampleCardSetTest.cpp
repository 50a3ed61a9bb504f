// The packaged card set: it loads cleanly from the plain and the enciphered files, every ability has
// a card to run on, the factions can build decks, and the mission decks name known cards.
#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "CardTestEnvironment.h"
#include "data/VarnCampaignSetting.h"
#include "data/VarnLineList.h"
#include "tests/support/TempDir.h"

namespace varn::test {
namespace {

// Spelled as in the card files. The mission test lowers the case to get folder names, such as
// campaign_uef from UEF.
constexpr const char* kFactions[] = {"UEF", "BAE", "KHT", "NEU", "ISD", "DNA"};
// The language number under which the device asks for the Russian texts.
constexpr int kRussian = 7;

// Joins the list file, which gives the ids, with the shared catalogue, which gives the cards. The
// catalogue has to be loaded before cards are asked for, and the list is read again on every call,
// so it follows the current resources root.
class SampleCardSetTest : public CardTest {
protected:
    static VarnAllCardData* catalogue() { return VarnAllCardData::sharedAllCardData(); }

    // Returns a vector and not a set, so that an id listed twice stays visible to the uniqueness
    // check.
    static std::vector<std::string> listedIds() {
        return VarnLineList::split(engine::FileUtils::getInstance()->getStringFromFile("datacard/listcard"));
    }

    // Call after loadAllData(). The pointers belong to the catalogue: nothing here frees them, and
    // they must not be used after a purge.
    static std::vector<const VarnCardData*> cards() {
        std::vector<const VarnCardData*> out;
        for (const std::string& id : listedIds()) out.push_back(catalogue()->getCardData(id));
        return out;
    }
};

// Runs the same checks over both trees, so a card that is good in one and damaged or absent in the
// other is caught, and the trace names the tree.
TEST_F(SampleCardSetTest, LoadsCleanlyFromPlainAndEncipheredFiles) {
    for (bool plain : {true, false}) {
        SCOPED_TRACE(plain ? "plain" : "enciphered");
        // Has to be set before loading, because it chooses the tree that the card files are read
        // from.
        VarnCryptoPath::sharedCryptoPath()->setDesableCrypto(plain);
        catalogue()->loadAllData();
        std::string report;
        catalogue()->getErrorCard(report);
        // The report holds one line for each card that failed to load, so an empty one means that
        // all of them loaded.
        EXPECT_EQ(report, "");
        const auto ids = listedIds();
        EXPECT_GE(ids.size(), 120u);
        // A set drops repeats: 120 ids with one listed twice would give 119 here, and the sizes
        // would differ.
        EXPECT_EQ(std::set<std::string>(ids.begin(), ids.end()).size(), ids.size());
        for (const std::string& id : ids) {
            const VarnCardData* card = catalogue()->getCardData(id);
            // Asserts instead of expecting, since the checks below go through the pointer.
            ASSERT_NE(card, nullptr) << id;
            // A key without a text yields the word notFound and not an empty string, so this
            // comparison finds cards that the language file forgot.
            EXPECT_STRNE(card->getCardName(), "notFound") << id;
            EXPECT_STRNE(card->getCardText(), "notFound") << id;
        }
        // Drops the catalogue so that the second pass builds a new one; cards left from the plain
        // files could otherwise hide a failure to read the enciphered ones.
        VarnAllCardData::purge();
    }
}

TEST_F(SampleCardSetTest, NamesAndTextsInRussian) {
    // Comes before the load, because a text table that has been filled keeps its language until it
    // is purged.
    engine::Device::setLanguage(kRussian);
    catalogue()->loadAllData();
    const VarnCardData* rifleman = catalogue()->getCardData("uef_rifleman");
    ASSERT_NE(rifleman, nullptr);
    // One known name proves that the Russian file is in use. The loop below could not tell, as
    // English texts would pass it too.
    EXPECT_STREQ(rifleman->getCardName(), "Стрелок");
    for (const VarnCardData* card : cards()) {
        EXPECT_STRNE(card->getCardName(), "notFound") << card->getName();
        EXPECT_STRNE(card->getCardText(), "notFound") << card->getName();
    }
}

// Looks for at least one card per ability, so that no ability is left without a card to exercise
// it. It proves that the card data carries the ability, not that the ability works in play.
TEST_F(SampleCardSetTest, EveryAbilityHasACard) {
    catalogue()->loadAllData();
    using C = const VarnCardData&;
    // Pairs the label shown on failure with a test on one card. The std::function type lets
    // lambdas of different types share one array, and a new ability needs only a new row.
    const std::pair<const char*, std::function<bool(C)>> kFamilies[] = {
        {"aura (blue)", [](C c) { return c.isAuraPresent() && c.isAuraPresentBlue(); }},
        {"aura (red)", [](C c) { return c.isAuraPresent() && c.isAuraPresentRed(); }},
        {"aura on command points", [](C c) { return c.getAuraChangePlayerCP() != 0; }},
        {"aura cover", [](C c) { return c.isAuraCover(); }},
        {"gain", [](C c) { return c.isGainPresent(); }},
        {"gain life link", [](C c) { return c.isGainChangeGetLife(); }},
        {"inspire", [](C c) { return c.isInspirePresent(); }},
        {"trigger on a hit",
         [](C c) { return c.isTriggerCardTarget() && c.getTriggerChangeAttackForever() != 0; }},
        {"trigger on a death", [](C c) { return c.isTriggerDeath(); }},
        {"trigger on acting", [](C c) { return c.isTriggerCardActive(); }},
        // Every ability in each of the three condition modes: 0 Or, 1 Mix, 2 And.
        {"aura in Or", [](C c) { return c.isAuraPresent() && c.getAuraActLogical() == 0; }},
        {"aura in Mix", [](C c) { return c.isAuraPresent() && c.getAuraActLogical() == 1; }},
        {"aura in And", [](C c) { return c.isAuraPresent() && c.getAuraActLogical() == 2; }},
        {"gain in Or", [](C c) { return c.isGainPresent() && c.getGainLogical() == 0; }},
        {"gain in Mix", [](C c) { return c.isGainPresent() && c.getGainLogical() == 1; }},
        {"gain in And", [](C c) { return c.isGainPresent() && c.getGainLogical() == 2; }},
        {"inspire in Or", [](C c) { return c.isInspirePresent() && c.getInspireLogical() == 0; }},
        {"inspire in Mix", [](C c) { return c.isInspirePresent() && c.getInspireLogical() == 1; }},
        {"inspire in And", [](C c) { return c.isInspirePresent() && c.getInspireLogical() == 2; }},
        {"trigger in Or", [](C c) { return c.isTriggerCardActive() && c.getTriggerLogical() == 0; }},
        {"trigger in Mix", [](C c) { return c.isTriggerCardTarget() && c.getTriggerLogical() == 1; }},
        {"trigger in And", [](C c) { return c.isTriggerCardTarget() && c.getTriggerLogical() == 2; }},
        {"end-of-round changes",
         [](C c) { return c.getChangeAttackER() != 0 || c.getChangeHealthER() != 0; }},
        {"death card", [](C c) { return c.isChangeDeathCardER(); }},
        {"heal", [](C c) { return c.getTypeHeal() != 0; }},
        {"splash damage", [](C c) { return c.getTypeSplashDamage() != 0; }},
        {"poison", [](C c) { return c.getTypePoison() != 0; }},
        {"force shield", [](C c) { return c.getTypeForceShield() != 0; }},
        {"stealth", [](C c) { return c.isTypeStealth(); }},
        {"detector", [](C c) { return c.isTypeDetector(); }},
        {"flying", [](C c) { return c.isTypeFlying(); }},
        {"anti-air", [](C c) { return c.isTargetFlying(); }},
        {"multi-attack", [](C c) { return c.getTypeMultiAttack() != 0; }},
        {"transformation", [](C c) { return c.isTypeTransformCard(); }},
        {"transform to target", [](C c) { return c.isTypeTransformCardToTarget(); }},
        {"transform to attacker", [](C c) { return c.isTypeTransformCardToActive(); }},
        {"death strike", [](C c) { return c.getTypeDeathStrike() != 0; }},
        {"regeneration", [](C c) { return c.getTypeRegeneration() != 0; }},
        {"invincible", [](C c) { return c.isTypeInvincible(); }},
        {"bloodthirst", [](C c) { return c.isTypeBloodthirst(); }},
        {"counterattack", [](C c) { return c.isTypeCounterAttack(); }},
        {"resistance", [](C c) { return c.isTypeResistance(); }},
        {"preserve", [](C c) { return c.isTypePreserve(); }},
        {"stun", [](C c) { return c.isTypeStun(); }},
        {"wait", [](C c) { return c.getTypeWaitX() != 0; }},
        {"destroy", [](C c) { return c.isTypeDestroy(); }},
        {"shield breaker", [](C c) { return c.isTypeShieldBreaker(); }},
        {"anti-light", [](C c) { return c.getTypeAntiLight() != 0; }},
        {"anti-heavy", [](C c) { return c.getTypeAntiHeavy() != 0; }},
        {"anti-organic", [](C c) { return c.getTypeAntiOrganic() != 0; }},
        {"anti-mechanical", [](C c) { return c.getTypeAntiMechanical() != 0; }},
        {"anti-cybernetic", [](C c) { return c.getTypeAntiCybernetic() != 0; }},
        {"anti-wounded", [](C c) { return c.getTypeAntiWounded() != 0; }},
        {"add target attack", [](C c) { return c.isTypeAddTargetAttack(); }},
        {"attack unique", [](C c) { return c.getTypeAttackUnique() != 0; }},
        {"revive", [](C c) { return c.getTypeRevive() != 0; }},
        {"renewal", [](C c) { return c.isTypeRenewal(); }},
        {"retreat", [](C c) { return c.isTypeRetreat(); }},
        {"abduct", [](C c) { return c.isTypeAbduct(); }},
        {"duelist", [](C c) { return c.isTypeDuelist(); }},
        {"raider", [](C c) { return c.getTypeRaider() != 0; }},
        {"explosive", [](C c) { return c.getTypeExplosive() != 0; }},
        {"activate", [](C c) { return c.isTypeActivate(); }},
        {"gunslinger", [](C c) { return c.isTypeGunslinger(); }},
        {"attack on all", [](C c) { return c.isTypeAttackOther(); }},
        {"fixed attack", [](C c) { return c.isTypeFixedAttack(); }},
        {"survivability", [](C c) { return c.getTypeSurvivability() != 0; }},
        {"untargetable", [](C c) { return c.isTypeUntargetable(); }},
        {"side change", [](C c) { return c.getChangeCommander() != 0; }},
        {"side change for good", [](C c) { return c.getChangeCommanderForever() != 0; }},
        {"change of self", [](C c) { return c.isChangeSelf(); }},
        {"lasting changes", [](C c) { return c.getChangeHealthForever() != 0; }},
        {"round changes", [](C c) { return c.getChangeAttack() != 0; }},
        {"wounded targets only", [](C c) { return c.getTargetDamageStatus() != 0; }},
        {"named exclusion", [](C c) { return !c.isTargetName(); }},
        {"one on the table", [](C c) { return c.getMaxOnTable() == 1; }},
    };
    // Collected once and reused, since each call to cards() reads and splits the list file again.
    const auto all = cards();
    for (const auto& [family, has] : kFamilies) {
        bool found = false;
        // Once a card has matched, the short circuit skips the test for the remaining ones.
        for (const VarnCardData* card : all) found = found || has(*card);
        // Does not stop the test, so a single run names every ability that lacks a card.
        EXPECT_TRUE(found) << family;
    }

    // Names inside card files point at cards of the set.
    for (const VarnCardData* card : all) {
        // These getters must return a string and never null, because the first character is read
        // straight away.
        for (const char* name :
             {card->getTypeTransformCardName(), card->getChangeDeathCardER(), card->getTargetName()}) {
            // An empty name means that the card refers to no other card.
            if (*name) {
                EXPECT_NE(catalogue()->getCardData(name), nullptr) << card->getName() << " -> " << name;
            }
        }
    }
}

// Counts what each faction offers: both kinds of card, all rarities and enough copies for the
// largest deck.
TEST_F(SampleCardSetTest, EveryFactionCanBuildDecksOfThirtyToSixty) {
    catalogue()->loadAllData();
    for (const char* faction : kFactions) {
        SCOPED_TRACE(faction);
        std::set<int> rarities;
        int copies = 0, units = 0, actions = 0;
        for (const VarnCardData* card : cards()) {
            // Converting to std::string compares the characters; two char pointers would be
            // compared by address.
            if (std::string(card->getCardFraction()) != faction) continue;
            // Type 1 is counted as a unit, and every other type as an action. The weight and body
            // checks apply to units alone.
            if (card->getCardType() == 1) {
                ++units;
                // The flags add up as numbers, so 1 means exactly one of them is set: a unit that
                // is both light and heavy gives 2, and one that is neither gives 0.
                EXPECT_EQ(card->isTypeLight() + card->isTypeHeavy(), 1) << card->getName();
                // The same sum over three flags: every unit has one body kind, no more and no
                // less.
                EXPECT_EQ(card->isTypeOrganic() + card->isTypeMechanical() + card->isTypeCybernetic(), 1)
                    << card->getName();
            } else {
                ++actions;
            }
            // A card with a limit of 0 cannot be put in a deck. It has already been counted as a
            // unit or action, but adds no rarity or copies and is free of the cost range from 1 to
            // 8.
            if (card->getMaxInDeck() == 0) continue;
            rarities.insert(card->getRarityInt());
            // Adds the copies allowed, not the cards: 20 cards with a limit of 3 make 60.
            copies += card->getMaxInDeck();
            EXPECT_GE(card->getCommandPoints(), 1) << card->getName();
            EXPECT_LE(card->getCommandPoints(), 8) << card->getName();
        }
        // Comparing whole sets fails both when a rarity from 0 to 3 is absent and when some other
        // value turns up.
        EXPECT_EQ(rarities, (std::set<int>{0, 1, 2, 3}));
        EXPECT_GT(units, 0);
        EXPECT_GT(actions, 0);
        // Enough for a deck of sixty, and so for each smaller size down to thirty.
        EXPECT_GE(copies, 60);
    }
}

// Reads the decks of five missions for each faction and of the tutorial, and looks up every id in
// the loaded catalogue.
TEST_F(SampleCardSetTest, MissionDecksNameDeckableCards) {
    catalogue()->loadAllData();
    // A failed assertion returns from this lambda only, so the rest of that deck is skipped while
    // the caller goes on to the next deck.
    auto check = [](const std::vector<std::string>& deck) {
        for (const std::string& id : deck) {
            const VarnCardData* card = catalogue()->getCardData(id);
            ASSERT_NE(card, nullptr) << id;
            // Being known is not enough: a card with a limit of 0 may not appear in a mission deck
            // either.
            EXPECT_NE(card->getMaxInDeck(), 0) << id;
        }
    };
    for (const char* faction : kFactions) {
        std::string folder = "campaign/campaign_" + std::string(faction) + "/";
        // The cast to unsigned char is needed because std::tolower is undefined for negative
        // values other than EOF. The result is, for example, campaign/campaign_uef/.
        for (char& c : folder) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        for (int mission = 1; mission <= 5; ++mission) {
            SCOPED_TRACE(folder + std::to_string(mission));
            // A new object for each mission, so that no deck from the mission before can be
            // checked again by mistake.
            VarnCampaignSetting rules;
            rules.loadMissionInfo((folder + "mission" + std::to_string(mission) + "/").c_str(), nullptr);
            check(rules.getPlayerDeck());
            check(rules.getEnemyDeck());
        }
    }
    // The tutorial has a folder of its own outside the faction pattern, so the loops above do not
    // reach it.
    VarnCampaignSetting tutorial;
    tutorial.loadMissionInfo(VarnCampaignSetting::kTutorialDir, nullptr);
    check(tutorial.getPlayerDeck());
    check(tutorial.getEnemyDeck());
}

// One broken file, one missing file and one unlisted name among the real card files: each bad card
// gets its report line in list order and every other card still loads.
TEST_F(SampleCardSetTest, BadFilesAmongTheSampleFilesAreReported) {
    namespace fs = std::filesystem;
    TempDir dir;
    // Works on a copy, as the test damages files. Without the recursive option fs::copy takes only
    // the files directly inside the folder.
    fs::copy(fs::path(VARN_PACKAGE_DIR) / "datacard", fs::path(dir.str()) / "datacard");
    fs::copy(fs::path(VARN_PACKAGE_DIR) / "languagedata", fs::path(dir.str()) / "languagedata");
    // The object and the array are left open, so parsing fails after an Attack of 3 has already
    // been written in the text.
    dir.write("datacard/bae_turret.json", "[{\"Attack\": 3, \"Fraction\": \"BAE\"");
    fs::remove(fs::path(dir.str()) / "datacard/kht_leaper.json");
    // The added id stands on a line of its own only if the packaged list ends with a line break.
    dir.write("datacard/listcard",
              engine::FileUtils::getInstance()->getStringFromFile("datacard/listcard") + "no_such_card\n");
    // Must come before loadAllData(), or the undamaged package would be read.
    engine::FileUtils::getInstance()->setResourcesRoot(dir.str());

    catalogue()->loadAllData();
    std::string report;
    catalogue()->getErrorCard(report);
    // Broken, missing and unlisted files share one wording, and each line ends in a carriage
    // return and a line feed.
    EXPECT_EQ(report,
              "bae_turret.json - bad format file\r\nkht_leaper.json - bad format file\r\n"
              "no_such_card.json - bad format file\r\n");
    ASSERT_NE(catalogue()->getCardData("bae_turret"), nullptr);
    // The card stays in the catalogue after its file failed, and the 3 from the broken text must
    // not reach it.
    EXPECT_EQ(catalogue()->getCardData("bae_turret")->getAttack(), 7);
    ASSERT_NE(catalogue()->getCardData("dna_abomination"), nullptr);
    // Stands for the untouched cards: a failure elsewhere in the list must not mark this one.
    EXPECT_FALSE(catalogue()->getCardData("dna_abomination")->isErrorKey());
}

}  // namespace
}  // namespace varn::test
