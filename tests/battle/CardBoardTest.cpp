/*
 * Puts single cards on the opener scene that BattleTest leaves running, with no battle around
 * them. place builds a node, fills its record, then registers it with the scene, the statistics'
 * sort info and the card array; clearCards undoes those three registrations. Cards keep a link to
 * the statistics, which therefore have to outlive them.
 */
#include "tests/battle/CardBoardTest.h"

#include <gtest/gtest.h>

#include <string>

#include "Classes/GameScene/VarnCard.h"
#include "Classes/GameScene/VarnSortInfo.h"
#include "Classes/GameScene/VarnStatistics.h"
#include "data/VarnCardData.h"
#include "engine/nodes/Scene.h"
#include "tests/support/GameAssets.h"

namespace varn::test {
namespace {

// The target lights, which the choice of target shows.
constexpr const char* kArmatures[] = {"animations/Lighting.ExportJson"};
constexpr float kCardSpacing = 100;
constexpr float kCardY = 300;

}  // namespace

void CardBoardTest::SetUp() {
    BattleTest::SetUp();
    ASSERT_NO_FATAL_FAILURE(loadAssets({}, kArmatures));
    statistics_ = std::make_unique<VarnStatistics>();
    cards_ = engine::Array::create();
}

void CardBoardTest::TearDown() {
    clearCards();
    cards_.reset();
    BattleTest::TearDown();
    // Released last, after the cards and the director that may still refer to it.
    statistics_.reset();
}

VarnCard* CardBoardTest::place(const CardSpec& placed) {
    VarnCard* card = VarnCard::create(placed.id, "Cardback_UEF");
    if (!card) {
        ADD_FAILURE() << "no card node for " << placed.id;
        return nullptr;
    }
    VarnCardData* data = card->getCardData();
    data->setTypeAllyStart(placed.side == kPlayer);
    data->setTypeEnemyStart(placed.side == kOpponent);
    card->setTag(placed.side == kPlayer ? nextPlayerTag_++ : nextOpponentTag_++);
    if (placed.keys) {
        // The loader is given an array of one object: keys of "a":1 become [{"a":1}].
        const std::string file = std::string("[{") + placed.keys + "}]";
        data->_loadCardDataFromJson(file.data(), file.size());
        EXPECT_FALSE(data->isErrorKey()) << placed.keys;
    }
    runningScene()->addChild(card);
    card->setLinkStatistics(statistics_.get());
    card->setArea(placed.area);
    const engine::Point position(nextX_, kCardY);
    // Every card moves the next one 100 to the right whatever its area, so the first three stand
    // at 100, 200 and 300.
    nextX_ += kCardSpacing;
    card->setPosition(position);
    statistics_->getSortInfo()->updateCardPositions(position, card);
    // Runs after area and position are set, so it can change either.
    if (placed.prepare) placed.prepare(card);
    cards_->addObject(card);
    return card;
}

void CardBoardTest::clearCards() {
    // GoogleTest calls TearDown even when SetUp stopped early, and then there may be no array yet.
    if (!cards_) return;
    for (engine::Ref* object : *cards_) {
        auto* card = static_cast<engine::Node*>(object);
        statistics_->getSortInfo()->removeCardId(card);
        card->removeFromParent();
    }
    cards_->removeAllObjects();
    // Only the position starts over; the tag counters run on, so tags are not reused within a
    // test.
    nextX_ = 100;
}

}  // namespace varn::test
