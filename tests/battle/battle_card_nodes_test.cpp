// The battle's card nodes as the rest of the game meets them: each dealt card owns its record, and
// the results reach that record through the reader the battle registers.
#include <gtest/gtest.h>

#include <vector>

#include "Classes/GameScene/VarnCard.h"
#include "Classes/GameScene/VarnGame.h"
#include "data/VarnAllCardData.h"
#include "data/VarnCardData.h"
#include "data/VarnGameSetting.h"
#include "menus/VarnAchiveManager.h"
#include "tests/battle/BattleTest.h"

namespace varn::test {
namespace {

using BattleCardNodesTest = BattleTest;

TEST_F(BattleCardNodesTest, DealtCardsOwnTheirRecordsAndTheResultsReadThem) {
    saveDeck(1, {{"bae_welder_bot", 5}});
    openBattle(VarnGameSetting::kGameTypeDuel);
    stepPastDeal();
    const std::vector<engine::Node*> player = cardsOfSide(1);
    ASSERT_EQ(player.size(), 5u);

    VarnAchiveManager results;
    for (engine::Node* node : player) {
        auto* card = dynamic_cast<VarnCard*>(node);
        ASSERT_NE(card, nullptr);
        EXPECT_TRUE(card->getCardData()->isTypeAlly());
        EXPECT_FALSE(card->getCardData()->isTypeEnemy());
        // The node's own copy: a change in battle stays off the catalogue.
        EXPECT_NE(card->getCardData(), VarnAllCardData::sharedAllCardData()->getCardData("bae_welder_bot"));
        results.setActiveCardFire(card, nullptr, nullptr, nullptr);
    }
    // Only a reader that reaches the node's record sees the healers.
    EXPECT_EQ(results.getHealShots(), 5);
    EXPECT_EQ(results.getOrdinaryShots(), 0);
    for (engine::Node* node : cardsOfSide(2))
        EXPECT_TRUE(dynamic_cast<VarnCard*>(node)->getCardData()->isTypeEnemy());
}

}  // namespace
}  // namespace varn::test
