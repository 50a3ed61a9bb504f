/*
 * Gives tests a bare scene with one layer on which to place single battle cards, without a battle
 * around them. SetUp empties the shared singletons, loads the art, adds hand-written card files to
 * the packaged ones and loads the whole list. addCard then creates cards on the layer and links
 * them to the fixture's statistics object. They hold that object by raw pointer, which is why
 * TearDown removes them before it.
 */
#include "tests/game/presentation/PresentationTest.h"

#include "Classes/GameEffects/VarnSoundPlayer.h"
#include "Classes/GameScene/VarnCard.h"
#include "Classes/GameScene/VarnStatistics.h"
#include "data/VarnAllCardData.h"
#include "data/VarnCardData.h"
#include "data/VarnCryptoPath.h"
#include "data/VarnLineList.h"
#include "data/VarnLocalized.h"
#include "engine/armature/ArmatureDataManager.h"
#include "engine/audio/AudioEngine.h"
#include "engine/director/Director.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/FontCache.h"
#include "engine/render/MediaManifest.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"

namespace varn::test {
namespace {

constexpr const char* kSheets[] = {
    "graphics/CardFace0.plist",      "graphics/CardFace1.plist",     "graphics/CardFace2.plist",
    "graphics/CardFace3.plist",      "graphics/CardElements0.plist", "graphics/CardIcon0.plist",
    "graphics/CardSubstrate0.plist", "graphics/CardBack0.plist",     "graphics/DemoTutorial0.plist",
    "graphics/GameElements0.plist",
};
constexpr const char* kArmatures[] = {
    "animations/Lighting.ExportJson",        "animations/ForceShield.ExportJson",
    "animations/Poisoned.ExportJson",        "animations/Bloodthirst.ExportJson",
    "animations/Invincible.ExportJson",      "animations/Flying.ExportJson",
    "animations/ChangeCommander.ExportJson",
};

struct TestCard {
    const char* id;
    const char* json;
};
// Cards with combinations chosen by the tests, each written to a file named after its id. One
// entry is plain text instead of JSON, so the loader also meets a file it cannot parse.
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

// Also drops the sprite, texture, font and media caches, so every test loads its art afresh; SetUp
// therefore has to call this before it adds sheets.
void PresentationTest::resetShared() {
    VarnAllCardData::purge();
    VarnAllCardData::setCardListSource(nullptr);
    VarnSoundPlayer::purge();
    VarnLocalized::purge();
    VarnCryptoPath::purge();
    engine::AudioEngine::destroyInstance();
    engine::ArmatureDataManager::destroyInstance();
    engine::SpriteFrameCache::destroyInstance();
    engine::TextureCache::destroyInstance();
    engine::FontCache::destroyInstance();
    engine::MediaManifest::destroyInstance();
}

void PresentationTest::writeTestCards() {
    // The id test_bad_file, for example, becomes datacard/test_bad_file.json under the fixture's
    // own directory, which then joins the search paths so that the loader can find it.
    for (const TestCard& card : kTestCards)
        cards_.write(std::string("datacard/") + card.id + ".json", card.json);
    engine::FileUtils::getInstance()->addSearchPath(cards_.str(), true);
}

void PresentationTest::SetUp() {
    EngineTest::SetUp();
    resetShared();
    for (const char* sheet : kSheets)
        ASSERT_TRUE(engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(sheet)) << sheet;
    for (const char* armature : kArmatures)
        ASSERT_TRUE(engine::ArmatureDataManager::getInstance()->addArmatureFileInfo(armature)) << armature;
    writeTestCards();
    VarnCryptoPath::sharedCryptoPath()->setDesableCrypto(true);
    // The source must be in place before loadAllData. It returns the packaged ids followed by the
    // test ids, and since it captures nothing and reads only a static table, it stays valid after
    // SetUp returns.
    VarnAllCardData::setCardListSource([] {
        auto ids =
            VarnLineList::split(engine::FileUtils::getInstance()->getStringFromFile("datacard/listcard"));
        for (const TestCard& card : kTestCards) ids.emplace_back(card.id);
        return ids;
    });
    VarnAllCardData::sharedAllCardData()->loadAllData();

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
    // One frame passes before the statistics go, so that any release the engine puts off until
    // then happens while they still exist.
    stepFrames(1);
    statistics_.reset();
    resetShared();
    EngineTest::TearDown();
}

// Returns null, with nothing added, when the card cannot be created. Exactly one of the two side
// flags ends up set: ally true gives ally start on and enemy start off. The layer keeps the card,
// so callers must not delete it.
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
