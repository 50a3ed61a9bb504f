/*
 * Sets up a data base, a running scene and a battle array for each test, then reads back what the
 * screens did to them. Every card is a plain node in the array, and its record sits in a map keyed
 * by the node's pointer; the reader registered with VarnAchiveManager looks records up in that
 * map. The SQL helpers open a connection of their own on each call, so they see what is stored
 * rather than what a screen holds.
 */
#include "tests/screens/menus/MenusTest.h"

#include "Classes/GameEffects/VarnSoundTable.h"
#include "data/VarnCardData.h"
#include "data/VarnGameSetting.h"
#include "data/VarnLocalized.h"
#include "data/VarnSoundId.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Array.h"
#include "engine/director/Director.h"
#include "engine/nodes/Node.h"
#include "engine/nodes/Scene.h"
#include "menus/VarnAchiveManager.h"
#include "store/VarnDBConnection.h"
#include "store/VarnWorkingDB.h"
#include "tests/support/GameAssets.h"

namespace varn::test {

void MenusTest::SetUp() {
    EngineTest::SetUp();
    VarnLocalized::purge();
    // A fatal failure inside the helper leaves only the helper; the wrapper makes SetUp stop as
    // well.
    ASSERT_NO_FATAL_FAILURE(installPackagedDataBase());
    setWallClock(kBattleStart);

    setting_ = std::make_unique<VarnGameSetting>();
    scene_ = engine::Scene::create();
    scene_->setUserData(setting_.get());
    engine::Director::getInstance()->runWithScene(scene_);
    stepFrames(1);
    ASSERT_EQ(runningScene(), scene_);

    cards_ = engine::Array::create();
    // The member is a raw pointer used across frames, so the fixture holds its own reference until
    // TearDown.
    cards_->retain();
    clearCards();
}

void MenusTest::clearCards() {
    cards_->removeAllObjects();
    records_.clear();
    // The lambda captures this fixture, so TearDown has to unregister it. A node without a record
    // yields null, which is what addStranger relies on.
    VarnAchiveManager::setCardRecordReader([this](engine::Ref* node) -> const VarnCardData* {
        auto found = records_.find(node);
        return found == records_.end() ? nullptr : found->second.get();
    });
}

void MenusTest::TearDown() {
    VarnAchiveManager::setCardRecordReader(nullptr);
    // TearDown also runs after a SetUp that stopped at an assertion, when the array may not exist
    // yet.
    if (cards_) cards_->release();
    cards_ = nullptr;
    records_.clear();
    VarnLocalized::purge();
    EngineTest::TearDown();
}

engine::Node* MenusTest::addCard(const CardKind& kind) {
    engine::Node* node = engine::Node::create();
    auto record = std::make_unique<VarnCardData>();
    record->setTypeAllyStart(kind.ally);
    record->setTypeHeal(kind.heal);
    record->setTypeSplashDamage(kind.splash);
    records_[node] = std::move(record);
    cards_->addObject(node);
    return node;
}

engine::Node* MenusTest::addStranger() {
    engine::Node* node = engine::Node::create();
    cards_->addObject(node);
    return node;
}

void MenusTest::removeCard(engine::Node* card) {
    // A record left behind could be found again by a stranger node created at the same address.
    records_.erase(card);
    cards_->removeObject(card);
}

std::string MenusTest::value(const std::string& sql) const {
    VarnDBConnection db;
    if (!db.open(VarnWorkingDB::dataBasePath())) return "<no file>";
    auto table = db.query(sql);
    EXPECT_TRUE(table.ok) << sql;
    // A query that fails marks the test as failed, while one that merely finds no rows returns the
    // marker quietly.
    if (!table.ok || table.empty() || table.columns.empty()) return "<none>";
    return table.text(0, 0);
}

int MenusTest::number(const std::string& sql) const { return VarnDBTable::toInt(value(sql)); }

void MenusTest::exec(const std::string& sql) const {
    VarnDBConnection db;
    ASSERT_TRUE(db.open(VarnWorkingDB::dataBasePath()));
    ASSERT_TRUE(db.exec(sql)) << sql;
}

int MenusTest::credits() const {
    int credits = -1;
    int raiting = -1;
    VarnWorkingDB().loadPlayerSetting(credits, raiting);
    return credits;
}

int MenusTest::raiting() const { return VarnWorkingDB().getPlayerRaiting(); }

int MenusTest::draftWins() const {
    int wins = -1;
    int lives = -1;
    VarnWorkingDB().loadDraftSetting(wins, lives);
    return wins;
}

int MenusTest::draftLives() const {
    int wins = -1;
    int lives = -1;
    VarnWorkingDB().loadDraftSetting(wins, lives);
    return lives;
}

size_t MenusTest::pressSounds() const {
    size_t count = 0;
    const std::string press = VarnSoundTable::effectPath(VarnSound::kButton);
    for (const auto& played : engine::AudioEngine::getInstance()->getPlayed()) count += played.path == press;
    return count;
}

}  // namespace varn::test
