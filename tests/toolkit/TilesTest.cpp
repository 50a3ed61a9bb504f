#include "tests/toolkit/TilesTest.h"

#include "engine/director/Director.h"
#include "engine/ui/Text.h"
#include "tests/support/GameAssets.h"
#include "ui/VarnBuilderCardSprite.h"

namespace varn::test {
namespace {

const TestCard kTestCards[] = {
    {"test_light_only", R"([{"Fraction": "UEF", "CardType": 1, "CommandPoints": 2, "TypeLight": 1}])"},
    {"test_five_abilities", R"([{"Fraction": "KHT", "CardType": 1, "TypeLight": 1, "TypeOrganic": 1,
        "TypeRegeneration": 2, "TypeStealth": 1, "TypeDetector": 1, "TypeFlying": 1, "TargetFlying": 1}])"},
    {"test_nine_abilities", R"([{"Fraction": "ISD", "CardType": 1, "TypeHeavy": 1, "TypeCybernetic": 1,
        "TypeRegeneration": 2, "TypeStealth": 1, "TypeDetector": 1, "TypeFlying": 1, "TargetFlying": 1,
        "TypeInvincible": 1, "TypeResistance": 1, "TypeBloodthirst": 1, "TypeCounterAttack": 1}])"},
};

}  // namespace

void TilesTest::SetUp() {
    EngineTest::SetUp();
    resetGameShared();
    ASSERT_NO_FATAL_FAILURE(loadStartAssets());
    addTestCards(cards_, kTestCards);
    loadCatalogue(kTestCards);
    ASSERT_NO_FATAL_FAILURE(expectNoBadCards());
    ASSERT_NO_FATAL_FAILURE(installPackagedDataBase());

    scene_ = engine::Scene::create();
    engine::Director::getInstance()->runWithScene(scene_);
    stepFrames(1);
    ASSERT_EQ(runningScene(), scene_);
}

void TilesTest::TearDown() {
    resetGameShared();
    EngineTest::TearDown();
}

engine::ui::TextBMFont* TilesTest::errorMark(const VarnBuilderCardSprite* tile) {
    for (engine::Node* child : tile->getChildren()) {
        auto* label = dynamic_cast<engine::ui::TextBMFont*>(child);
        if (label && label->getString() == VarnBuilderCardSprite::kErrorText) return label;
    }
    return nullptr;
}

std::string TilesTest::numberOn(const VarnBuilderCardSprite* tile, int partTag) {
    engine::Node* part = tile->getChildByTag(partTag);
    auto* label =
        part ? dynamic_cast<engine::ui::TextAtlas*>(part->getChildByTag(VarnBuilderCardSprite::kTagNumber))
             : nullptr;
    return label ? label->getString() : "<no label>";
}

}  // namespace varn::test
