/*
 * Sets up everything a battle needs and runs it under the test's director. SetUp starts an empty
 * opener scene that carries the settings record, and openBattle later replaces it with the battle
 * scene carrying the same record. The scenes hold a plain pointer to it, so the fixture owns the
 * record and must outlive them. The remaining methods read nodes of the running battle or write
 * decks to the data base.
 */
#include "tests/battle/BattleTest.h"

#include "Classes/GameScene/VarnGame.h"
#include "Classes/GameScene/VarnGameTags.h"
#include "data/VarnGameSetting.h"
#include "engine/base/Array.h"
#include "engine/director/Director.h"
#include "engine/director/TransitionFade.h"
#include "engine/nodes/Scene.h"
#include "engine/ui/Helper.h"
#include "engine/ui/Text.h"
#include "store/VarnWorkingDB.h"
#include "tests/support/GameAssets.h"

namespace varn::test {
namespace {

// Fewer than the start registers: the tests' resting positions were set against these.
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
// Entrance, versus screen (2.3 s), deal flights and lids, with room to spare; the packs' slide-away
// is not waited for.
constexpr double kDealSeconds = 5.5;

}  // namespace

void BattleTest::SetUp() {
    EngineTest::SetUp();
    resetGameShared();
    setWallClock(kWallClock);
    // A fatal failure inside a helper ends only that helper; the macro makes SetUp return as well,
    // so later parts do not run on missing assets.
    ASSERT_NO_FATAL_FAILURE(loadAssets(kSheets, kArmatures));
    loadCatalogue();
    ASSERT_NO_FATAL_FAILURE(expectNoBadCards());
    ASSERT_NO_FATAL_FAILURE(installPackagedDataBase());

    setting_ = std::make_unique<VarnGameSetting>();
    setting_->setPlayerDeckId(1);
    setting_->setOpponentDeckId(2);
    engine::Scene* opener = engine::Scene::create();
    opener->setUserData(setting_.get());
    engine::Director::getInstance()->runWithScene(opener);
    // Steps one frame with the opener, so openBattle has a scene to replace.
    stepFrames(1);
}

void BattleTest::TearDown() {
    // The battle goes with the director, before the record its scene points at.
    engine::Director::destroyInstance();
    setting_.reset();
    resetGameShared();
    EngineTest::TearDown();
}

VarnGame* BattleTest::openBattle(int gameType) {
    // Lets a fade from an earlier call finish: 0.2 s against a fade of 0.1 s.
    step(kFadeSeconds * 2);
    setting_->setGameType(gameType);
    engine::Scene* scene = VarnGame::scene();
    scene->setUserData(setting_.get());
    engine::Director::getInstance()->replaceScene(engine::TransitionFade::create(kFadeSeconds, scene));
    stepFrames(1);
    // Searched in the scene just built and not through battle(), so the result does not depend on
    // how far the fade has come. It is null if the layer is missing.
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
    // "100000" gives one true flag followed by five false ones; any character other than '1'
    // counts as false.
    for (char flag : factions) flags.push_back(flag == '1');
    ASSERT_TRUE(store.saveFilterForBuilderFilter(deckId, flags));
}

std::vector<engine::Node*> BattleTest::cardsOfSide(int side) const {
    std::vector<engine::Node*> cards;
    engine::Array* array = battle() ? battle()->getArrayCards() : nullptr;
    // Without a running battle the result is empty, not a failure, so a test expecting no cards
    // should check battle() too.
    if (!array) return cards;
    for (engine::Ref* object : *array) {
        auto* card = static_cast<engine::Node*>(object);
        if (VarnGame::sideOfTag(card->getTag()) == side) cards.push_back(card);
    }
    return cards;
}

std::string BattleTest::packCountText(int packTag) const {
    engine::Node* pack = findByTags({VarnGame::kLayerTag, varn_game::kTagLayoutRoot, packTag});
    auto* label =
        pack ? dynamic_cast<engine::ui::TextBase*>(engine::ui::seekWidgetByName(pack, "Value")) : nullptr;
    // A missing pack or label gives this text, so a comparison in a test fails readably and no
    // null pointer is followed.
    return label ? label->getString() : "<no label>";
}

}  // namespace varn::test
