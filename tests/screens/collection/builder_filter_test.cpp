// The faction filter pushed over the deck builder on its real layout and a copy of the packaged data
// base: the command points and penalty per number of factions, starting the choice afresh from the
// default faction, OK writing the rows and the builder reading them back, the card-back choosers,
// and a default faction without an owned card back keeping the deck's back.
#include <gtest/gtest.h>

#include <string>

#include "collection/VarnBuilderFilterBackZoomSprite.h"
#include "collection/VarnBuilderFilterImage.h"
#include "data/VarnAllCardData.h"
#include "data/VarnCardData.h"
#include "engine/director/TransitionScene.h"
#include "tests/screens/collection/BuilderTest.h"

namespace varn::test {
namespace {

class BuilderFilterTest : public BuilderTest {
protected:
    // Opens the builder on a deck of the player's own and pushes the filter from its detail view.
    VarnBuilderFilter* openFilter() {
        m_deck = addDeck("Mine", {{"uef_rifleman", 2}});
        if (!openBuilder()) return nullptr;
        openDeck(m_deck);
        if (!tap("ImageViewPanelFraction")) return nullptr;
        return waitForFilter();
    }
    // Pressing OK pops the filter; true once the builder runs again.
    bool pressOk() {
        if (!tap("ButtonOK")) return false;
        return runUntil([&] { return runningScene() && runningScene()->getTag() == VarnBuilder::kSceneTag; },
                        1.0);
    }
    std::string storedFlags() const {
        return value(
            "select group_concat(FractionFilter, '') from (select FractionFilter from PlayerFilter where "
            "PlayerDeckId = " +
            std::to_string(m_deck) + " order by FractionTag)");
    }
    std::string storedDefault() const {
        return value(
            "select DefaultFractionTag || ' ' || CardBackName from PlayerDefaultFration where "
            "PlayerDeckId = " +
            std::to_string(m_deck));
    }

    int m_deck = 0;
};

TEST_F(BuilderFilterTest, CommandPointsAndPenaltyFollowTheFactionsChosen) {
    VarnBuilderFilter* filter = openFilter();
    ASSERT_NE(filter, nullptr);
    EXPECT_EQ(filter->getDeckId(), m_deck);
    EXPECT_TRUE(filter->factionTile(0)->isDefaultFraction());
    struct Case {
        const char* tap;
        const char* points;
        const char* penalty;
    };
    const Case kCases[] = {
        {nullptr, "Command points: 10", "Penalty: 0"},
        {"BAE", "Command points: 9", "Penalty: 1"},
        {"KHT", "Command points: 8", "Penalty: 2"},
        {"NEU", "Command points: 7", "Penalty: 3"},
        {"ISD", "Command points: 6", "Penalty: 4"},
        {"DNA", "Command points: 5", "Penalty: 5"},
        {"UEF", "", ""},  // the default faction: every faction off
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.tap ? c.tap : "opened");
        if (c.tap) {
            ASSERT_TRUE(tap(c.tap));
        }
        EXPECT_EQ(text("LabelBMFontCP"), c.points);
        EXPECT_EQ(text("LabelBMFontPenalty"), c.penalty);
    }
    EXPECT_FALSE(filter->isDefaultChosen());
    EXPECT_EQ(filter->chooser(VarnBuilderFilter::kTagChooserLarge), nullptr);
    EXPECT_EQ(filter->chooser(VarnBuilderFilter::kTagChooserSmall), nullptr);
    // Without a default faction OK keeps the scene.
    ASSERT_TRUE(tap("ButtonOK"));
    step(0.3);
    EXPECT_EQ(runningScene()->getChildByTag(0), filter);
}

TEST_F(BuilderFilterTest, OkWritesTheFactionsAndTheBuilderReadsThemBack) {
    VarnBuilderFilter* filter = openFilter();
    ASSERT_NE(filter, nullptr);
    ASSERT_TRUE(tap("UEF"));  // afresh
    ASSERT_TRUE(tap("KHT"));  // the new default
    ASSERT_TRUE(tap("DNA"));
    EXPECT_TRUE(filter->factionTile(2)->isDefaultFraction());
    ASSERT_NE(filter->chooser(VarnBuilderFilter::kTagChooserLarge), nullptr);
    EXPECT_EQ(filter->chooser(VarnBuilderFilter::kTagChooserLarge)->getName(), "Cardback_KHT");
    ASSERT_TRUE(pressOk());
    EXPECT_EQ(storedFlags(), "001001");
    EXPECT_EQ(storedDefault(), "2 Cardback_KHT");

    step(1.2);
    EXPECT_FALSE(builder()->isFilterPushed());
    // UEF switched off: its cards went back to the collection, and this deck's reserve offers none.
    EXPECT_EQ(deckCard("uef_rifleman"), nullptr);
    EXPECT_EQ(storedDeck(m_deck), "");
    EXPECT_EQ(reserveCard("uef_rifleman"), nullptr);
    engine::Node* lamps = findByName("ImageViewPanelFraction");
    for (int k = 1; k <= 6; ++k) {
        SCOPED_TRACE(k);
        const bool on = k == 3 || k == 6;
        EXPECT_EQ(lamps->getChildByTag(k)->getColor() == engine::Color3B::WHITE, on);
    }
}

// The reserve offers the cards of the deck's factions only; switching a faction off sends that
// faction's cards back and keeps the others; a deck with no faction switched on (new, or stored
// before its factions were chosen) is offered every faction's cards and keeps what it holds.
TEST_F(BuilderFilterTest, TheReserveOffersOnlyTheDecksFactionsAndAFactionOffSendsItsCardsBack) {
    m_deck = addDeck("Mixed", {{"uef_rifleman", 2}, {"bae_drone", 1}, {"kht_acid_maw", 1}});
    ASSERT_NE(openBuilder(), nullptr);
    openDeck(m_deck);
    // No faction switched on yet: nothing is restricted, nothing is taken out.
    EXPECT_NE(reserveCard("dna_bloater"), nullptr);
    EXPECT_NE(reserveCard("uef_rifleman"), nullptr);
    EXPECT_EQ(storedDeck(m_deck), "uef_rifleman:2 bae_drone:1 kht_acid_maw:1");

    ASSERT_TRUE(tap("ImageViewPanelFraction"));
    ASSERT_NE(waitForFilter(), nullptr);
    ASSERT_TRUE(tap("BAE"));  // UEF stays on and the default
    ASSERT_TRUE(pressOk());
    EXPECT_EQ(storedFlags(), "110000");
    step(1.2);
    EXPECT_EQ(storedDeck(m_deck), "uef_rifleman:2 bae_drone:1");
    EXPECT_EQ(deckCard("kht_acid_maw"), nullptr);
    for (engine::Node* node : builder()->reserveStrip()->getChildren()) {
        auto* tile = dynamic_cast<VarnBuilderCardSprite*>(node);
        ASSERT_NE(tile, nullptr);
        const std::string faction =
            VarnAllCardData::sharedAllCardData()->getCardData(tile->getName())->getCardFraction();
        EXPECT_TRUE(faction == "UEF" || faction == "BAE") << tile->getName() << " of " << faction;
    }
    EXPECT_NE(reserveCard("bae_drone"), nullptr);
    EXPECT_EQ(reserveCard("kht_acid_maw"), nullptr);
    EXPECT_EQ(reserveCard("dna_bloater"), nullptr);
}

TEST_F(BuilderFilterTest, BothChoosersStepTogetherAndOnlyTheLargeOneIsSaved) {
    exec("insert into ReservBack (BackName, Available) values ('Cardback_UEFElite', 1)");
    VarnBuilderFilter* filter = openFilter();
    ASSERT_NE(filter, nullptr);
    VarnBuilderFilterBackZoomSprite* large = filter->chooser(VarnBuilderFilter::kTagChooserLarge);
    VarnBuilderFilterBackZoomSprite* small = filter->chooser(VarnBuilderFilter::kTagChooserSmall);
    ASSERT_NE(large, nullptr);
    ASSERT_EQ(large->getBackNames().size(), 2u);
    ASSERT_TRUE(tap("ButtonLeft"));  // already at the first back
    EXPECT_EQ(large->getCurrentIndex(), 0);
    ASSERT_TRUE(tap("ButtonRight"));
    ASSERT_TRUE(tap("ButtonRight"));  // during the slide: ignored, and past the last anyway
    EXPECT_EQ(large->getCurrentCardZoomName(), "Cardback_UEFElite");
    EXPECT_EQ(small->getCurrentCardZoomName(), "Cardback_UEFElite");
    step(0.3);
    EXPECT_FALSE(large->isAnimating());
    ASSERT_TRUE(pressOk());
    EXPECT_EQ(storedDefault(), "0 Cardback_UEFElite");
}

TEST_F(BuilderFilterTest, ADefaultFactionWithoutAnOwnedBackKeepsTheDecksBack) {
    exec("delete from ReservBack where BackName = 'Cardback_NEU'");
    VarnBuilderFilter* filter = openFilter();
    ASSERT_NE(filter, nullptr);
    ASSERT_TRUE(tap("UEF"));
    ASSERT_TRUE(tap("NEU"));
    ASSERT_NE(filter->chooser(VarnBuilderFilter::kTagChooserLarge), nullptr);
    EXPECT_EQ(filter->chooser(VarnBuilderFilter::kTagChooserLarge)->getCurrentCardZoomName(), "");
    ASSERT_TRUE(pressOk());
    EXPECT_EQ(storedFlags(), "000100");
    EXPECT_EQ(storedDefault(), "3 Cardback_UEF");
    EXPECT_FALSE(logContains("images/cardbackzoom/_zoom.png"));
}

}  // namespace
}  // namespace varn::test
