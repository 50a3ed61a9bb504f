// Creation of a battle card node: its picture, record, parts and engine hooks.
#include <gtest/gtest.h>

#include "Classes/GameScene/VarnCard.h"
#include "Classes/GameScene/VarnGame.h"
#include "Classes/GameScene/VarnSortInfo.h"
#include "Classes/GameScene/VarnStatistics.h"
#include "data/VarnAllCardData.h"
#include "data/VarnCardData.h"
#include "engine/director/Director.h"
#include "engine/render/LabelBMFont.h"
#include "engine/touch/EventDispatcher.h"
#include "tests/battle/PresentationTest.h"

namespace varn::test {
namespace {

using CardCreationTest = PresentationTest;

// A new card starts with its back up, in no area, in touch state 1 and with no battle state,
// because nothing has linked it yet. The second argument picks the picture: "Cardback_BAE" becomes
// "images/cardback/Cardback_BAE.png", while the record keeps the bare name.
TEST_F(CardCreationTest, BuildsAFaceDownCardWithItsOwnRecord) {
    VarnCard* card = VarnCard::create("uef_rifleman", "Cardback_BAE");
    ASSERT_NE(card, nullptr);
    EXPECT_TRUE(logContains("VarnCard()"));
    EXPECT_EQ(card->getImageName(), "images/cardback/Cardback_BAE.png");
    EXPECT_EQ(card->getArea(), VarnCard::kAreaNone);
    EXPECT_FALSE(card->isCardFace());
    EXPECT_EQ(card->getTouchState(), 1);
    EXPECT_EQ(card->getStatistics(), nullptr);
    // getCardBack() gives a C string, so the check has to compare characters; EXPECT_EQ would
    // compare the two pointers.
    EXPECT_STREQ(card->getCardData()->getCardBack(), "Cardback_BAE");
    EXPECT_EQ(card->getCardData()->getHealth(), 4);

    // A battle's change stays on the card's record.
    VarnCardData* catalogue = VarnAllCardData::sharedAllCardData()->getCardData("uef_rifleman");
    ASSERT_NE(catalogue, nullptr);
    EXPECT_NE(card->getCardData(), catalogue);
    // Writing through the card and reading from the catalogue proves that the two records are
    // separate. If they shared storage, the catalogue would read 1 here instead of 4, and so would
    // a card made from it later.
    card->getCardData()->setHealth(1);
    EXPECT_EQ(catalogue->getHealth(), 4);
}

// Each part exists from creation on and is only hidden, so other code can find it by its tag and
// switch its visibility instead of building it when needed.
TEST_F(CardCreationTest, PartsStandAtTheirTagsAndDepthsAllHidden) {
    struct Case {
        const char* name;
        int tag;
        const char* image;  // null for a part that is no sprite
        int z;
    };
    // The depths also fix how the parts stack: the green light lies lowest at -10, below the red
    // and gold lights at -9. The shadow and the target lighting share -1, and the badges and icons
    // stand at 1 above the frame and blackout at 0.
    const Case kCases[] = {
        {"initiative badge", VarnCard::kTagInitiative, "icon/icon_initiative.png", 1},
        {"command-point badge", VarnCard::kTagCommandPoints, "icon/icon_rate.png", 1},
        {"attack badge", VarnCard::kTagAttack, "icon/icon_attack.png", 1},
        {"health badge", VarnCard::kTagHealth, "icon/icon_health.png", 1},
        {"faction frame", VarnCard::kTagFrame, "images/cardframe/Cardframe_UEF.png", 0},
        {"green light", VarnCard::kTagGreenLight, "substrate/greenlight.png", -10},
        {"red light", VarnCard::kTagRedLight, "substrate/redlight.png", -9},
        {"gold light", VarnCard::kTagGoldLight, "substrate/goldlight.png", -9},
        {"blackout", VarnCard::kTagBlackout, "substrate/blackout.png", 0},
        {"shadow", VarnCard::kTagShadow, "substrate/shadow.png", -1},
        {"dead icon", VarnCard::kTagDeadIcon, "icon/icon_dead.png", 1},
        {"ability icon", VarnCard::kTagAbilityIcon, nullptr, 1},
        {"target lighting", VarnCard::kTagTargetLighting, nullptr, -1},
    };
    VarnCard* card = VarnCard::create("uef_rifleman", "Cardback_UEF");
    ASSERT_NE(card, nullptr);
    for (const Case& c : kCases) {
        // The same checks run for every row of the table, so the trace puts the part's name into a
        // failure message.
        SCOPED_TRACE(c.name);
        engine::Node* part = card->getChildByTag(c.tag);
        // This has to be a fatal check, since the lines below dereference the part. It ends the
        // whole test, so the rows after a missing part are not looked at.
        ASSERT_NE(part, nullptr);
        EXPECT_EQ(part->getLocalZOrder(), c.z);
        EXPECT_FALSE(part->isVisible());
        // The ability icon and the target lighting have no picture to compare; for them only the
        // depth and the hidden state are checked.
        if (c.image) {
            auto* sprite = dynamic_cast<engine::Sprite*>(part);
            ASSERT_NE(sprite, nullptr);
            EXPECT_EQ(sprite->getImageName(), c.image);
        }
    }
    // No null checks are needed from here on: the loop has already ended the test if one of these
    // tags was missing.
    EXPECT_EQ(card->getChildByTag(VarnCard::kTagBlackout)->getOpacity(), 150);
    EXPECT_EQ(card->getChildByTag(VarnCard::kTagShadow)->getOpacity(), 130);
    EXPECT_FLOAT_EQ(card->getChildByTag(VarnCard::kTagCommandPoints)->getScale(), 0.8f);
}

TEST_F(CardCreationTest, BadgesShowTheRecordsNumbers) {
    VarnCard* card = VarnCard::create("uef_rifleman", "Cardback_UEF");
    ASSERT_NE(card, nullptr);
    struct Case {
        const char* name;
        int tag;
        const char* number;
    };
    const Case kCases[] = {{"initiative", VarnCard::kTagInitiative, "6"},
                           {"command points", VarnCard::kTagCommandPoints, "1"},
                           {"attack", VarnCard::kTagAttack, "2"},
                           {"health", VarnCard::kTagHealth, "4"}};
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        // The number is a grandchild of the card. Every badge uses the same kTagBadgeLabel for its
        // label, so the search must go through the badge's own tag first. The cast yields null
        // both for a missing child and for one of another type, and the next check catches either.
        auto* label =
            dynamic_cast<engine::Label*>(card->getChildByTag(c.tag)->getChildByTag(VarnCard::kTagBadgeLabel));
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->getString(), c.number);
    }
}

// A card file that fails to load still gives a usable node and a record; the record carries an
// error key and the card shows it as text. The fatal isErrorKey() check comes first because the
// rest means nothing for a good card.
TEST_F(CardCreationTest, BadCardFileShowsItsErrorKeyInRed) {
    VarnCard* bad = VarnCard::create(kBadCard, "Cardback_UEF");
    ASSERT_NE(bad, nullptr);
    ASSERT_TRUE(bad->getCardData()->isErrorKey());
    engine::LabelBMFont* mark = nullptr;
    // The mark is found by its type, not by a tag. Only direct children are visited, so the labels
    // inside the badges are never considered.
    for (engine::Node* child : bad->getChildren())
        if (auto* label = dynamic_cast<engine::LabelBMFont*>(child)) mark = label;
    ASSERT_NE(mark, nullptr);
    EXPECT_EQ(mark->getString(), bad->getCardData()->getErrorKey());
    // The extra parentheses keep the commas of the braced colour from being read as separators of
    // macro arguments.
    EXPECT_EQ(mark->getColor(), (engine::Color3B{255, 0, 0}));
    EXPECT_FLOAT_EQ(mark->getScale(), 0.5f);
    EXPECT_EQ(mark->getLocalZOrder(), 10);

    // The counter-check: a card that loaded properly has no such label, so the mark can be taken
    // as a sign of a bad file.
    VarnCard* good = VarnCard::create("uef_rifleman", "Cardback_UEF");
    for (engine::Node* child : good->getChildren())
        EXPECT_EQ(dynamic_cast<engine::LabelBMFont*>(child), nullptr);
}

// An unknown name does not make create() fail. The caller gets a node with a non-null record that
// still holds the card back it was given, and the log line is what tells of the missing entry.
TEST_F(CardCreationTest, UnknownCardIsLoggedAndStillMakesANode) {
    VarnCard* card = VarnCard::create("no_such_card", "Cardback_UEF");
    ASSERT_NE(card, nullptr);
    EXPECT_TRUE(logContains("VarnCard: card \"no_such_card\" is not in the catalogue"));
    ASSERT_NE(card->getCardData(), nullptr);
    EXPECT_STREQ(card->getCardData()->getCardBack(), "Cardback_UEF");
}

// setLinkStatistics() returns the number of cards on the board after the link. The first card is
// already linked by addCard(), so the second one gets 2; a null battle state is refused with 0 and
// a log line naming the card.
TEST_F(CardCreationTest, LinkRegistersOnTheBoardAndNullIsRefused) {
    VarnCard* first = addCard("uef_rifleman", true, VarnGame::kFirstPlayerCardTag);
    VarnCard* second = VarnCard::create("uef_sniper", "Cardback_UEF");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(statistics()->getSortInfo()->getCountCard(), 1);
    EXPECT_EQ(first->getStatistics(), statistics());
    EXPECT_EQ(second->setLinkStatistics(statistics()), 2);

    VarnCard* lone = VarnCard::create("uef_sniper", "Cardback_UEF");
    EXPECT_EQ(lone->setLinkStatistics(nullptr), 0);
    EXPECT_TRUE(logContains("VarnCard: no battle state to link uef_sniper"));
    // The second card was linked by hand and never joined the layer, so the test takes its entry
    // off the board itself.
    statistics()->getSortInfo()->removeCardId(second);
}

TEST_F(CardCreationTest, TouchHandlerLivesWhileTheCardIsInTheScene) {
    engine::EventDispatcher* dispatcher = engine::Director::getInstance()->getEventDispatcher();
    // Other listeners may already be registered, so the test compares with this count instead of a
    // fixed number.
    const size_t before = dispatcher->getListenerCount();
    VarnCard* card = addCard("uef_rifleman", true, VarnGame::kFirstPlayerCardTag);
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(dispatcher->getListenerCount(), before + 1);
    // Leaving the parent gives up the parent's reference. This extra one keeps the card alive
    // until it is added again, and the release at the end pays it back once the layer holds the
    // card.
    card->retain();
    card->removeFromParent();
    EXPECT_EQ(dispatcher->getListenerCount(), before);
    layer()->addChild(card);
    EXPECT_EQ(dispatcher->getListenerCount(), before + 1);
    card->release();
}

// copy() makes no second card: it returns the same pointer and raises the reference count by one.
// The caller therefore owes a release(), and a change made through the copy is a change to the
// original.
TEST_F(CardCreationTest, CopyIsTheSameNodeWithOneMoreReference) {
    VarnCard* card = VarnCard::create("uef_rifleman", "Cardback_UEF");
    const unsigned references = card->getReferenceCount();
    VarnCard* copy = card->copy();
    EXPECT_EQ(copy, card);
    EXPECT_EQ(card->getReferenceCount(), references + 1);
    copy->release();
}

TEST_F(CardCreationTest, DestructionIsLogged) {
    // The card gets no parent and nobody retains it, so the pool's reference is the last one and a
    // single frame is enough to destroy it.
    ASSERT_NE(VarnCard::create("uef_rifleman", "Cardback_UEF"), nullptr);
    stepFrames(1);  // the autorelease pool lets it go
    EXPECT_TRUE(logContains("~VarnCard()"));
}

TEST_F(CardCreationTest, HomeRectangleAndHitTestFollowTheContentSize) {
    VarnCard* card = VarnCard::create("uef_rifleman", "Cardback_UEF");
    const engine::Size size = card->getContentSize();
    // With a width of 0 the corner and the centre would coincide, and the checks below could not
    // tell one from the other.
    ASSERT_GT(size.width, 0);
    card->setStartPosition(engine::Point(400, 300));
    // The start position names the card's centre, while getCardPosition() gives the corner half a
    // size away. A card of 100 by 150 would have its corner at (350, 225). rect() is measured
    // around the card's own centre instead, so it does not depend on where the card stands.
    EXPECT_EQ(card->getCardPosition(), engine::Point(400 - size.width / 2, 300 - size.height / 2));
    const engine::Rect own = card->rect();
    EXPECT_FLOAT_EQ(own.origin.x, -size.width / 2);
    EXPECT_FLOAT_EQ(own.size.height, size.height);

    // The card now stands away from its start position of (400, 300), so the two checks show that
    // the hit test follows the present position. They probe one point inside and one point outside
    // the right edge.
    card->setPosition(engine::Vec2(100, 100));
    EXPECT_TRUE(card->isTouchEndThisCardPos(engine::Point(100 + size.width / 2 - 1, 100)));
    EXPECT_FALSE(card->isTouchEndThisCardPos(engine::Point(100 + size.width / 2 + 1, 100)));
}

}  // namespace
}  // namespace varn::test
