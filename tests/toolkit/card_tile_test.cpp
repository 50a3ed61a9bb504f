// The card tile: what it caches from the catalogue, its badge, its "error" mark, its lift and fly
// actions stepped in simulated time, and its clone.
#include <gmock/gmock.h>

#include "engine/ui/Text.h"
#include "tests/toolkit/TilesTest.h"
#include "ui/VarnBuilderCardSprite.h"

namespace varn::test {
namespace {

using Tile = VarnBuilderCardSprite;

class CardTileTest : public TilesTest {
protected:
    Tile* addTile(const char* id, int count, engine::Vec2 position = {400, 300}) {
        Tile* tile = Tile::create(id, count);
        EXPECT_NE(tile, nullptr);
        tile->setPosition(position);
        scene()->addChild(tile);
        return tile;
    }

    static engine::Vec2 centre(const Tile* tile) {
        return {tile->getContentSize().width / 2, tile->getContentSize().height / 2};
    }
};

TEST_F(CardTileTest, CachesTheCatalogueRecordAndBuildsItsParts) {
    Tile* tile = addTile("uef_sniper", 2);
    EXPECT_EQ(tile->getName(), "uef_sniper");
    EXPECT_EQ(tile->getContentSize(), engine::Size(240, 340));
    EXPECT_EQ(tile->getCommandPoints(), 3);
    EXPECT_STREQ(tile->getCardFraction(), "UEF");
    EXPECT_EQ(tile->getCardType(), 1);
    EXPECT_STRNE(tile->getCardName(), "");
    EXPECT_EQ(numberOn(tile, Tile::kTagRate), "3");

    auto* frame = dynamic_cast<engine::ui::ImageView*>(tile->getChildByTag(Tile::kTagFrame));
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->getImage().name, "images/cardframe/Cardframe_UEF.png");
    EXPECT_EQ(frame->getPosition(), centre(tile));
    // Gem top right, badge bottom right, from the face's centre.
    EXPECT_EQ(tile->getChildByTag(Tile::kTagRate)->getPosition(),
              centre(tile) + engine::Vec2(120 * 0.72f, 170 * 0.78f));
    EXPECT_EQ(tile->getChildByTag(Tile::kTagCount)->getPosition(),
              centre(tile) + engine::Vec2(120 * 0.65f, -170 * 0.8f));

    EXPECT_FALSE(tile->getChildByTag(Tile::kTagGreenLight)->isVisible());
    EXPECT_FALSE(tile->getChildByTag(Tile::kTagRedLight)->isVisible());
    EXPECT_EQ(tile->getChildByTag(Tile::kTagShadow), nullptr);
    tile->setTouchCardNormal();
    EXPECT_TRUE(tile->isTouchCardNormal());
    tile->setTouchCardError();
    EXPECT_FALSE(tile->isTouchCardNormal());
    EXPECT_TRUE(tile->getChildByTag(Tile::kTagRedLight)->isVisible());
    tile->setTouchCardOff();
    EXPECT_FALSE(tile->getChildByTag(Tile::kTagRedLight)->isVisible());
}

TEST_F(CardTileTest, ErrorMarkForBadlyTypedAndUnknownCards) {
    struct Case {
        const char* name;
        const char* id;
        bool marked;
    };
    const Case kCases[] = {
        {"unit with light but no nature", kLightOnlyUnit, true},
        {"light organic unit", "uef_rifleman", false},
        {"action card without types", "uef_barrage", false},
        {"card the catalogue does not hold", "no_such_card", true},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        Tile* tile = addTile(c.id, 1);
        engine::ui::TextBMFont* mark = errorMark(tile);
        ASSERT_EQ(mark != nullptr, c.marked);
        if (!mark) continue;
        EXPECT_EQ(mark->getColor(), engine::Color3B::RED);
        EXPECT_FLOAT_EQ(mark->getScale(), 0.5f);
        EXPECT_EQ(mark->getFntFile(), "fonts/play_100_0.fnt");
        EXPECT_EQ(mark->getPosition(), centre(tile));
    }
}

TEST_F(CardTileTest, UnknownCardMakesATileWithDefaults) {
    Tile* tile = addTile("no_such_card", 2);
    EXPECT_TRUE(logContains("card \"no_such_card\" is not in the catalogue"));
    EXPECT_EQ(tile->getName(), "no_such_card");
    // The values of a record no card file has touched.
    EXPECT_EQ(tile->getCommandPoints(), 5);
    EXPECT_EQ(tile->getInitiative(), 10);
    EXPECT_EQ(tile->getMaxInDeck(), 11);
    EXPECT_STREQ(tile->getCardFraction(), "");
    EXPECT_EQ(tile->getCardCount(), 2);
    EXPECT_EQ(numberOn(tile, Tile::kTagCount), "2");
}

TEST_F(CardTileTest, CopyBadgeFollowsTheCountButTheGemKeepsItsNumber) {
    Tile* tile = addTile("uef_rifleman", 2);
    EXPECT_EQ(numberOn(tile, Tile::kTagCount), "2");
    tile->addCardCount();
    EXPECT_EQ(tile->getCardCount(), 3);
    EXPECT_EQ(numberOn(tile, Tile::kTagCount), "3");
    tile->setCardCount(0);
    EXPECT_EQ(numberOn(tile, Tile::kTagCount), "0");

    tile->setCommandPoints(7);
    EXPECT_EQ(tile->getCommandPoints(), 7);
    EXPECT_EQ(numberOn(tile, Tile::kTagRate), "1");

    tile->setCardCountVisible(false);
    EXPECT_FALSE(tile->getChildByTag(Tile::kTagCount)->isVisible());
}

TEST_F(CardTileTest, RarityColours) {
    struct Case {
        const char* id;
        engine::Color3B colour;
    };
    const Case kCases[] = {
        {"uef_rifleman", {231, 177, 99}},      // bronze
        {"uef_gunship", {196, 196, 196}},      // silver
        {"uef_siege_walker", {243, 218, 78}},  // gold
        {"uef_dreadnought", {77, 235, 255}},   // platinum
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(addTile(c.id, 1)->getRarityColor(), c.colour);
    }
}

TEST_F(CardTileTest, LiftAddsTheShadowOnceAndDropBringsItBack) {
    Tile* tile = addTile("kht_leaper", 1, {500, 200});
    scene()->runAction(tile->getActionChangeCard(true, 0.2f));
    auto* shadow = tile->getChildByTag(Tile::kTagShadow);
    ASSERT_NE(shadow, nullptr);
    EXPECT_EQ(shadow->getOpacity(), 130);
    EXPECT_EQ(shadow->getLocalZOrder(), -10);
    EXPECT_EQ(tile->getCardStartMovePos(), engine::Vec2(500, 200));
    step(0.25);
    EXPECT_FLOAT_EQ(tile->getScaleX(), 1.4f);
    EXPECT_EQ(shadow->getPosition(), centre(tile) + Tile::kShadowLifted);

    tile->setPosition(700, 300);
    scene()->runAction(tile->getActionChangeCard(false, 0.2f));
    step(0.25);
    EXPECT_FLOAT_EQ(tile->getScaleX(), 1.0f);
    EXPECT_FLOAT_EQ(tile->getScaleY(), 1.0f);
    EXPECT_EQ(shadow->getPosition(), centre(tile));
    // The shadow is made once; the start position is the one recorded then.
    EXPECT_EQ(tile->getCardStartMovePos(), engine::Vec2(500, 200));
}

TEST_F(CardTileTest, MoveWithShadowKeepsTheTilesMirroring) {
    struct Case {
        const char* name;
        float scaleX;
    };
    const Case kCases[] = {{"plain", 1}, {"mirrored left-right", -1}};
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        Tile* tile = addTile("bae_drone", 1, {100, 100});
        tile->setScaleX(c.scaleX);
        tile->getActionChangeCard(true, 0.2f);  // adds the shadow; not run
        tile->runAction(tile->getActionCardMoveWithShadow(0.4f, {600, 300}, 20));
        step(0.1);
        EXPECT_NEAR(tile->getScaleX(), c.scaleX * 1.4f, 1e-4);
        EXPECT_NEAR(tile->getScaleY(), 1.4f, 1e-4);
        EXPECT_EQ(tile->getChildByTag(Tile::kTagShadow)->getPosition(), centre(tile) + Tile::kShadowLifted);
        step(0.35);
        EXPECT_FLOAT_EQ(tile->getScaleX(), c.scaleX);
        EXPECT_FLOAT_EQ(tile->getScaleY(), 1.0f);
        EXPECT_EQ(tile->getPosition(), engine::Vec2(580, 300 - 0.1f));
        EXPECT_EQ(tile->getChildByTag(Tile::kTagShadow)->getPosition(), centre(tile));
        tile->removeFromParent();
    }
}

TEST_F(CardTileTest, TutorialHandAppearsAndGoes) {
    Tile* tile = addTile("neu_duelist", 1);
    tile->runAction(tile->addCardDemoHand());
    engine::Node* hand = tile->getChildByTag(Tile::kTagDemoHand);
    engine::Node* shadow = tile->getChildByTag(Tile::kTagShadow);
    ASSERT_NE(hand, nullptr);
    ASSERT_NE(shadow, nullptr);
    ASSERT_NE(shadow->getChildByTag(Tile::kTagDemoHandShadow), nullptr);
    EXPECT_EQ(hand->getPosition(), centre(tile) + engine::Vec2(120, -170));
    step(0.25);
    EXPECT_EQ(hand->getOpacity(), 255);
    EXPECT_FLOAT_EQ(hand->getScale(), 1.0f);
    EXPECT_EQ(shadow->getChildByTag(Tile::kTagDemoHandShadow)->getOpacity(), 130);

    tile->runAction(tile->setRemoveCardDemoHand());
    step(0.25);
    EXPECT_EQ(tile->getChildByTag(Tile::kTagDemoHand), nullptr);
    EXPECT_EQ(shadow->getChildByTag(Tile::kTagDemoHandShadow), nullptr);
    // Asked again with no hand left, it gives an action that does nothing.
    tile->runAction(tile->setRemoveCardDemoHand());
    step(0.05);
    EXPECT_TRUE(logContains("has no tutorial hand to remove"));
}

TEST_F(CardTileTest, CloneAnswersLikeTheOriginal) {
    Tile* tile = addTile("dna_abomination", 2, {320, 240});
    tile->getActionChangeCard(true, 0.1f);
    tile->setCardCount(3);
    tile->setCardStartMovePos({11, 22});
    tile->setAttack(9);
    tile->setScaleX(-1);

    Tile* copy = tile->cloneCard();
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->getName(), tile->getName());
    EXPECT_EQ(copy->getPosition(), tile->getPosition());
    EXPECT_FLOAT_EQ(copy->getScaleX(), -1);
    EXPECT_EQ(copy->getContentSize(), tile->getContentSize());
    EXPECT_EQ(copy->getCardCount(), 3);
    EXPECT_EQ(copy->getCardStartMovePos(), engine::Vec2(11, 22));
    EXPECT_EQ(copy->getAttack(), 9);
    EXPECT_EQ(copy->getHealth(), tile->getHealth());
    EXPECT_EQ(copy->getInitiative(), tile->getInitiative());
    EXPECT_EQ(copy->getCommandPoints(), tile->getCommandPoints());
    EXPECT_EQ(copy->getViktoryPoints(), tile->getViktoryPoints());
    EXPECT_EQ(copy->getMaxInDeck(), tile->getMaxInDeck());
    EXPECT_EQ(copy->getRarityColor(), tile->getRarityColor());
    EXPECT_STREQ(copy->getCardName(), tile->getCardName());
    EXPECT_STREQ(copy->getCardText(), tile->getCardText());
    EXPECT_STREQ(copy->getCardFraction(), "DNA");
    EXPECT_EQ(copy->getCardType(), tile->getCardType());
    EXPECT_EQ(copy->isTypeHeavy(), tile->isTypeHeavy());
    EXPECT_EQ(copy->isTypeOrganic(), tile->isTypeOrganic());
    EXPECT_EQ(copy->getTypeRegeneration(), tile->getTypeRegeneration());
    EXPECT_NE(copy->getTypeRegeneration(), 0);
    EXPECT_EQ(copy->getTypeSplashDamage(), tile->getTypeSplashDamage());
    EXPECT_EQ(copy->getTypeExplosive(), tile->getTypeExplosive());
    for (int tag : {Tile::kTagGreenLight, Tile::kTagRedLight, Tile::kTagFrame, Tile::kTagRate,
                    Tile::kTagCount, Tile::kTagShadow}) {
        EXPECT_NE(copy->getChildByTag(tag), nullptr) << tag;
    }
    EXPECT_EQ(numberOn(copy, Tile::kTagCount), "3");
    EXPECT_EQ(numberOn(copy, Tile::kTagRate), numberOn(tile, Tile::kTagRate));
    // The copy is a tile of its own: counting on it leaves the original alone.
    copy->addCardCount();
    EXPECT_EQ(tile->getCardCount(), 3);
}

}  // namespace
}  // namespace varn::test
