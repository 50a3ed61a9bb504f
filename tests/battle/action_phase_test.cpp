// The action phase on a real battle: the order in which the cards on the table act, the rule of
// honesty at equal initiative, the player's choice among equal cards, passes, and the ways a round
// runs out of actors.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "Classes/GameScene/VarnCard.h"
#include "Classes/GameScene/VarnGame.h"
#include "Classes/GameScene/VarnGameTags.h"
#include "Classes/GameScene/VarnSortInfo.h"
#include "Classes/GameScene/VarnStatistics.h"
#include "data/VarnCardData.h"
#include "data/VarnGameSetting.h"
#include "engine/armature/Armature.h"
#include "engine/armature/ArmatureDataManager.h"
#include "engine/base/Array.h"
#include "engine/ui/Helper.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"
#include "tests/battle/BattleTest.h"

namespace varn::test {
namespace {

using namespace varn_game;

constexpr const char* kPhaseAtRest = "VarnGame: placement at rest, the action phase opens";
constexpr const char* kRoundEnds = "VarnGame: no card can act, the round ends";

// A card put on its side's unit row for the action phase, with the initiative it acts at.
struct TableCard {
    const char* label;
    int side;
    int initiative;
};

using Cards = std::map<std::string, VarnCard*>;

class ActionPhaseTest : public BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        // The target lights and the pass animation are armatures the cards and panels need here.
        for (const char* file : {"animations/Lighting.ExportJson", "animations/SkipTurn.ExportJson"})
            ASSERT_TRUE(engine::ArmatureDataManager::getInstance()->addArmatureFileInfo(file)) << file;
    }

    // Both sides hold five cheap units; the listed ones go on the table, the rest stay in the hand
    // (alive, so a side never runs out of cards by accident). The array runs in the listed order
    // after the cards left in the hands. prepare runs before the phase opens.
    VarnGame* openAction(const std::vector<TableCard>& table,
                         const std::function<void(Cards&)>& prepare = nullptr) {
        for (int deck : {1, 2}) saveDeck(deck, {{"uef_rifleman", 3}, {"uef_grenadier", 2}}, "100000");
        VarnGame* game = openBattle(VarnGameSetting::kGameTypeDuel);
        stepPastDeal();
        if (!game) return nullptr;
        size_t used[3] = {0, 0, 0};
        for (const TableCard& placed : table) {
            auto* card = static_cast<VarnCard*>(cardsOfSide(placed.side).at(used[placed.side]++));
            EXPECT_TRUE(game->_putCardInArea(card, placed.side == 1 ? 2 : 3)) << placed.label;
            card->getCardData()->setInitiative(placed.initiative);
            cards_[placed.label] = card;
        }
        engine::Array* array = game->getArrayCards();
        for (const TableCard& placed : table) {
            VarnCard* card = cards_[placed.label];
            card->retain();
            array->removeObject(card);
            array->addObject(card);
            card->release();
        }
        if (prepare) prepare(cards_);
        game->_moveOpponentCardsOnTable({});
        EXPECT_TRUE(runUntil([&] { return logContains(kPhaseAtRest); }, 3));
        return game;
    }

    std::string labelOf(const engine::Node* node) const {
        for (const auto& [label, card] : cards_)
            if (card == node) return label;
        return node ? "<other>" : "<none>";
    }

    // The lit actor: the one card showing the green light.
    std::string litActor() const {
        std::string lit = "<none>";
        for (engine::Ref* object : *battle()->getArrayCards())
            if (static_cast<VarnCard*>(object)->isCardActive())
                lit = lit == "<none>" ? labelOf(static_cast<engine::Node*>(object)) : "<several>";
        return lit;
    }

    // Every actor passes in turn until the round ends; the actors in order.
    std::vector<std::string> passUntilRoundEnd(VarnGame* game) {
        std::vector<std::string> actors;
        for (int turn = 0; turn < 20 && !logContains(kRoundEnds); ++turn) {
            actors.push_back(litActor());
            game->_setPassMove();
        }
        return actors;
    }

    engine::ui::Widget* widget(int nodeTag, const char* name) const {
        engine::Node* node = findByTags({VarnGame::kLayerTag, kTagLayoutRoot, nodeTag});
        return node ? engine::ui::seekWidgetByName(node, name) : nullptr;
    }

    std::string initiativeShown() const {
        auto* label = dynamic_cast<engine::ui::TextBase*>(widget(kTagPanelMenu, "InitiativeValue"));
        return label ? label->getString() : "<no label>";
    }

    Cards cards_;
};

TEST_F(ActionPhaseTest, TheHighestInitiativeActsFirstAndItsTargetsAreLit) {
    VarnGame* game = openAction({{"p6", 1, 6}, {"p4", 1, 4}, {"o5", 2, 5}});
    ASSERT_NE(game, nullptr);
    VarnStatistics* state = game->getStatistics();
    EXPECT_EQ(state->getGamePhase(), VarnStatistics::kPhaseAction);
    EXPECT_EQ(game->getCardActive(), cards_["p6"]);
    EXPECT_EQ(litActor(), "p6");
    EXPECT_EQ(initiativeShown(), "6");
    // The enemy unit on the table is a target; the own cards and the hands are not.
    for (engine::Ref* object : *game->getArrayCards()) {
        auto* card = static_cast<VarnCard*>(object);
        EXPECT_EQ(card->isCardTarget(), card == cards_["o5"]) << labelOf(card);
        EXPECT_EQ(card->getCardData()->isCardSurvivor(), card->getArea() == 2 || card->getArea() == 3);
    }
    EXPECT_FALSE(state->getLockTouchCard());
    EXPECT_TRUE(widget(kTagPanelTime, "ButtonSkip")->isVisible());
    EXPECT_FALSE(widget(kTagPanelTime, "ButtonBegin")->isVisible());
    // Skip opens once the phase is announced, for a card of the player.
    ASSERT_TRUE(runUntil([&] { return widget(kTagPanelTime, "ButtonSkip")->isTouchEnabled(); }, 5));
}

struct OrderCase {
    const char* name;
    std::vector<TableCard> table;
    std::function<void(Cards&)> prepare;
    std::vector<std::string> actors;
};

class ActionOrderTest : public ActionPhaseTest, public ::testing::WithParamInterface<OrderCase> {};

TEST_P(ActionOrderTest, CardsActInInitiativeOrderUnderTheRuleOfHonesty) {
    const OrderCase& c = GetParam();
    VarnGame* game = openAction(c.table, c.prepare);
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(passUntilRoundEnd(game), c.actors);
    EXPECT_TRUE(logContains(kRoundEnds));
    EXPECT_EQ(litActor(), "<none>");
}

const OrderCase kOrderCases[] = {
    {"HighestFirstWhateverTheSide", {{"p6", 1, 6}, {"o8", 2, 8}, {"p4", 1, 4}}, nullptr, {"o8", "p6", "p4"}},
    // Two of the player's 7s stand before the opponent's 7 in the array: the opponent's goes between.
    {"EqualInitiativeTakesTurnsBetweenSides",
     {{"p7a", 1, 7}, {"p7b", 1, 7}, {"o7", 2, 7}},
     nullptr,
     {"p7a", "o7", "p7b"}},
    {"InitiativeZeroOrBelowNeverActs", {{"p5", 1, 5}, {"p0", 1, 0}, {"o-2", 2, -2}}, nullptr, {"p5"}},
    {"ACardUnableToActIsLeftOut",
     {{"p6", 1, 6}, {"p5", 1, 5}, {"o4", 2, 4}},
     [](Cards& cards) {
         cards["p6"]->getCardData()->setAttack(0);
         cards["o4"]->getCardData()->setCardMadeMove(true);
     },
     {"p5"}},
    // A pass with a wait value lowers the initiative and the card acts again while it stays above 0.
    {"AWaitingCardActsAgainLaterInTheRound",
     {{"p8", 1, 8}, {"o6", 2, 6}, {"p4", 1, 4}},
     [](Cards& cards) { cards["p8"]->getCardData()->setTypeWaitX(3); },
     {"p8", "o6", "p8", "p4", "p8"}},
    // The actor whose targets are all excluded shows the notice, and the next able card acts.
    {"ACardWithoutTargetsGivesTheTurnOn",
     {{"p6", 1, 6}, {"p5", 1, 5}, {"o3", 2, 3}},
     [](Cards& cards) { cards["p6"]->getCardData()->setTargetUnit(false); },
     {"p5", "o3"}},
};

INSTANTIATE_TEST_SUITE_P(Order, ActionOrderTest, ::testing::ValuesIn(kOrderCases),
                         [](const ::testing::TestParamInfo<OrderCase>& info) { return info.param.name; });

TEST_F(ActionPhaseTest, ACardWithoutTargetsShowsTheNoticeOnce) {
    VarnGame* game = openAction({{"p6", 1, 6}, {"p5", 1, 5}, {"o3", 2, 3}},
                                [](Cards& cards) { cards["p6"]->getCardData()->setTargetUnit(false); });
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(game->getCardActive(), cards_["p5"]);
    EXPECT_TRUE(cards_["p6"]->getCardData()->isCardNotTarget());
    EXPECT_EQ(logCount("VarnGame: no target, attempt 1"), 1u);
    EXPECT_FALSE(logContains("VarnGame: no target, attempt 2"));
}

struct RoundEndCase {
    const char* name;
    std::function<void(Cards&, VarnGame*)> prepare;
    size_t notices;
};

class ActionRoundEndTest : public ActionPhaseTest, public ::testing::WithParamInterface<RoundEndCase> {};

TEST_P(ActionRoundEndTest, WithNoCardAbleToActTheRoundEndsAtOnce) {
    const RoundEndCase& c = GetParam();
    VarnGame* opened = nullptr;
    VarnGame* game = openAction({{"p6", 1, 6}, {"o5", 2, 5}}, [&](Cards& cards) {
        opened = battle();
        c.prepare(cards, opened);
    });
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(logCount(kRoundEnds), 1u);
    EXPECT_EQ(litActor(), "<none>");
    EXPECT_EQ(logCount("VarnGame: no target, attempt"), c.notices);
    EXPECT_EQ(game->getStatistics()->getGamePhase(), VarnStatistics::kPhaseAction);
}

const RoundEndCase kRoundEndCases[] = {
    {"EveryCardHasMoved",
     [](Cards& cards, VarnGame*) {
         for (auto& [label, card] : cards) card->getCardData()->setCardMadeMove(true);
     },
     0},
    {"NoInitiativeLeft",
     [](Cards& cards, VarnGame*) {
         for (auto& [label, card] : cards) card->getCardData()->setInitiative(0);
     },
     0},
    {"ASideWithoutLivingCards",
     [](Cards&, VarnGame* game) {
         for (engine::Ref* object : *game->getArrayCards()) {
             auto* card = static_cast<VarnCard*>(object);
             if (card->getTag() >= VarnGame::kFirstOpponentCardTag) card->getCardData()->setHealth(0);
         }
     },
     0},
    // Both cards are tried once, each shows its notice, and nothing is tried twice.
    {"NoCardFindsATarget",
     [](Cards& cards, VarnGame*) {
         for (auto& [label, card] : cards) card->getCardData()->setTargetUnit(false);
     },
     2},
};

INSTANTIATE_TEST_SUITE_P(RoundEnd, ActionRoundEndTest, ::testing::ValuesIn(kRoundEndCases),
                         [](const ::testing::TestParamInfo<RoundEndCase>& info) { return info.param.name; });

TEST_F(ActionPhaseTest, AnActiveCardTakenOutOfPlayHandsTheTurnOn) {
    VarnGame* game = openAction({{"p6", 1, 6}, {"p5", 1, 5}, {"o3", 2, 3}});
    ASSERT_NE(game, nullptr);
    VarnCard* actor = cards_["p6"];
    ASSERT_EQ(game->getCardActive(), actor);
    game->getStatistics()->getSortInfo()->removeCardId(actor);
    actor->removeFromParent();
    game->getArrayCards()->removeObject(actor);  // the last reference: the node is gone
    cards_.erase("p6");
    EXPECT_EQ(game->getCardActive(), nullptr);

    game->_setPassMove();
    EXPECT_TRUE(logContains("VarnGame: the active card has left play"));
    EXPECT_EQ(game->getCardActive(), cards_["p5"]);
    EXPECT_EQ(litActor(), "p5");
}

TEST_F(ActionPhaseTest, SkipPassesTheTurnWhenItsAnimationEnds) {
    VarnGame* game = openAction({{"p6", 1, 6}, {"o5", 2, 5}, {"p4", 1, 4}});
    ASSERT_NE(game, nullptr);
    // The versus screen put the pass animation, hidden, into the player's small-avatar frame.
    auto* pass = dynamic_cast<engine::Armature*>(
        widget(kTagPanelPlayer1, "ImageViewFrame")->getChildByTag(kTagPassArmature));
    ASSERT_NE(pass, nullptr);
    EXPECT_FALSE(pass->isVisible());
    engine::ui::Widget* skip = widget(kTagPanelTime, "ButtonSkip");
    ASSERT_TRUE(runUntil([&] { return skip->isTouchEnabled(); }, 5));

    ASSERT_TRUE(tap("ButtonSkip"));
    // While the animation plays the turn is still the actor's, and nothing may be touched.
    EXPECT_TRUE(pass->isVisible());
    EXPECT_EQ(game->getCardActive(), cards_["p6"]);
    EXPECT_TRUE(game->getStatistics()->getLockTouchCard());
    EXPECT_FALSE(skip->isTouchEnabled());
    ASSERT_TRUE(runUntil([&] { return game->getCardActive() == cards_["o5"]; }, 2));
    EXPECT_TRUE(cards_["p6"]->getCardData()->isCardMadeMove());
    EXPECT_FALSE(game->getStatistics()->getLockTouchCard());
    // The opponent's card acts: Skip is greyed and not the player's to press.
    EXPECT_EQ(skip->getOpacity(), kDimmedOpacity);
    EXPECT_FALSE(skip->isTouchEnabled());
}

TEST_F(ActionPhaseTest, SkipWithoutAPassAnimationPassesAtOnce) {
    VarnGame* game = openAction({{"p6", 1, 6}, {"p4", 1, 4}, {"o3", 2, 3}});
    ASSERT_NE(game, nullptr);
    widget(kTagPanelPlayer1, "ImageViewFrame")->removeChildByTag(kTagPassArmature);
    engine::ui::Widget* skip = widget(kTagPanelTime, "ButtonSkip");
    ASSERT_TRUE(runUntil([&] { return skip->isTouchEnabled(); }, 5));
    ASSERT_TRUE(tap("ButtonSkip"));
    EXPECT_TRUE(logContains("VarnGame: no pass animation on panel 10006"));
    EXPECT_EQ(game->getCardActive(), cards_["p4"]);
    EXPECT_FALSE(game->getStatistics()->getLockTouchCard());
}

TEST_F(ActionPhaseTest, TheSwitchButtonsCycleThroughEqualCardsLeftToRight) {
    // In array order b, a, c; on the table left to right a, b, c. The opponent's 7 is no choice.
    VarnGame* game = openAction({{"b", 1, 7}, {"o7", 2, 7}, {"a", 1, 7}, {"c", 1, 7}});
    ASSERT_NE(game, nullptr);
    ASSERT_EQ(game->getCardActive(), cards_["b"]);
    const float xs[] = {100, 250, 400};
    const char* order[] = {"a", "b", "c"};
    for (int i = 0; i < 3; ++i) cards_[order[i]]->setPositionX(xs[i]);
    engine::ui::Widget* previous = widget(kTagSwitchCard, "ImageViewPreviousCard");
    engine::ui::Widget* next = widget(kTagSwitchCard, "ImageViewNextCard");
    EXPECT_TRUE(previous->isEnabled());
    EXPECT_TRUE(next->isEnabled());

    const struct {
        engine::ui::Widget* button;
        const char* actor;
    } kTaps[] = {{next, "c"}, {next, "a"}, {previous, "c"}, {previous, "b"}, {previous, "a"}};
    for (const auto& t : kTaps) {
        tap(t.button->getWorldPosition());
        SCOPED_TRACE(t.actor);
        EXPECT_EQ(labelOf(game->getCardActive()), t.actor);
        EXPECT_EQ(litActor(), t.actor);
        EXPECT_TRUE(cards_["o7"]->isCardTarget());
    }
    EXPECT_EQ(logCount("_onTouchNextCardButton"), 5u);
}

TEST_F(ActionPhaseTest, WithoutAnEqualCardTheSwitchButtonsAreOff) {
    VarnGame* game = openAction({{"p7", 1, 7}, {"o7", 2, 7}, {"p6", 1, 6}});
    ASSERT_NE(game, nullptr);
    EXPECT_FALSE(widget(kTagSwitchCard, "ImageViewPreviousCard")->isEnabled());
    EXPECT_FALSE(widget(kTagSwitchCard, "ImageViewNextCard")->isEnabled());
    EXPECT_EQ(widget(kTagPanelTime, "ImageViewNextCard")->getOpacity(), kDimmedOpacity);
}

}  // namespace
}  // namespace varn::test
