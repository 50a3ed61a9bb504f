// The battle scene from its opening to the first deal, for each source of decks.
#include <gtest/gtest.h>

#include <set>

#include "Classes/GameEffects/VarnLampContainer.h"
#include "Classes/GameScene/VarnCard.h"
#include "Classes/GameScene/VarnGame.h"
#include "Classes/GameScene/VarnGameTags.h"
#include "Classes/GameScene/VarnGameTutorial.h"
#include "Classes/GameScene/VarnSortInfo.h"
#include "Classes/GameScene/VarnStatisticValue.h"
#include "Classes/GameScene/VarnStatistics.h"
#include "data/VarnCardData.h"
#include "data/VarnGameSetting.h"
#include "engine/director/Director.h"
#include "engine/nodes/Scene.h"
#include "engine/platform/WallClock.h"
#include "engine/ui/Helper.h"
#include "store/VarnWorkingDB.h"
#include "tests/battle/BattleTest.h"

namespace varn::test {
namespace {

using namespace varn_game;
using BattleSetupTest = BattleTest;

// The dealt node's own record.
const VarnCardData* recordOf(engine::Node* card) {
    // The cast also takes care of a null node and of a node that is no card: both give null, so
    // the tests assert on the record before reading its name.
    auto* node = dynamic_cast<VarnCard*>(card);
    return node ? node->getCardData() : nullptr;
}

// Side 1 selects the first counter and any other number the second.
int commandPoints(VarnGame* game, int side) {
    return game->getStatistics()
        ->getPlaeyrCPH(side == 1 ? VarnStatistics::kCommandPoints1 : VarnStatistics::kCommandPoints2)
        ->getValue();
}

// Follows one deal through all its traces: the deck index, the count on the pack, the tags, the
// records and the resting points. They must agree, because the later rounds go on from the same
// index and tags.
TEST_F(BattleSetupTest, DuelDealsFiveShuffledCardsToEachSide) {
    VarnGame* game = openBattle(VarnGameSetting::kGameTypeDuel);
    ASSERT_NE(game, nullptr);
    stepPastDeal();
    ASSERT_EQ(battle(), game);

    const std::vector<engine::Node*> player = cardsOfSide(1);
    const std::vector<engine::Node*> opponent = cardsOfSide(2);
    ASSERT_EQ(player.size(), 5u);
    ASSERT_EQ(opponent.size(), 5u);
    // The index counts the cards taken from the deck, so after a hand of five it points at the
    // sixth entry, number 5.
    EXPECT_EQ(game->getDeckIndex(1), 5);
    EXPECT_EQ(game->getDeckIndex(2), 5);
    // Written before the deal; the end of the deal renews it.
    EXPECT_EQ(packCountText(kTagPack1), std::to_string(game->getDeck(1).size() - 5));
    EXPECT_EQ(packCountText(kTagPack2), std::to_string(game->getDeck(2).size() - 5));
    EXPECT_EQ(commandPoints(game, 1), 10);
    EXPECT_EQ(commandPoints(game, 2), 10);
    EXPECT_EQ(game->getCardBacks(), (std::vector<std::string>{"Cardback_UEF", "Cardback_BAE"}));

    // Tags by side whatever the order of dealing; the first card is the deck's first name; each
    // card lands at its hand's point, staggered by one unit per card.
    const engine::Point hand1 = game->_getPositionCardInToArea(player[0], 4);
    const engine::Point hand2 = game->_getPositionCardInToArea(opponent[0], 5);
    // Sets make the check independent of the order in which the cards were dealt, and a tag given
    // twice would leave fewer than five entries.
    std::set<int> tags1, tags2;
    for (size_t i = 0; i < 5; ++i) {
        tags1.insert(player[i]->getTag());
        tags2.insert(opponent[i]->getTag());
    }
    EXPECT_EQ(tags1, (std::set<int>{VarnGame::kFirstPlayerCardTag, VarnGame::kFirstPlayerCardTag + 1,
                                    VarnGame::kFirstPlayerCardTag + 2, VarnGame::kFirstPlayerCardTag + 3,
                                    VarnGame::kFirstPlayerCardTag + 4}));
    EXPECT_EQ(tags2, (std::set<int>{VarnGame::kFirstOpponentCardTag, VarnGame::kFirstOpponentCardTag + 1,
                                    VarnGame::kFirstOpponentCardTag + 2, VarnGame::kFirstOpponentCardTag + 3,
                                    VarnGame::kFirstOpponentCardTag + 4}));
    for (engine::Node* card : player) {
        // The offset of the tag is the card's place in the deck. The card with offset 3 must carry
        // the name of deck entry 3 and lie at the hand's x minus 3.
        const int i = card->getTag() - VarnGame::kFirstPlayerCardTag;
        ASSERT_NE(recordOf(card), nullptr);
        EXPECT_STREQ(recordOf(card)->getName(), game->getDeck(1)[static_cast<size_t>(i)].c_str());
        EXPECT_NEAR(card->getPositionX(), hand1.x - i, 0.01);
        EXPECT_NEAR(card->getPositionY(), hand1.y - 0.1, 0.01);
        // The flight lifted the card's shadow; it stays out until the card is put down.
        EXPECT_TRUE(card->getChildByTag(VarnCard::kTagShadow)->isVisible());
    }
    // The opponent's hand is staggered the other way: offset 3 lies at the hand's x plus 3.
    for (engine::Node* card : opponent)
        EXPECT_NEAR(card->getPositionX(), hand2.x + (card->getTag() - VarnGame::kFirstOpponentCardTag), 0.01);
    EXPECT_TRUE(logContains("VarnGame: cards in the hand"));
}

// Two battles opened at the same clock time must shuffle alike, which is what makes the other
// tests of this suite repeatable.
TEST_F(BattleSetupTest, TheSameClockDealsTheSameDecks) {
    std::vector<std::string> decks[2];
    for (std::vector<std::string>& deck : decks) {
        // The clock is set back for each battle, not once for both, so that the second starts from
        // the same time as the first.
        engine::WallClock::set(kWallClock);
        openBattle(VarnGameSetting::kGameTypeDuel);
        stepPastDeal();
        ASSERT_NE(battle(), nullptr);
        deck = battle()->getDeck(1);
    }
    EXPECT_EQ(decks[0], decks[1]);
    // Two empty decks would be equal as well; this rules them out.
    EXPECT_FALSE(decks[0].empty());
}

// The first faction is free and each further one costs a point: 10, 9 and 8 points for one, two
// and three factions.
TEST_F(BattleSetupTest, ExtraFactionsCostCommandPoints) {
    struct Case {
        const char* name;
        const char* factions;
        int expected;
    };
    const Case kCases[] = {
        {"one faction", "100000", 10},
        {"two factions", "110000", 9},
        {"three factions", "111000", 8},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        // The cards are the same in all cases, so the faction string alone makes the difference,
        // not the factions of the cards.
        saveDeck(1, {{"uef_rifleman", 3}, {"bae_assault_bot", 3}, {"kht_acid_maw", 2}}, c.factions);
        VarnGame* game = openBattle(VarnGameSetting::kGameTypeDuel);
        stepPastDeal();
        EXPECT_EQ(commandPoints(game, 1), c.expected);
        // One lamp is lit per faction. Points and factions add up to 11: with 9 points expected,
        // 11 - 9 = 2 lamps.
        EXPECT_EQ(game->_getLapContainerByNodeTag(kTagPack1)->getCountFractionStatusTrue(), 11 - c.expected);
        EXPECT_EQ(commandPoints(game, 2), 10);
    }
}

TEST_F(BattleSetupTest, AShortDeckDealsWhatItHoldsAndItsCardBackGoes) {
    saveDeck(1, {{"uef_rifleman", 2}});
    VarnGame* game = openBattle(VarnGameSetting::kGameTypeDuel);
    stepPastDeal();
    EXPECT_EQ(cardsOfSide(1).size(), 2u);
    EXPECT_EQ(cardsOfSide(2).size(), 5u);
    // The end of the deal renews the count.
    EXPECT_EQ(packCountText(kTagPack1), "0");
    EXPECT_EQ(findByTags({VarnGame::kLayerTag, kTagLayoutRoot, kTagPack1, kTagPackCardBack}), nullptr);
    EXPECT_NE(findByTags({VarnGame::kLayerTag, kTagLayoutRoot, kTagPack2, kTagPackCardBack}), nullptr);
    // The index stops at the deck's size of 2 rather than at the five cards of a full hand.
    EXPECT_EQ(game->getDeckIndex(1), 2);
}

// A deck that cannot be used must not stop the battle. A side without a deck gets no cards, and an
// unknown card is dropped while the rest of its deck is dealt: 4 unknown and 3 known cards leave a
// hand of 3.
TEST_F(BattleSetupTest, AMissingOrBrokenDeckLeavesThatSideEmpty) {
    struct Case {
        const char* name;
        int opponentDeck;
        std::vector<std::pair<std::string, int>> playerCards;
        size_t playerCount;
    };
    const Case kCases[] = {
        {"no such deck", 999, {{"uef_rifleman", 3}, {"uef_sniper", 3}}, 5},
        {"a card id the catalogue lacks", 2, {{"no_such_card", 4}, {"uef_sniper", 3}}, 3},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        saveDeck(1, c.playerCards);
        // Written in each case because the settings outlive the battle: the second case must put
        // deck 2 back after the missing deck 999.
        setting().setOpponentDeckId(c.opponentDeck);
        VarnGame* game = openBattle(VarnGameSetting::kGameTypeDuel);
        stepPastDeal();
        ASSERT_EQ(battle(), game);
        // The array of cards exists even when one side has nothing in it; null means that no deal
        // took place.
        ASSERT_NE(game->getArrayCards(), nullptr);
        EXPECT_EQ(cardsOfSide(1).size(), c.playerCount);
        EXPECT_EQ(cardsOfSide(2).size(), c.opponentDeck == 999 ? 0u : 5u);
    }
    EXPECT_TRUE(logContains("deck 999 is empty or cannot be read"));
    EXPECT_TRUE(logContains("card no_such_card of the deck is not in the catalogue"));
}

TEST_F(BattleSetupTest, ADuelDrawsItsBackgroundAnOnlineGameKeepsTheLobbys) {
    // 7 lies outside the drawn range of 0 to 3, so the range check below can pass only if the duel
    // has replaced it.
    setting().setBackgroundTag(7);
    VarnGame* duel = openBattle(VarnGameSetting::kGameTypeDuel);
    EXPECT_GE(setting().getBackgroundTag(), 0);
    EXPECT_LE(setting().getBackgroundTag(), 3);
    EXPECT_NE(duel->getChildByTag(kTagLayoutRoot)->getChildByTag(kTagBackground), nullptr);

    setting().setBackgroundTag(2);
    VarnGame* online = openBattle(VarnGameSetting::kGameTypeOnline);
    stepPastDeal();
    EXPECT_EQ(setting().getBackgroundTag(), 2);
    // Only side 1's deck is built here; side 2's comes through the online link, which deals.
    EXPECT_FALSE(online->getDeck(1).empty());
    EXPECT_TRUE(online->getDeck(2).empty());
    EXPECT_EQ(online->getArrayCards(), nullptr);
}

TEST_F(BattleSetupTest, ADraftBattleKeepsTenPointsAndNoLamp) {
    {
        // The block ends the store's life before the battle opens and reads the draft deck. The
        // cards come from two factions, which would leave a duel's deck marked with both at 9
        // points; the draft keeps 10 and lights no lamp.
        VarnWorkingDB store;
        ASSERT_TRUE(store.saveDeckCardForDraft({{"uef_rifleman", 2}, {"bae_assault_bot", 2}}));
    }
    VarnGame* game = openBattle(VarnGameSetting::kGameTypeDraft);
    stepPastDeal();
    EXPECT_EQ(commandPoints(game, 1), 10);
    EXPECT_EQ(game->_getLapContainerByNodeTag(kTagPack1)->getCountFractionStatusTrue(), 0);
    EXPECT_EQ(game->getCardBacks().at(0), "Cardback_UEF");
}

// The mission, not the saved deck, sets the points, the goal and the start card. The start card
// heads the deck, is dealt first and goes straight to the table, so the player ends with 1 + 5 = 6
// cards.
TEST_F(BattleSetupTest, ACampaignDealsItsStartCardsOntoTheTableFirst) {
    setting().setCampaignId(1);
    setting().setMissionId(1);
    VarnGame* game = openBattle(VarnGameSetting::kGameTypeCampaign);
    ASSERT_NE(game->getCampaignSetting(), nullptr);
    stepPastDeal();
    ASSERT_EQ(battle(), game);
    EXPECT_EQ(commandPoints(game, 1), 10);
    EXPECT_EQ(commandPoints(game, 2), 8);
    EXPECT_EQ(game->getVictoryGoal(1), 10);
    EXPECT_EQ(game->getDeck(1).at(0), "uef_gunship");
    EXPECT_EQ(game->getCardBacks(), (std::vector<std::string>{"Cardback_UEF", "Cardback_KHT"}));

    // The start card, then a hand of five.
    const std::vector<engine::Node*> player = cardsOfSide(1);
    ASSERT_EQ(player.size(), 6u);
    engine::Node* start = nullptr;
    // The first card dealt gets the first tag, which finds the start card whatever its place in
    // the list.
    for (engine::Node* card : player)
        if (card->getTag() == VarnGame::kFirstPlayerCardTag) start = card;
    ASSERT_NE(start, nullptr);
    ASSERT_NE(recordOf(start), nullptr);
    EXPECT_STREQ(recordOf(start)->getName(), "uef_gunship");
    EXPECT_TRUE(recordOf(start)->isCardSurvivor());
    // Area 2 is the player's units row on the table, not the hand, which is area 4. The card rests
    // 0.1 below the area's point, like the cards of a hand.
    EXPECT_EQ(game->getStatistics()->getSortInfo()->getAreaTag(start), 2);
    EXPECT_NEAR(start->getPositionY(), game->_getPositionCardInToArea(start, 2).y - 0.1, 0.01);
    EXPECT_EQ(cardsOfSide(2).size(), 5u);
}

TEST_F(BattleSetupTest, TheRoundPanelShowsOnlyForAMissionWithRoundLimits) {
    struct Case {
        int mission;
        bool visible;
    };
    // Both missions belong to the same campaign, so the mission's own limits decide whether the
    // panel is seen.
    const Case kCases[] = {{1, false}, {2, true}};
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.mission);
        setting().setCampaignId(1);
        setting().setMissionId(c.mission);
        VarnGame* game = openBattle(VarnGameSetting::kGameTypeCampaign);
        engine::Node* layer = game->_getLayerByNodeTag(kTagPanelTime);
        ASSERT_NE(layer, nullptr);
        EXPECT_EQ(engine::ui::seekWidgetByName(layer, "ImageViewTurnePanel")->isVisible(), c.visible);
    }
}

TEST_F(BattleSetupTest, TheTutorialTakesItsMissionAndDealsThroughItsSteps) {
    VarnGame* game = openBattle(VarnGameSetting::kGameTypeTutorial);
    stepPastDeal();
    EXPECT_EQ(commandPoints(game, 1), 10);
    EXPECT_EQ(commandPoints(game, 2), 6);
    EXPECT_EQ(game->getVictoryGoal(1), 8);
    EXPECT_EQ(game->getCardBacks().at(0), "Cardback_UEF");
    EXPECT_FALSE(game->getDeck(1).empty());
    // The decks are built, yet no array of cards exists: stepping past the usual time of the deal
    // must not start it while the first window is open.
    EXPECT_EQ(game->getArrayCards(), nullptr);
    engine::Node* panel = engine::ui::seekWidgetByName(game->_getLayerByNodeTag(kTagPanelTime), "Panel_Time");
    ASSERT_NE(panel, nullptr);
    auto* ok = dynamic_cast<engine::ui::Widget*>(panel->getChildByTag(kTagButtonOK));
    ASSERT_NE(ok, nullptr);
    // The deal waits for the first window, which OK dismisses.
    EXPECT_EQ(game->getGameTutorial()->getCurrentStepTutorial(), 1);
    EXPECT_TRUE(ok->isEnabled());
}

// The type falls back to a duel instead of failing, so both sides get a normal hand of five.
TEST_F(BattleSetupTest, AnUnknownGameTypeIsLoggedAndPlayedAsADuel) {
    openBattle(99);
    stepPastDeal();
    EXPECT_TRUE(logContains("game type 99 is no battle, played as a duel"));
    EXPECT_EQ(cardsOfSide(1).size(), 5u);
    EXPECT_EQ(cardsOfSide(2).size(), 5u);
}

TEST_F(BattleSetupTest, AreaPointsComeFromTheLayout) {
    VarnGame* game = openBattle(VarnGameSetting::kGameTypeDuel);
    stepPastDeal();
    struct Case {
        int area;
        engine::Point expected;
    };
    // Rows 460 high at y 384: the units' 552 wide at x 640 between the actions' 184 wide at x 272 and
    // 1008; hands 880 x 150 at (200, 0) and (200, 618).
    const Case kCases[] = {
        {2, {640, 154}}, {3, {640, 614}}, {6, {272, 154}}, {9, {1008, 614}},
        {4, {640, 55}},  {5, {640, 713}}, {0, {0, 0}},     {12, {0, 0}},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.area);
        // No card is passed: for these areas the point follows from the layout alone.
        const engine::Point point = game->_getPositionCardInToArea(nullptr, c.area);
        EXPECT_FLOAT_EQ(point.x, c.expected.x);
        EXPECT_FLOAT_EQ(point.y, c.expected.y);
    }
}

TEST_F(BattleSetupTest, LeavingTheBattleTakesItsCardsOffTheBoard) {
    openBattle(VarnGameSetting::kGameTypeDuel);
    stepPastDeal();
    engine::Scene* next = engine::Scene::create();
    next->setUserData(&setting());
    engine::Director::getInstance()->replaceScene(next);
    // The step gives the director frames in which to change scenes and release the old one. The
    // two destructor messages show that nothing still holds the battle or its statistics, which
    // would keep the cards alive.
    step(0.1);
    EXPECT_TRUE(logContains("~VarnGame()"));
    EXPECT_TRUE(logContains("~VarnStatistics()"));
}

}  // namespace
}  // namespace varn::test
