/*
 * Places cards for rules that reach the card array through VarnStatistics, which SetUp links to
 * it. place builds and registers each card on the running scene, and clearCards takes them all off
 * again. Board positions are optional here, unlike the scene and the array, which every placed
 * card joins.
 */
#include "tests/battle/CardTableTest.h"

#include <gtest/gtest.h>

#include <string>

#include "Classes/GameScene/VarnSortInfo.h"
#include "Classes/GameScene/VarnStatistics.h"
#include "data/VarnCardData.h"
#include "engine/base/Array.h"
#include "engine/nodes/Scene.h"

namespace varn::test {

void CardTableTest::SetUp() {
    BattleTest::SetUp();
    statistics_ = std::make_unique<VarnStatistics>();
    cards_ = engine::Array::create();
    statistics_->setArrayCards(cards_.get());
}

void CardTableTest::TearDown() {
    clearCards();
    cards_.reset();
    BattleTest::TearDown();
    statistics_.reset();
}

VarnCard* CardTableTest::place(const CardSpec& placed) {
    VarnCard* card = VarnCard::create(placed.id, "Cardback_UEF");
    if (!card) {
        ADD_FAILURE() << "no card node for " << placed.id;
        return nullptr;
    }
    VarnCardData* data = card->getCardData();
    data->setTypeAllyStart(placed.side == kPlayer);
    data->setTypeEnemyStart(placed.side == kOpponent);
    // Each side counts up from its own first tag, so the tag tells the side.
    card->setTag(placed.side == kPlayer ? nextPlayerTag_++ : nextOpponentTag_++);
    if (placed.keys) {
        const std::string file = std::string("[{") + placed.keys + "}]";
        data->_loadCardDataFromJson(file.data(), file.size());
        EXPECT_FALSE(data->isErrorKey()) << placed.keys;
    }
    runningScene()->addChild(card);
    card->setLinkStatistics(statistics_.get());
    card->setArea(placed.area);
    // An x of 0 means no board position: the card is in the scene and the array but not entered in
    // the sort info. Otherwise only the sort info gets the point; the node itself is not moved.
    if (placed.x != 0) statistics_->getSortInfo()->updateCardPositions(engine::Point(placed.x, 0), card);
    if (placed.prepare) placed.prepare(card);
    cards_->addObject(card);
    return card;
}

void CardTableTest::clearCards() {
    if (!cards_) return;
    for (engine::Ref* object : *cards_) {
        auto* card = static_cast<engine::Node*>(object);
        statistics_->getSortInfo()->removeCardId(card);
        card->removeFromParent();
    }
    // Emptied after the loop, because removing entries while iterating would disturb the walk.
    cards_->removeAllObjects();
}

}  // namespace varn::test
