// The computer's placement planner: which hand cards it chooses under its weights and the side's
// command points, what the table as the last round left it adds, the table limit, the order that
// settles equal totals, the bound on a big hand, the weight file's faults, and the hand-over to the
// tactics phase when Begin is pressed.
#include <gtest/gtest.h>

#include <algorithm>
#include <cfloat>
#include <climits>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Classes/GameScene/VarnCard.h"
#include "Classes/GameScene/VarnGame.h"
#include "Classes/GameScene/VarnGameIntellect.h"
#include "Classes/GameScene/VarnGameTags.h"
#include "Classes/GameScene/VarnSortInfo.h"
#include "Classes/GameScene/VarnStatisticValue.h"
#include "Classes/GameScene/VarnStatistics.h"
#include "data/VarnCardData.h"
#include "data/VarnGameSetting.h"
#include "engine/base/Array.h"
#include "engine/platform/FileUtils.h"
#include "engine/ui/Helper.h"
#include "engine/ui/Widget.h"
#include "tests/battle/BattleTest.h"

namespace varn::test {
namespace {

using Deck = std::vector<std::pair<std::string, int>>;
using Names = std::vector<std::string>;

// Indexed by the planner's side number, 0 for the player and 1 for the opponent. The battle itself
// counts the same sides as 1 and 2, which is why the helpers below add one before they ask it for
// cards or points.
constexpr int kHandArea[] = {4, 5};
constexpr int kUnitRow[] = {2, 3};
// Has to match the battle's log line word for word, since the Begin test waits for this text
// before it looks at where the cards lie.
constexpr const char* kPhaseAtRest = "VarnGame: placement at rest, the action phase opens";

// A test opens a battle with openWithDecks, brings the table and points into the state it wants,
// builds a planner over the battle's card array and statistics, runs one plan and reads the choice
// back through isCardNeedMoveTable. Planning only marks cards here; in these tests nothing is
// moved until Begin is pressed.
class OpponentPlacementTest : public BattleTest {
protected:
    // Both sides get their decks dealt; the tactics phase is open.
    VarnGame* openWithDecks(const Deck& player, const Deck& opponent) {
        // Both decks are saved before the battle opens, as that is where its cards come from.
        saveDeck(1, player, "111111");
        saveDeck(2, opponent, "111111");
        VarnGame* game = openBattle(VarnGameSetting::kGameTypeDuel);
        stepPastDeal();
        return game;
    }

    // A planner on the running battle with weights from a file of the given text.
    std::unique_ptr<VarnGameIntellect> planner(VarnGame* game, const std::string& weights) {
        // Every planner of a test writes to this one path, so a second call replaces the weights
        // file of the first.
        const std::string path = (writableDir().path() / "movedesk.json").string();
        EXPECT_TRUE(engine::FileUtils::getInstance()->writeStringToFile(weights, path));
        return std::make_unique<VarnGameIntellect>(game->getArrayCards(), game->getStatistics(), path);
    }

    // A card put on a table row, whatever the points left this phase: the planner reads the side's
    // points, not what is left of them.
    static bool put(VarnGame* game, VarnCard* card, int area) {
        // Both limits are raised because the card may belong to either side.
        game->getStatistics()->setCommandPoints1Limit(100);
        game->getStatistics()->setCommandPoints2Limit(100);
        return game->_putCardInArea(card, area);
    }

    static void setCommandPoints(VarnGame* game, int side, int points) {
        game->getStatistics()->getPlaeyrCPH(side + 1)->setValue(points);
    }

    // The n-th card of that name of a planner side, in array order.
    VarnCard* card(int side, const std::string& name, int nth = 0) const {
        // The count goes down only on a card whose name matches, since && stops before nth--
        // otherwise. With nth = 1 the first copy turns it to 0 and the second copy is returned;
        // with too few copies the result is null.
        for (engine::Node* node : cardsOfSide(side + 1)) {
            auto* c = dynamic_cast<VarnCard*>(node);
            if (c && c->getCardData()->isCardCompare(name) && nth-- == 0) return c;
        }
        return nullptr;
    }

    // Names of the side's cards the planner chose, sorted.
    Names chosen(const VarnGameIntellect& intellect, int side) const {
        // Copies are kept, so two chosen cards of one name give that name twice. Because of the
        // sort, an expected list has to be written in alphabetical order.
        Names names;
        for (engine::Node* node : cardsOfSide(side + 1))
            if (intellect.isCardNeedMoveTable(node))
                names.emplace_back(static_cast<VarnCard*>(node)->getCardData()->getName());
        std::sort(names.begin(), names.end());
        return names;
    }

    // Positions count from 0 along the hand, and this is the order in which the planner takes the
    // cards. The deal decides it, so tests ask for it instead of assuming the order of the deck.
    static engine::Node* handCard(VarnGame* game, int side, int position) {
        return game->getStatistics()->getSortInfo()->getCardIdOnAreaAndTag(kHandArea[side], position);
    }

    void plan(VarnGameIntellect& intellect, int side) const {
        if (side == VarnGameIntellect::kSideOpponent)
            intellect.moveCardsOpponentOnTable();
        else
            intellect.moveCardsPlayerOnTable();
    }
};

// ----- choices from the hand alone -----

struct HandCase {
    // Becomes part of the test's name, so it must be unique in its table and made of letters,
    // digits and underscores, as GoogleTest requires.
    const char* name;
    const char* weights;
    Deck hand;
    int side;
    int commandPoints;
    // Sorted by name to compare with chosen(); an empty list also means that no best combination
    // is reported.
    Names expected;
};

// A card's score adds up weight times value, with the matching middle taken off the value first. A
// rifleman with attack 2 under WorthAttack 1 and MiddleAttack 3 gives 2 - 3 = -1 and stays in the
// hand. With 4 points, the costs 1 and 3 of rifleman and sniper fill them exactly; with 8, the
// tank's 5 and the sniper's 3 beat every other affordable set. In the healing case a unit starts
// at -1.5, so an ability counted as a mere 1 would still leave it at -0.5.
const HandCase kHandCases[] = {
    {"EveryWeightZeroPlacesNothing",
     R"([{"WorthUnit": 0, "MiddleAttack": 1}])",
     {{"uef_rifleman", 1}, {"uef_sniper", 1}},
     1,
     10,
     {}},
    {"UnknownKeysAndValuesThatAreNoNumbersAreIgnored",
     R"([{"Worth": 3, "WorthUnit": "5", "WorthAttack": true}])",
     {{"uef_rifleman", 1}, {"uef_sniper", 1}},
     1,
     10,
     {}},
    {"CostsAddingUpToThePointsExactlyPass",
     R"([{"WorthCommandPoints": 1}])",
     {{"uef_rifleman", 1}, {"uef_sniper", 1}, {"uef_battle_tank", 1}},
     1,
     4,
     {"uef_rifleman", "uef_sniper"}},
    {"NothingAffordablePlacesNothing",
     R"([{"WorthCommandPoints": 1}])",
     {{"uef_rifleman", 1}, {"uef_sniper", 1}},
     1,
     0,
     {}},
    {"ACardScoringBelowZeroStaysInTheHand",
     R"([{"WorthAttack": 1, "MiddleAttack": 3}])",
     {{"uef_rifleman", 1}, {"uef_sniper", 1}, {"uef_battle_tank", 1}},
     1,
     10,
     {"uef_battle_tank", "uef_sniper"}},
    {"AMiddleIsTruncatedTowardZero",
     R"([{"WorthInitiative": 1, "MiddleInitiative": 7.9}])",
     {{"uef_rifleman", 1}, {"uef_sniper", 1}, {"uef_battle_tank", 1}},
     1,
     10,
     {"uef_sniper"}},
    {"HealthIsNotWeighedForAnActionCard",
     R"([{"WorthHealth": 1, "MiddleHealth": 3, "WorthAction": 1}])",
     {{"uef_rifleman", 1}, {"bae_overclock", 1}},
     1,
     10,
     {"bae_overclock", "uef_rifleman"}},
    {"OnlyAUnitCountsAsAUnit",
     R"([{"WorthUnit": 1, "WorthAction": -0.5}])",
     {{"uef_rifleman", 1}, {"bae_overclock", 1}},
     1,
     10,
     {"uef_rifleman"}},
    {"AValuedAbilityCountsByItsValue",
     R"([{"WorthHeal": 1, "WorthUnit": -1.5}])",
     {{"uef_field_medic", 1}, {"bae_welder_bot", 1}, {"uef_rifleman", 1}},
     1,
     10,
     {"bae_welder_bot", "uef_field_medic"}},
    {"ALaterObjectOverwritesAnEarlierOne",
     R"([{"WorthUnit": -1}, {"WorthUnit": 1}])",
     {{"uef_rifleman", 1}},
     1,
     10,
     {"uef_rifleman"}},
    {"ThePlayersSideIsPlannedFromItsOwnHandAndPoints",
     R"([{"WorthCommandPoints": 1}])",
     {{"uef_rifleman", 1}, {"uef_sniper", 1}, {"uef_battle_tank", 1}},
     0,
     8,
     {"uef_battle_tank", "uef_sniper"}},
};

class OpponentHandTest : public OpponentPlacementTest, public ::testing::WithParamInterface<HandCase> {};

TEST_P(OpponentHandTest, ChoosesTheBestAffordableSet) {
    const HandCase& c = GetParam();
    // The same deck goes to both sides, so the two hands differ in nothing but their points. A
    // plan made for the wrong side would find equal cards and 100 points there, and show up in the
    // checks below.
    VarnGame* game = openWithDecks(c.hand, c.hand);
    ASSERT_NE(game, nullptr);
    // The other side's points must not be the ones planned with.
    setCommandPoints(game, c.side, c.commandPoints);
    setCommandPoints(game, 1 - c.side, 100);
    auto intellect = planner(game, c.weights);
    plan(*intellect, c.side);
    EXPECT_EQ(chosen(*intellect, c.side), c.expected);
    EXPECT_EQ(chosen(*intellect, 1 - c.side), Names{});
    // The equality works both ways: a case that expects cards must report a combination, and one
    // that expects none must report kNoCombination.
    EXPECT_EQ(intellect->getBestCombination() == VarnGameIntellect::kNoCombination, c.expected.empty());
}

INSTANTIATE_TEST_SUITE_P(Hands, OpponentHandTest, ::testing::ValuesIn(kHandCases),
                         [](const auto& info) { return std::string(info.param.name); });

// ----- what the table as the last round left it adds -----

struct BoardCase {
    const char* name;
    const char* weights;
    // Must hold a copy of each name listed for that side's table, because those cards are looked
    // up among the ones dealt from it.
    Deck player;
    Deck opponent;
    // Cards put on the player's and on the opponent's units row before the table list is taken.
    Names playerTable;
    Names opponentTable;
    // Takes one point of health off each card put on the table, which is enough to make it
    // wounded.
    bool woundTable;
    // When false, the cards stand on the table but the planner's list of them is left as it was
    // built, which is empty.
    bool refreshList;
    Names expected;
};

// Where WorthAttack is -0.1 with a middle of 0, attack is a small loss: a rifleman with attack 2
// scores -0.2 and stays, so a card goes only if its answer to the table, worth 1, outweighs its
// own attack. In the flying case each unit starts at 0.5; the drone facing an anti-air card drops
// to 0.5 - 1 = -0.5, while the rifleman keeps its 0.5.
const BoardCase kBoardCases[] = {
    {"ADetectorAnswersTheOtherSidesStealth",
     R"([{"WorthDetectorThisStealth": 1, "WorthAttack": -0.1, "MiddleAttack": 0}])",
     {{"isd_shade", 1}},
     {{"isd_seer", 1}, {"uef_rifleman", 1}},
     {"isd_shade"},
     {},
     false,
     true,
     {"isd_seer"}},
    {"BeforeTheFirstRoundEndTheTableCountsForNothing",
     R"([{"WorthDetectorThisStealth": 1, "WorthAttack": -0.1, "MiddleAttack": 0}])",
     {{"isd_shade", 1}},
     {{"isd_seer", 1}, {"uef_rifleman", 1}},
     {"isd_shade"},
     {},
     false,
     false,
     {}},
    {"OwnStealthCardsAskForNoDetector",
     R"([{"WorthDetectorThisStealth": 1, "WorthAttack": -0.1, "MiddleAttack": 0}])",
     {{"uef_rifleman", 1}},
     {{"isd_seer", 1}, {"isd_shade", 1}},
     {},
     {"isd_shade"},
     false,
     true,
     {}},
    {"AnAntiAirCardAnswersFlyingCards",
     R"([{"WorthAntiAirThisFlying": 1, "WorthAttack": -0.1, "MiddleAttack": 0}])",
     {{"bae_drone", 1}},
     {{"uef_sentry_gun", 1}, {"uef_rifleman", 1}},
     {"bae_drone"},
     {},
     false,
     true,
     {"uef_sentry_gun"}},
    {"AFlyingCardShunsAntiAir",
     R"([{"WorthFlyingThisAntiAir": -1, "WorthUnit": 0.5}])",
     {{"uef_sentry_gun", 1}},
     {{"bae_drone", 1}, {"uef_rifleman", 1}},
     {"uef_sentry_gun"},
     {},
     false,
     true,
     {"uef_rifleman"}},
    {"AHealerWeighsWoundedAlliesItMayHeal",
     R"([{"WorthHealThisWounded": 1}])",
     {{"uef_rifleman", 1}},
     {{"uef_rifleman", 1}, {"uef_field_medic", 1}, {"bae_welder_bot", 1}},
     {},
     {"uef_rifleman"},
     true,
     true,
     {"uef_field_medic"}},
    {"AnAllyAtFullHealthAsksForNoHeal",
     R"([{"WorthHealThisWounded": 1}])",
     {{"uef_rifleman", 1}},
     {{"uef_rifleman", 1}, {"uef_field_medic", 1}, {"bae_welder_bot", 1}},
     {},
     {"uef_rifleman"},
     false,
     true,
     {}},
    {"TheOtherSidesWoundedAreNoAllies",
     R"([{"WorthHealThisWounded": 1}])",
     {{"uef_rifleman", 1}},
     {{"uef_field_medic", 1}, {"bae_welder_bot", 1}},
     {"uef_rifleman"},
     {},
     true,
     true,
     {}},
};

class OpponentBoardTest : public OpponentPlacementTest, public ::testing::WithParamInterface<BoardCase> {};

TEST_P(OpponentBoardTest, WeighsTheHandAgainstTheTableList) {
    const BoardCase& c = GetParam();
    VarnGame* game = openWithDecks(c.player, c.opponent);
    ASSERT_NE(game, nullptr);
    // Pairs each planner side with the names to put on its row. The loop below places them with
    // card(), which takes the first copy of a name.
    const std::pair<int, const Names*> tables[] = {{0, &c.playerTable}, {1, &c.opponentTable}};
    for (const auto& [side, names] : tables) {
        for (const std::string& name : *names) {
            VarnCard* placed = card(side, name);
            ASSERT_NE(placed, nullptr) << name;
            ASSERT_TRUE(put(game, placed, kUnitRow[side])) << name;
            // Done after placing and before the list is taken, so that the planner meets the card
            // already wounded.
            if (c.woundTable) placed->getCardData()->setHealth(placed->getCardData()->getHealthStart() - 1);
        }
    }
    setCommandPoints(game, VarnGameIntellect::kSideOpponent, 10);
    auto intellect = planner(game, c.weights);
    // The list is a snapshot, not a live view of the table, so it has to be taken after the cards
    // are placed. The count checked next is 0 without this call, even with cards standing there.
    if (c.refreshList) intellect->updateListCardsOnTable();
    EXPECT_EQ(intellect->getCountCardsOnTable(),
              c.refreshList ? c.playerTable.size() + c.opponentTable.size() : 0u);
    intellect->moveCardsOpponentOnTable();
    EXPECT_EQ(chosen(*intellect, VarnGameIntellect::kSideOpponent), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Tables, OpponentBoardTest, ::testing::ValuesIn(kBoardCases),
                         [](const auto& info) { return std::string(info.param.name); });

// ----- the table limit, equal totals, an empty and a big hand -----

TEST_F(OpponentPlacementTest, ACardAtItsTableLimitAddsNothingButMayGoWithTheChosenSet) {
    VarnGame* game = openWithDecks({{"uef_rifleman", 1}}, {{"uef_general_hale", 2}, {"uef_rifleman", 1}});
    ASSERT_NE(game, nullptr);
    VarnCard* standing = card(1, "uef_general_hale", 0);
    VarnCard* second = card(1, "uef_general_hale", 1);
    VarnCard* rifleman = card(1, "uef_rifleman");
    // One general on the table is already the limit for that name, so the second copy in the hand
    // can add nothing to a set.
    ASSERT_TRUE(put(game, standing, 3));
    setCommandPoints(game, 1, 10);
    // The totals are 1 for {rifleman}, 0 for {copy} and 1 for both together, and of equal totals
    // the first subset wins. If the rifleman lies first in the hand, {rifleman} comes before
    // {rifleman, copy} and the copy stays behind. The deal decides which case arises, so the check
    // below asks the hand.
    auto intellect = planner(game, R"([{"WorthUnit": 1}])");
    intellect->moveCardsOpponentOnTable();
    EXPECT_TRUE(intellect->isCardNeedMoveTable(rifleman));
    // Adding nothing, the second copy only goes along when its subset comes first: {copy, rifleman}
    // before {rifleman}.
    EXPECT_EQ(intellect->isCardNeedMoveTable(second), handCard(game, 1, 0) == second);
    // A card on the table is not part of the hand, so it is not marked even though its twin may
    // be.
    EXPECT_FALSE(intellect->isCardNeedMoveTable(standing));
}

TEST_F(OpponentPlacementTest, TwoCopiesInOneSetCountAgainstTheirLimit) {
    VarnGame* game = openWithDecks({{"uef_rifleman", 1}}, {{"uef_general_hale", 2}});
    ASSERT_NE(game, nullptr);
    setCommandPoints(game, 1, 12);
    auto intellect = planner(game, R"([{"WorthUnit": 1}])");
    intellect->moveCardsOpponentOnTable();
    // Both copies are affordable, but only one may stand on the table.
    EXPECT_EQ(chosen(*intellect, 1), Names{"uef_general_hale"});
    // Either copy alone totals 1, and so do both, because the second adds nothing. Subsets run in
    // hand order, {first} before {first, second} before {second}, so the copy at position 0 goes
    // alone.
    EXPECT_TRUE(intellect->isCardNeedMoveTable(handCard(game, 1, 0)));
}

TEST_F(OpponentPlacementTest, OfEqualTotalsTheFirstInHandOrderWins) {
    VarnGame* game = openWithDecks({{"uef_rifleman", 1}}, {{"uef_rifleman", 2}, {"bae_overclock", 1}});
    ASSERT_NE(game, nullptr);
    // One point pays for one card; each rifleman alone scores 1, the action card 0.
    setCommandPoints(game, 1, 1);
    auto intellect = planner(game, R"([{"WorthUnit": 1}])");
    intellect->moveCardsOpponentOnTable();
    // The action card may have been dealt anywhere, so the loop looks for the first rifleman from
    // the left. It ends because the hand holds two.
    int position = 0;
    while (!static_cast<VarnCard*>(handCard(game, 1, position))->getCardData()->isCardCompare("uef_rifleman"))
        ++position;
    EXPECT_EQ(chosen(*intellect, 1), Names{"uef_rifleman"});
    EXPECT_TRUE(intellect->isCardNeedMoveTable(handCard(game, 1, position)));
}

TEST_F(OpponentPlacementTest, AnEmptyHandGivesNoSubsets) {
    VarnGame* game = openWithDecks({{"uef_rifleman", 1}}, {{"uef_rifleman", 1}});
    ASSERT_NE(game, nullptr);
    // This is the side's one card, so placing it leaves the hand empty.
    ASSERT_TRUE(put(game, card(1, "uef_rifleman"), 3));
    auto intellect = planner(game, R"([{"WorthUnit": 1}])");
    intellect->moveCardsOpponentOnTable();
    // The empty set is not counted as a subset. With no cards there is therefore nothing to
    // compare, and the best combination stays at kNoCombination.
    EXPECT_EQ(intellect->getCountCombinations(), 0u);
    EXPECT_EQ(intellect->getBestCombination(), VarnGameIntellect::kNoCombination);
    EXPECT_EQ(chosen(*intellect, 1), Names{});
}

TEST_F(OpponentPlacementTest, ABigHandIsPlannedOverItsFirstNineCards) {
    VarnGame* game = openWithDecks({{"uef_rifleman", 1}}, {{"uef_rifleman", 4}, {"uef_grenadier", 1}});
    ASSERT_NE(game, nullptr);
    VarnStatistics* state = game->getStatistics();
    // Seven more cards dealt into the hand, to the right of the five there.
    float right = 0;
    // Hand positions follow the x coordinate, so anything placed beyond this value comes after the
    // five cards dealt.
    for (engine::Node* node : cardsOfSide(2)) right = std::max(right, node->getPositionX());
    for (int i = 0; i < 7; ++i) {
        VarnCard* extra = VarnCard::create("uef_grenadier", "");
        ASSERT_NE(extra, nullptr);
        extra->setLinkStatistics(state);
        // The offset of 100 keeps the new tags apart from those of the dealt cards, which start at
        // the same base.
        extra->setTag(VarnGame::kFirstOpponentCardTag + 100 + i);
        // Makes the card the opponent's; the area set below puts it in that side's hand.
        extra->getCardData()->setTypeEnemyStart(true);
        game->getArrayCards()->addObject(extra);
        const engine::Point place(right + 10.0f * static_cast<float>(i + 1), 700);
        extra->setPosition(place);
        // The sort info keeps its own record of places and gets the same point as the node, so
        // that handCard() finds the new cards at positions 5 to 11.
        state->getSortInfo()->updateCardPositions(place, extra);
        extra->setArea(5);
    }
    ASSERT_EQ(state->getSortInfo()->getCountCardInArea(5), 12);
    setCommandPoints(game, 1, 100);
    auto intellect = planner(game, R"([{"WorthUnit": 1}])");
    intellect->moveCardsOpponentOnTable();
    EXPECT_TRUE(logContains("VarnGameIntellect: a hand of 12 cards, the first 9 are planned"));
    // Nine cards have 2^9 - 1 = 511 subsets that are not empty. Twelve would have 4095, and each
    // further card doubles the work, which is what the bound holds down.
    EXPECT_EQ(intellect->getCountCombinations(), 511u);
    for (int position = 0; position < 12; ++position) {
        SCOPED_TRACE(position);
        // Each unit adds 1 and the 100 points pay for the whole group, so the largest set wins:
        // positions 0 to 8 are chosen, while 9 to 11 are left out by the bound alone.
        EXPECT_EQ(intellect->isCardNeedMoveTable(handCard(game, 1, position)), position < 9);
    }
}

// ----- the hand-over to the tactics phase -----

TEST_F(OpponentPlacementTest, BeginMovesTheCardsThePackagedWeightsChoose) {
    // The packaged weights may change, so no fixed choice is expected. The test compares where the
    // cards end up with what the battle's own planner marked, and holds their cost against the
    // points.
    const Deck deck = {{"uef_rifleman", 1}, {"uef_sniper", 1}, {"uef_battle_tank", 2}, {"bae_overclock", 1}};
    VarnGame* game = openWithDecks(deck, deck);
    ASSERT_NE(game, nullptr);
    VarnGameIntellect* intellect = game->getIntellect();
    ASSERT_NE(intellect, nullptr);
    EXPECT_TRUE(logContains("VarnGameIntellect()"));
    EXPECT_FALSE(logContains("the computer places nothing"));

    // Begin is taken once the lid over it opens.
    engine::Node* panel =
        findByTags({VarnGame::kLayerTag, varn_game::kTagLayoutRoot, varn_game::kTagPanelTime});
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(
        runUntil([&] { return !engine::ui::seekWidgetByName(panel, "ImageViewLid")->isVisible(); }, 5));
    ASSERT_TRUE(game->_putCardInArea(card(0, "uef_rifleman"), 2));
    // Read before Begin is pressed, so that the cost is held against the points the plan was made
    // with.
    const int points = game->getStatistics()->getPlaeyrCPH(2)->getValue();
    ASSERT_TRUE(tap("ButtonBegin"));
    // The areas are read only once the placement has come to rest; before that a chosen card could
    // still be on its way.
    ASSERT_TRUE(runUntil([&] { return logContains(kPhaseAtRest); }, 3));

    int moved = 0;
    int cost = 0;
    for (engine::Node* node : cardsOfSide(2)) {
        auto* c = static_cast<VarnCard*>(node);
        // The opponent's rows on the table: 3 for units, 7 and 9 for action cards.
        const bool onTable = c->getArea() == 3 || c->getArea() == 7 || c->getArea() == 9;
        // Checks both directions: a chosen card left in the hand fails just as a card on the table
        // that was not chosen does.
        EXPECT_EQ(onTable, intellect->isCardNeedMoveTable(c)) << c->getCardData()->getName();
        if (onTable) {
            ++moved;
            cost += c->getCardData()->getCommandPoints();
        }
    }
    // Without this the test would also pass if the planner chose nothing and no card moved.
    EXPECT_GT(moved, 0);
    EXPECT_LE(cost, points);
}

// ----- the weight file's faults -----

struct FileCase {
    const char* name;
    const char* text;  // null: no file
    // The value expected after loading, 0 when the file gives no usable weight.
    float unitWeight;
    float middleAttack;
    // Names the particular fault; the general line about the computer placing nothing is expected
    // along with it.
    const char* logged;  // null: no fault logged
};

// Without a usable file WorthUnit stays 0 and MiddleAttack stays 4. Middles are whole numbers, so
// -2.7 becomes -2 and not -3. A number too big for its field stops at the field's end: 1e300 gives
// FLT_MAX for a weight, and -1e300 gives INT_MIN for a middle. The comparisons can be exact
// because 2.5 and INT_MIN, a power of two, have exact float values.
const FileCase kFileCases[] = {
    {"NoFileKeepsTheDefaults", nullptr, 0, 4, "no weight file"},
    {"TextThatIsNoJson", "[{\"WorthUnit\": 1", 0, 4, "is not a JSON array"},
    {"AnObjectInsteadOfAnArray", R"({"weights": {"WorthUnit": 1}})", 0, 4, "is not a JSON array"},
    {"AnArrayOfNoObjects", R"([1, "WorthUnit", [2]])", 0, 4, "gives every weight 0"},
    {"WeightsSplitOverObjects", R"([{"WorthUnit": 1, "MiddleAttack": 2}, {"WorthUnit": 2.5}])", 2.5f, 2,
     nullptr},
    {"ANegativeMiddleIsTruncatedTowardZero", R"([{"WorthUnit": 1, "MiddleAttack": -2.7}])", 1, -2, nullptr},
    {"NumbersPastTheirFieldArePinned", R"([{"WorthUnit": 1e300, "MiddleAttack": -1e300}])", FLT_MAX,
     static_cast<float>(INT_MIN), nullptr},
};

// Needs the engine for files and the log but no battle, so it does not build on the placement
// fixture.
class OpponentWeightFileTest : public EngineTest, public ::testing::WithParamInterface<FileCase> {};

TEST_P(OpponentWeightFileTest, ReadsWhatItCanAndLogsTheRest) {
    const FileCase& c = GetParam();
    const std::string path = (writableDir().path() / "movedesk.json").string();
    // A null text writes nothing, so the path handed to the planner leads to no file.
    if (c.text) {
        ASSERT_TRUE(engine::FileUtils::getInstance()->writeStringToFile(c.text, path));
    }
    VarnGameIntellect intellect(nullptr, nullptr, path);
    EXPECT_EQ(intellect.getSettingValue("WorthUnit"), c.unitWeight);
    EXPECT_EQ(intellect.getSettingValue("MiddleAttack"), c.middleAttack);
    // No case sets this key, so its default of 50 has to survive both a faulty file and one that
    // sets other keys.
    EXPECT_EQ(intellect.getSettingValue("MiddleInitiative"), 50);
    EXPECT_EQ(logContains("the computer places nothing"), c.logged != nullptr);
    if (c.logged) {
        EXPECT_TRUE(logContains(c.logged));
    }
    // Without a battle there is nothing to plan, and nothing is chosen.
    intellect.moveCardsOpponentOnTable();
    // The planner was built with null cards and statistics, so planning has to return without
    // touching them, and asking about a null node has to answer false.
    EXPECT_EQ(intellect.getCountCombinations(), 0u);
    EXPECT_FALSE(intellect.isCardNeedMoveTable(nullptr));
}

INSTANTIATE_TEST_SUITE_P(Files, OpponentWeightFileTest, ::testing::ValuesIn(kFileCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace varn::test
