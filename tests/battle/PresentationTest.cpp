/*
 * Builds a running scene with one layer, a card catalogue extended by a few test cards, and a
 * battle state for cards to point to. SetUp adds the test cards before it loads the catalogue and
 * runs the scene last, stepping one frame before it checks that the scene is current. addCard puts
 * cards on that layer and gives them a plain pointer to the state, so TearDown has to drop the
 * cards while the state still exists.
 */
#include "tests/battle/PresentationTest.h"

#include "Classes/GameScene/VarnCard.h"
#include "Classes/GameScene/VarnStatistics.h"
#include "data/VarnCardData.h"
#include "engine/director/Director.h"
#include "tests/support/GameAssets.h"

namespace varn::test {
namespace {

const TestCard kTestCards[] = {
    {"test_shield_cycle", R"([{"Fraction": "BAE", "CardType": 1, "TypeLight": 1, "TypeMechanical": 1,
        "Initiative": 10, "CommandPoints": 3, "Attack": 2, "Health": 5, "TargetFlying": 1,
        "TypeForceShield": 2, "TypeStealth": 1}])"},
    {"test_no_initiative", R"([{"Fraction": "NEU", "CardType": 1, "TypeHeavy": 1, "TypeOrganic": 1,
        "Initiative": 0, "CommandPoints": 1, "Health": 3, "TargetFlying": 1, "TypeForceShield": 1}])"},
    {"test_bad_file", "this is no card file"},
    {"test_fixed_attack", R"([{"Fraction": "UEF", "CardType": 1, "TypeHeavy": 1, "TypeMechanical": 1,
        "Initiative": 4, "CommandPoints": 2, "Attack": 3, "Health": 6, "TypeFixedAttack": 1,
        "TypeDetector": 1, "TypeExplosive": 2}])"},
};

}  // namespace

void PresentationTest::SetUp() {
    EngineTest::SetUp();
    resetGameShared();
    // A fatal failure inside the call would leave only loadStartAssets; the macro ends SetUp too.
    // TearDown still runs then, with the layer null, hence its check.
    ASSERT_NO_FATAL_FAILURE(loadStartAssets());
    addTestCards(cards_, kTestCards);
    loadCatalogue(kTestCards);

    statistics_ = std::make_unique<VarnStatistics>();
    scene_ = engine::Scene::create();
    layer_ = engine::Node::create();
    scene_->addChild(layer_, 0, 0);
    engine::Director::getInstance()->runWithScene(scene_);
    stepFrames(1);
    ASSERT_EQ(runningScene(), scene_);
}

void PresentationTest::TearDown() {
    // Cards first: they refer to the battle state.
    if (layer_) layer_->removeAllChildren();
    stepFrames(1);
    statistics_.reset();
    resetGameShared();
    EngineTest::TearDown();
}

VarnCard* PresentationTest::addCard(const char* name, bool ally, int tag) {
    VarnCard* card = VarnCard::create(name, "Cardback_UEF");
    if (!card) return nullptr;
    card->getCardData()->setTypeAllyStart(ally);
    card->getCardData()->setTypeEnemyStart(!ally);
    card->setTag(tag);
    layer_->addChild(card);
    card->setLinkStatistics(statistics_.get());
    return card;
}

}  // namespace varn::test
