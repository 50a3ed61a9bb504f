/*
 * Sets up a battle for the tests: shared singletons are emptied, sheets, armatures and card data
 * loaded, the packaged data base copied, and a plain opening scene started. openBattle then fades
 * from that scene to the battle, and the query helpers read the battle layer of whichever scene is
 * running. One settings record, owned by the fixture, is handed to the scenes as a raw pointer, so
 * it has to outlive the director.
 */
#include "tests/game/battle/BattleTest.h"

#include <filesystem>

#include "Classes/GameEffects/VarnSoundPlayer.h"
#include "Classes/GameScene/VarnGame.h"
#include "Classes/GameScene/VarnGameTags.h"
#include "data/VarnAllCardData.h"
#include "data/VarnCryptoPath.h"
#include "data/VarnGameSetting.h"
#include "data/VarnLocalized.h"
#include "engine/armature/ArmatureDataManager.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Array.h"
#include "engine/director/Director.h"
#include "engine/director/TransitionFade.h"
#include "engine/nodes/Scene.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/ui/Helper.h"
#include "engine/ui/Text.h"
#include "store/VarnWorkingDB.h"

namespace varn::test {
namespace {

constexpr const char* kSheets[] = {
    "graphics/CardBack0.plist",
    "graphics/GameElements0.plist",
    "graphics/DemoTutorial0.plist",
};
constexpr const char* kArmatures[] = {
    "animations/PhaseChange.ExportJson",
    "animations/TargetZoom.ExportJson",
};
constexpr float kFadeSeconds = 0.1f;
// Entrance, deal flights and lids, with room to spare; the packs' slide-away is not waited for.
constexpr double kDealSeconds = 3.0;

}  // namespace

// Runs at both ends of a test, so that neither earlier tests nor this one leave state in the
// singletons. The null source drops a card list function that another fixture may have set.
void BattleTest::resetShared() {
    VarnAllCardData::purge();
    VarnAllCardData::setCardListSource(nullptr);
    VarnSoundPlayer::purge();
    VarnLocalized::purge();
    VarnCryptoPath::purge();
    engine::AudioEngine::destroyInstance();
    engine::ArmatureDataManager::destroyInstance();
}

// A failed ASSERT leaves SetUp at once, yet TearDown still runs, so TearDown has to cope with a
// fixture that is only partly built.
void BattleTest::SetUp() {
    EngineTest::SetUp();
    resetShared();
    setWallClock(kWallClock);
    for (const char* sheet : kSheets)
        ASSERT_TRUE(engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(sheet)) << sheet;
    for (const char* armature : kArmatures)
        ASSERT_TRUE(engine::ArmatureDataManager::getInstance()->addArmatureFileInfo(armature)) << armature;
    // Has to come after resetShared, which purges this object, and before loadAllData reads the
    // cards.
    VarnCryptoPath::sharedCryptoPath()->setDesableCrypto(true);
    VarnAllCardData::sharedAllCardData()->loadAllData();
    std::string report;
    VarnAllCardData::sharedAllCardData()->getErrorCard(report);
    ASSERT_EQ(report, "");

    std::error_code error;
    // Without an overwrite option copy_file also reports an error when the target exists, so each
    // test must start with no data base at that path.
    std::filesystem::copy_file(VARN_PACKAGE_DIR "/Varn0.db3", VarnWorkingDB::dataBasePath(), error);
    ASSERT_FALSE(error) << "the packaged data base is missing: " << error.message();

    setting_ = std::make_unique<VarnGameSetting>();
    setting_->setPlayerDeckId(1);
    setting_->setOpponentDeckId(2);
    engine::Scene* opener = engine::Scene::create();
    opener->setUserData(setting_.get());
    engine::Director::getInstance()->runWithScene(opener);
    stepFrames(1);
}

void BattleTest::TearDown() {
    // The battle goes with the director, before the record its scene points at.
    engine::Director::destroyInstance();
    setting_.reset();
    resetShared();
    EngineTest::TearDown();
}

VarnGame* BattleTest::openBattle(int gameType) {
    // Waits 0.2 seconds, twice the fade, so that a fade begun by an earlier call is over before
    // the next scene change.
    step(kFadeSeconds * 2);
    setting_->setGameType(gameType);
    engine::Scene* scene = VarnGame::scene();
    scene->setUserData(setting_.get());
    engine::Director::getInstance()->replaceScene(engine::TransitionFade::create(kFadeSeconds, scene));
    stepFrames(1);
    // Asks the new scene directly, because after one frame the fade is still under way; battle(),
    // which asks the running scene, can return null until it ends.
    return dynamic_cast<VarnGame*>(scene->getChildByTag(VarnGame::kLayerTag));
}

VarnGame* BattleTest::battle() const {
    engine::Scene* scene = runningScene();
    return scene ? dynamic_cast<VarnGame*>(scene->getChildByTag(VarnGame::kLayerTag)) : nullptr;
}

void BattleTest::stepPastDeal() { step(kDealSeconds); }

void BattleTest::saveDeck(int deckId, const std::vector<std::pair<std::string, int>>& cards,
                          const std::string& factions) {
    VarnWorkingDB store;
    ASSERT_TRUE(store.saveDeckCardForBuilder(deckId, cards));
    std::vector<bool> flags;
    // "110000" becomes six flags with the first two set; a character other than '1' counts as off.
    for (char flag : factions) flags.push_back(flag == '1');
    ASSERT_TRUE(store.saveFilterForBuilderFilter(deckId, flags));
}

std::vector<engine::Node*> BattleTest::cardsOfSide(int side) const {
    std::vector<engine::Node*> cards;
    engine::Array* array = battle() ? battle()->getArrayCards() : nullptr;
    if (!array) return cards;
    for (engine::Ref* object : *array) {
        auto* card = static_cast<engine::Node*>(object);
        // The tag alone decides the side: from kFirstOpponentCardTag upwards it is 2, below that
        // 1. The cast is unchecked, so the array must hold nodes only.
        if ((card->getTag() >= VarnGame::kFirstOpponentCardTag ? 2 : 1) == side) cards.push_back(card);
    }
    return cards;
}

std::string BattleTest::packCountText(int packTag) const {
    engine::Node* pack = findByTags({VarnGame::kLayerTag, varn_game::kTagLayoutRoot, packTag});
    auto* label =
        pack ? dynamic_cast<engine::ui::TextBase*>(engine::ui::seekWidgetByName(pack, "Value")) : nullptr;
    // A missing pack and a missing label give the same text, so a comparison fails with a readable
    // value instead of a null access.
    return label ? label->getString() : "<no label>";
}

}  // namespace varn::test
