/*
 * Checks the battle record on its own: what it holds when new, what it owns, and how it answers a
 * bad index. Two further tests cover its ties to the engine, namely the sound that zooming a card
 * plays and the search of the running scene for the concede window. Ownership is read from the log
 * and from reference counts after the record has gone out of scope, so those tests keep it in an
 * inner block.
 */
#include <gtest/gtest.h>

#include <climits>
#include <memory>

#include "Classes/GameEffects/VarnSoundPlayer.h"
#include "Classes/GameEffects/VarnSoundTable.h"
#include "Classes/GameScene/VarnSortInfo.h"
#include "Classes/GameScene/VarnStatisticValue.h"
#include "Classes/GameScene/VarnStatistics.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Array.h"
#include "engine/base/Ref.h"
#include "engine/director/Director.h"
#include "engine/nodes/Layer.h"
#include "engine/nodes/Scene.h"
#include "engine/ui/TouchGroup.h"
#include "engine/ui/Widget.h"
#include "tests/support/EngineTest.h"

namespace varn::test {
namespace {

// The sound player outlives a single test unless it is purged, so it is dropped at both ends. A
// test that counts played sounds then starts from a fresh player.
class StatisticsTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        VarnSoundPlayer::purge();
    }
    // The sound player goes before the audio engine it plays through.
    void TearDown() override {
        VarnSoundPlayer::purge();
        EngineTest::TearDown();
    }
};

TEST_F(StatisticsTest, StartsEmptyAndOwnsItsParts) {
    {
        VarnStatistics statistics;
        EXPECT_EQ(statistics.getGamePhase(), VarnStatistics::kPhaseBetweenRounds);
        EXPECT_EQ(statistics.getCardPutArea(), 0);
        EXPECT_EQ(statistics.getCardPutTag(), 0);
        EXPECT_EQ(statistics.getZoomCardId(), nullptr);
        EXPECT_FALSE(statistics.getLockTouchCard());
        EXPECT_EQ(statistics.getCommandPoints1Limit(), 0);
        EXPECT_EQ(statistics.getCommandPoints2Limit(), 0);
        EXPECT_EQ(statistics.getArrayCards(), nullptr);
        EXPECT_FALSE(statistics.getAppearCardDeadWithAura());
        EXPECT_FALSE(statistics.getAppearCardDeadDetector());
        EXPECT_EQ(statistics.getAppearCardDeadForGain(), nullptr);
        EXPECT_EQ(statistics.getAppearCardDeadExplosive(), nullptr);
        EXPECT_EQ(statistics.getAppearCardDeadExplosiveValue(), 0);
        EXPECT_EQ(statistics.getFireMotionPos(), engine::Point(0, 0));
        EXPECT_FALSE(statistics.isPlayerDetectorPresent());
        EXPECT_FALSE(statistics.isOpponentDetectorPresent());
        EXPECT_FALSE(statistics.isTouch());
        ASSERT_NE(statistics.getSortInfo(), nullptr);
        EXPECT_EQ(statistics.getSortInfo()->getCountCard(), 0);
        for (int i = 0; i < VarnStatistics::kValueCount; ++i) {
            SCOPED_TRACE(i);
            ASSERT_NE(statistics.getPlaeyrCPH(i), nullptr);
            EXPECT_EQ(statistics.getPlaeyrCPH(i)->getValue(), 0);
            // Compares each value with the ones before it, so two indices that share one counter
            // would be caught.
            for (int j = 0; j < i; ++j) EXPECT_NE(statistics.getPlaeyrCPH(i), statistics.getPlaeyrCPH(j));
        }
        EXPECT_TRUE(logContains("VarnStatistics()"));
        // Counted while the record is still alive, because the destructor lines carry the same
        // name and would add to the number.
        EXPECT_EQ(logCount("VarnStatisticValue"), 5u);
    }
    // The record was destroyed at the brace above, and its sort info and five values must have
    // gone with it.
    EXPECT_TRUE(logContains("~VarnStatistics()"));
    EXPECT_TRUE(logContains("~VarnSortInfo()"));
    EXPECT_EQ(logCount("~VarnStatisticValue()"), 5u);
}

// The record never owns the cards and the card array it is given.
TEST_F(StatisticsTest, CardsAndArrayAreNotOwned) {
    engine::RefPtr<engine::Node> card(engine::Node::create());
    engine::RefPtr<engine::Array> cards(engine::Array::create());
    cards->addObject(card.get());
    // Both counts are taken once the array holds the card, so they already include the test's own
    // references and the array's.
    const unsigned cardRefs = card->getReferenceCount();
    const unsigned arrayRefs = cards->getReferenceCount();
    {
        VarnStatistics statistics;
        statistics.setArrayCards(cards.get());
        statistics.setAppearCardDeadForGain(card.get());
        statistics.setAppearCardDeadExplosive(card.get());
        statistics.getSortInfo()->addCardId(card.get());
        EXPECT_EQ(statistics.getArrayCards(), cards.get());
        EXPECT_EQ(statistics.getAppearCardDeadExplosive(), card.get());
    }
    // A reference the record took and never gave back would leave these counts higher, and a
    // release without a retain would leave them lower.
    EXPECT_EQ(card->getReferenceCount(), cardRefs);
    EXPECT_EQ(cards->getReferenceCount(), arrayRefs);
}

TEST_F(StatisticsTest, OutOfRangeValueIndexGetsASpareZero) {
    VarnStatistics statistics;
    // Gives the real values 10, 20, 30 and so on, to show later that no bad index reached one of
    // them. Index 0 is left out because 10 * 0 is the zero it already holds.
    for (int i = 1; i < VarnStatistics::kValueCount; ++i) statistics.getPlaeyrCPH(i)->setValue(10 * i);
    const int kBadIndices[] = {-1, 5, 6, INT_MIN, INT_MAX};
    for (int index : kBadIndices) {
        SCOPED_TRACE(index);
        VarnStatisticValue* spare = statistics.getPlaeyrCPH(index);
        ASSERT_NE(spare, nullptr);
        EXPECT_EQ(spare->getValue(), 0);
        // Dirties the spare on purpose: the next bad index must read 0 again, not the 7 left here.
        spare->setValueChange(7);
        for (int i = 0; i < VarnStatistics::kValueCount; ++i) EXPECT_NE(spare, statistics.getPlaeyrCPH(i));
    }
    for (int i = 1; i < VarnStatistics::kValueCount; ++i)
        EXPECT_EQ(statistics.getPlaeyrCPH(i)->getValue(), 10 * i);
    // Index 5 is the first one past the five values, so this also pins the upper bound of the
    // check.
    EXPECT_TRUE(logContains("VarnStatistics: no value 5"));
}

TEST_F(StatisticsTest, ZoomingACardPlaysTheZoomSound) {
    // Sound has to be switched on first, since the test reads the engine's list of played sounds.
    VarnSoundPlayer::setPlaySound(true);
    auto* audio = engine::AudioEngine::getInstance();
    engine::RefPtr<engine::Node> card(engine::Node::create());
    VarnStatistics statistics;

    statistics.setZoomCardId(card.get());
    EXPECT_EQ(statistics.getZoomCardId(), card.get());
    ASSERT_EQ(audio->getPlayed().size(), 1u);
    EXPECT_EQ(audio->getPlayed().back().path, VarnSoundTable::effectPath(2));

    // Clearing the zoomed card goes through the same setter but must stay silent, so the list
    // still holds the one sound.
    statistics.setZoomCardId(nullptr);
    EXPECT_EQ(statistics.getZoomCardId(), nullptr);
    EXPECT_EQ(audio->getPlayed().size(), 1u);
}

// The window is found by a path of tags: battle layer 0 in the running scene, layout root 0 in it,
// dialog layer 10030, then widget 10031. The first two cases have the whole path, and each of the
// others breaks one link of it.
TEST_F(StatisticsTest, ConcedeWindowIsFoundOnlyInTheDialogLayer) {
    VarnStatistics statistics;
    EXPECT_FALSE(statistics.isVisibleConcedeWindow());  // no scene runs yet

    struct Case {
        const char* name;
        int layerTag;
        int rootTag;
        int dialogTag;
        int windowTags[2];  // widgets in the dialog layer; -1 none
        bool visible;
    };
    const Case kCases[] = {
        {"concede window open", 0, 0, 10030, {10031, -1}, true},
        {"among other windows", 0, 0, 10030, {1015, 10031}, true},
        {"other windows only", 0, 0, 10030, {1015, 1016}, false},
        {"empty dialog layer", 0, 0, 10030, {-1, -1}, false},
        {"no dialog layer", 0, 0, 10029, {10031, -1}, false},
        {"no layout root", 0, 1, 10030, {10031, -1}, false},
        {"no battle layer", 1, 0, 10030, {10031, -1}, false},
    };
    // Every case builds a complete scene and makes it the running one, while the same record is
    // asked throughout, so its answer has to come from the scene of the moment.
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        engine::Scene* scene = engine::Scene::create();
        engine::Layer* layer = engine::Layer::create();
        engine::Node* root = engine::Node::create();
        engine::ui::TouchGroup* dialog = engine::ui::TouchGroup::create();
        scene->addChild(layer, 0, c.layerTag);
        layer->addChild(root, 0, c.rootTag);
        root->addChild(dialog, 1000, c.dialogTag);
        for (int tag : c.windowTags) {
            if (tag >= 0) dialog->addChild(engine::ui::Widget::create(), 50, tag);
        }
        engine::Director* director = engine::Director::getInstance();
        // The director has no scene to replace in the first case, so that one is started and the
        // later ones take its place.
        if (director->getRunningScene()) {
            director->replaceScene(scene);
        } else {
            director->runWithScene(scene);
        }
        // The new scene becomes the running one with the next frame; asked before that, the record
        // would still search the scene of the previous case.
        stepFrames(1);
        ASSERT_EQ(runningScene(), scene);
        EXPECT_EQ(statistics.isVisibleConcedeWindow(), c.visible);
    }
}

}  // namespace
}  // namespace varn::test
