// The overlays of a battle card: aura rings, the stealth look, the cover image that glides onto a
// shielded card, the no-target hint and the force-field ripple, on real cards in simulated time.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "Classes/GameEffects/VarnForceField.h"
#include "Classes/GameEffects/VarnZoneAminate.h"
#include "Classes/GameScene/VarnCard.h"
#include "Classes/GameScene/VarnGame.h"
#include "Classes/GameScene/VarnGameTags.h"
#include "Classes/GameScene/VarnSortInfo.h"
#include "Classes/GameScene/VarnStatistics.h"
#include "data/VarnCardData.h"
#include "engine/base/Array.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/render/Label.h"
#include "tests/battle/PresentationTest.h"

namespace varn::test {
namespace {

constexpr const char* kPlain = "uef_rifleman";           // no aura, no stealth, initiative 6
constexpr const char* kBlueAura = "uef_drill_sergeant";  // an aura that only raises: blue ring
constexpr const char* kBothAuras = "neu_the_broker";     // raises and lowers: both rings, initiative 6
constexpr const char* kAuraCover = "isd_oracle";         // an aura with cover
constexpr const char* kGainCover = "dna_progenitor";     // a record with gain cover
constexpr const char* kStealthy = "uef_commando";
// Loops and helpers count upwards from these tags, so cards standing on the table together stay
// distinguishable. place() takes any tag below kOpponentTag as the player's side, so an offset
// such as kPlayerTag + 11 must stay below it.
constexpr int kPlayerTag = VarnGame::kFirstPlayerCardTag;
constexpr int kOpponentTag = VarnGame::kFirstOpponentCardTag;
constexpr uint8_t kTranslucent = 130;
constexpr uint8_t kOpaque = 255;

// Each test gets a table with a force field under the battle layer and an array that the
// statistics treat as the cards of the battle. A test places cards, changes their record or area,
// steps the simulated time and then looks up the overlay nodes by tag.
class CardOverlaysTest : public PresentationTest {
protected:
    void SetUp() override {
        PresentationTest::SetUp();
        // A fatal assertion in the base SetUp() only returns from that function. Without this
        // check the lines below would go on to use a layer and statistics that may not have been
        // set up.
        if (HasFatalFailure()) return;
        cards_ = engine::RefPtr<engine::Array>(engine::Array::create());
        statistics()->setArrayCards(cards_.get());
        table_ = engine::Node::create();
        // Tests that exchange the table or the field find the old one by these tags, so a
        // replacement has to be added under the same tag.
        layer()->addChild(table_, 0, varn_game::kTagLayoutRoot);
        field_ = VarnForceField::create();
        ASSERT_NE(field_, nullptr);
        table_->addChild(field_, 1, varn_game::kTagForceField);
    }
    void TearDown() override {
        // The statistics let go of the array before the fixture drops its own reference, and both
        // happen before the base class takes down its part.
        statistics()->setArrayCards(nullptr);
        cards_.reset();
        PresentationTest::TearDown();
    }

public:
    // A card of the battle in the area at the point; the tag names its side.
    VarnCard* place(const char* name, int tag, int area, const engine::Point& at = {400, 300}) {
        // The second argument is the side, worked out from the tag: true for the player's tags,
        // false from kOpponentTag upwards.
        VarnCard* card = addCard(name, tag < kOpponentTag, tag);
        if (!card) return nullptr;
        cards_->addObject(card);
        // Entering an area is what settles the overlays; several tests check rings or the stealth
        // look right after this call. The card is already in the battle's array by then, and
        // anything the look depends on, such as the detector flags, must be set before place() is
        // called.
        card->setArea(area);
        card->setPosition(at);
        return card;
    }
    // Drops the card from the array and from the scene, the two places where place() and addCard()
    // put it. A caller that still needs the card afterwards must hold a reference of its own, as
    // the force-field test does with retain().
    void leaveBattle(VarnCard* card) {
        cards_->removeObject(card);
        card->removeFromParent();
    }

protected:
    // False both for a missing child and for a hidden one. Where the difference matters, a test
    // also compares getChildByTag() with nullptr.
    static bool shown(const VarnCard* card, int tag) {
        const engine::Node* child = card->getChildByTag(tag);
        return child && child->isVisible();
    }

    engine::RefPtr<engine::Array> cards_;
    // Plain pointers to nodes that the scene owns. Removing a node by its tag leaves the pointer
    // stale, so a test that does so must assign a new node or stop using the member.
    engine::Node* table_ = nullptr;
    VarnForceField* field_ = nullptr;
};

// Each card goes through three stages: in the hand, on a unit row with its aura acting, and on an
// action row with the aura switched off. The record decides which rings exist; the stage decides
// only whether they are visible.
TEST_F(CardOverlaysTest, AuraRingsFollowTheRecordAndShowOnlyWhileTheAuraActsFromARow) {
    struct Case {
        const char* name;
        const char* card;
        bool blue;
        bool red;
    };
    const Case kCases[] = {
        {"no aura", kPlain, false, false},
        {"raising aura", kBlueAura, true, false},
        {"raising and lowering aura", kBothAuras, true, true},
    };
    // The cards of earlier cases stay on the table, so each case takes the next tag.
    int tag = kPlayerTag;
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        VarnCard* card = place(c.card, tag++, VarnCard::kAreaPlayerHand);
        ASSERT_NE(card, nullptr);
        EXPECT_EQ(card->getChildByTag(VarnCard::kTagBlueAura) != nullptr, c.blue);
        EXPECT_EQ(card->getChildByTag(VarnCard::kTagRedAura) != nullptr, c.red);
        // In the hand the rings already exist as children, as the two checks above show, but they
        // are hidden.
        EXPECT_FALSE(shown(card, VarnCard::kTagBlueAura));
        EXPECT_FALSE(shown(card, VarnCard::kTagRedAura));

        card->setArea(VarnCard::kAreaPlayerUnits);
        EXPECT_EQ(shown(card, VarnCard::kTagBlueAura), c.blue);
        EXPECT_EQ(shown(card, VarnCard::kTagRedAura), c.red);

        // The flag is cleared first so that setArea() finds the aura off. The card is still in a
        // row then, so being on the table is not enough to show a ring.
        card->getCardData()->setAuraActActive(false);
        card->setArea(VarnCard::kAreaPlayerActions1);
        EXPECT_FALSE(shown(card, VarnCard::kTagBlueAura));
        EXPECT_FALSE(shown(card, VarnCard::kTagRedAura));
    }
}

// The two rings take turns in slots of length t: blue flashes from 0 to t, red from t to 2t, and
// blue again from 2t. The test samples the middle of the first three slots, at t/2, 3t/2 and 5t/2.
TEST_F(CardOverlaysTest, RingsPulseInTurnAtThePaceOfTheInitiative) {
    VarnCard* card = place(kBothAuras, kPlayerTag, VarnCard::kAreaPlayerUnits);
    ASSERT_NE(card, nullptr);
    // The pace below is computed for an initiative of 6, so a changed record should fail here and
    // not in the opacity checks.
    ASSERT_EQ(card->getCardData()->getInitiative(), 6);
    // About 4.33 s; a higher initiative gives a shorter flash. The 20.0 matters: 20 / 6 in
    // integers is 3, which would make t exactly 4 and put the samples off the middle of the
    // flashes.
    const double t = 20.0 / 6 + 1;
    engine::Node* blue = card->getChildByTag(VarnCard::kTagBlueAura);
    engine::Node* red = card->getChildByTag(VarnCard::kTagRedAura);
    ASSERT_NE(blue, nullptr);
    ASSERT_NE(red, nullptr);
    EXPECT_EQ(blue->getLocalZOrder(), -1);
    // At the card's centre, as the lights are.
    EXPECT_EQ(blue->getPosition(), card->getChildByTag(VarnCard::kTagGreenLight)->getPosition());

    // Half-way through the blue flash: at its brightest and swollen to 1.0; red still rests.
    step(t / 2);
    EXPECT_NEAR(blue->getOpacity(), 150, 3);
    EXPECT_NEAR(blue->getScaleX(), 1.0, 0.02);
    // Half-way through the red flash after its rest: bright, stretched upwards.
    step(t);
    // 1.5t have passed, about 6.5 s, which is the middle of red's slot. Red swells to 1.0 across
    // and 1.1 upwards, whereas blue is checked across only.
    EXPECT_NEAR(red->getOpacity(), 150, 3);
    EXPECT_NEAR(red->getScaleX(), 1.0, 0.02);
    EXPECT_NEAR(red->getScaleY(), 1.1, 0.02);
    EXPECT_NEAR(blue->getScaleX(), 1.4, 0.001);  // the blue ring rests at its largest
    // The blue ring's second flash starts after its rest.
    step(t);
    // 2.5t have passed, about 10.8 s. Blue being bright again here shows that the whole cycle
    // lasts 2t, one flash and one rest for each ring.
    EXPECT_NEAR(blue->getOpacity(), 150, 3);
}

TEST_F(CardOverlaysTest, RemovedRingsComeBackShowingWhenTheCardIsRevivedOnItsRow) {
    VarnCard* card = place(kBothAuras, kPlayerTag, VarnCard::kAreaPlayerUnits);
    ASSERT_NE(card, nullptr);
    card->setCardDead(true);
    // Takes both ring nodes off the card and also clears the aura in the record, so the two stay
    // in step. The second call below has to cope with a card that has neither.
    card->removeCardAura();
    EXPECT_EQ(card->getChildByTag(VarnCard::kTagBlueAura), nullptr);
    EXPECT_EQ(card->getChildByTag(VarnCard::kTagRedAura), nullptr);
    EXPECT_FALSE(card->getCardData()->isAuraPresent());
    card->removeCardAura();  // nothing left to remove

    // The card has not left its unit row since place(), so reviving it must bring the rings back
    // visible at once, with no further setArea().
    card->setCardLive(3);
    EXPECT_TRUE(card->getCardData()->isAuraPresent());
    EXPECT_TRUE(shown(card, VarnCard::kTagBlueAura));
    EXPECT_TRUE(shown(card, VarnCard::kTagRedAura));
    // The rings are counted over all the children because getChildByTag() returns a single node
    // and would not reveal a ring that had been added twice.
    int rings = 0;
    for (engine::Node* child : card->getChildren())
        rings += child->getTag() == VarnCard::kTagBlueAura || child->getTag() == VarnCard::kTagRedAura;
    EXPECT_EQ(rings, 2);
}

// Only the other side's detector matters to a unit in a row. The first case has the player's own
// detector present and the card stays translucent; in the second the opponent has one and the card
// turns opaque.
TEST_F(CardOverlaysTest, StealthLooksTranslucentWhereTheOtherSideCannotDetectIt) {
    struct Case {
        const char* name;
        const char* card;
        int tag;
        int area;
        bool playerDetector;
        bool opponentDetector;
        bool translucent;
    };
    // The areas are plain numbers here: 2 and 3 are the unit rows of the player and the opponent,
    // 4 and 5 their hands, and 6 is an action row. In the player's own hand the look stays even
    // with both detectors present.
    const Case kCases[] = {
        {"player's row, no enemy detector", kStealthy, kPlayerTag, 2, true, false, true},
        {"player's row, enemy detector", kStealthy, kPlayerTag, 2, false, true, false},
        {"opponent's row, no player detector", kStealthy, kOpponentTag, 3, false, true, true},
        {"opponent's row, player detector", kStealthy, kOpponentTag, 3, true, false, false},
        {"player's hand despite detectors", kStealthy, kPlayerTag, 4, true, true, true},
        {"opponent's hand, face down", kStealthy, kOpponentTag, 5, false, false, false},
        {"action row", kStealthy, kPlayerTag, 6, false, false, false},
        {"no stealth", kPlain, kPlayerTag, 2, false, false, false},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        // Both flags are set before place(), because the card takes its look when it enters the
        // area and this loop never calls setCardUpdateStealth().
        statistics()->setPlayerDetectorPresent(c.playerDetector);
        statistics()->setOpponentDetectorPresent(c.opponentDetector);
        VarnCard* card = place(c.card, c.tag, c.area);
        ASSERT_NE(card, nullptr);
        EXPECT_EQ(card->getOpacity(), c.translucent ? kTranslucent : kOpaque);
        EXPECT_EQ(card->getChildByTag(VarnCard::kTagStealth) != nullptr, c.translucent);
        // The cases share two tags, so each card must be gone before the next one is placed.
        leaveBattle(card);
    }
}

TEST_F(CardOverlaysTest, AStealthyUnitTurnsOpaqueOnceTheEnemyHasADetector) {
    VarnCard* card = place(kStealthy, kPlayerTag, VarnCard::kAreaPlayerUnits);
    ASSERT_NE(card, nullptr);
    // The pointer is kept so that the later check can tell the same node from a new one of the
    // same kind.
    auto* shimmer = dynamic_cast<VarnZoneAminate*>(card->getChildByTag(VarnCard::kTagStealth));
    ASSERT_NE(shimmer, nullptr);
    EXPECT_EQ(card->getOpacity(), kTranslucent);
    EXPECT_EQ(shimmer->getLocalZOrder(), 0);
    // In the card's own coordinates: on the left edge, at half the height.
    EXPECT_EQ(shimmer->getPosition(), engine::Vec2(0, card->getContentSize().height / 2));
    EXPECT_EQ(shimmer->getChildrenCount(), 15u);
    // Nothing has changed since the card entered its row, so this update must leave the existing
    // shimmer alone and not stack a second one on it.
    card->setCardUpdateStealth();
    EXPECT_EQ(card->getChildByTag(VarnCard::kTagStealth), shimmer);  // added once

    statistics()->setOpponentDetectorPresent(true);
    // The update reads the detector flag afresh, restores full opacity and takes the shimmer off
    // the card. The shimmer pointer must not be used after this call.
    card->setCardUpdateStealth();
    EXPECT_EQ(card->getOpacity(), kOpaque);
    EXPECT_EQ(card->getChildByTag(VarnCard::kTagStealth), nullptr);
}

// getAuraGainCardCover() answers with the card itself when nothing covers it, so a case that
// expects no cover returns target. Each case starts from an empty battle and arranges its cards
// around one target.
TEST_F(CardOverlaysTest, TheCoverIsTheGainCoverOrTheLastAuraCoverActingOnTheCard) {
    struct Case {
        const char* name;
        // The fixture arrives as a reference to the base class. A test is a subclass of it, and
        // C++ lets a subclass reach protected members only through its own type, so place() and
        // leaveBattle() have to be public.
        std::function<VarnCard*(CardOverlaysTest&, VarnCard* target)> arrange;  // the expected cover
        bool gainCoverTarget;
    };
    // Places an aura card and, when a target is given, enters the target among the cards the aura
    // acts on. With nullptr the aura stands in the row but does not act on the target.
    auto auraCard = [](CardOverlaysTest& t, const char* name, int tag, VarnCard* target) {
        VarnCard* aura = t.place(name, tag, VarnCard::kAreaPlayerUnits);
        if (aura && target) aura->getCardData()->setAddAuraActCardArray(target);
        return aura;
    };
    const Case kCases[] = {
        {"none", [](CardOverlaysTest&, VarnCard* target) { return target; }, false},
        {"gain cover",
         [](CardOverlaysTest& t, VarnCard* target) {
             // The offset of 10 keeps the tag clear of the target, which holds kPlayerTag itself.
             VarnCard* gain = t.place(kPlain, kPlayerTag + 10, VarnCard::kAreaPlayerUnits);
             target->getCardData()->setAddGainCardArray(gain);
             return gain;
         },
         true},
        {"gain cover that has left the battle",
         [](CardOverlaysTest& t, VarnCard* target) {
             VarnCard* gain = t.place(kPlain, kPlayerTag + 10, VarnCard::kAreaPlayerUnits);
             target->getCardData()->setAddGainCardArray(gain);
             // The target's record was told of the gain card before that card left, so the lookup
             // must also notice that it is no longer in the battle.
             t.leaveBattle(gain);
             return target;
         },
         true},
        {"last of two aura covers",
         [auraCard](CardOverlaysTest& t, VarnCard* target) {
             // Both auras act on the target. The one placed second, with tag kPlayerTag + 11,
             // stands later in the battle's array and is the expected answer.
             auraCard(t, kAuraCover, kPlayerTag + 10, target);
             return auraCard(t, kAuraCover, kPlayerTag + 11, target);
         },
         false},
        {"aura cover acting elsewhere",
         [auraCard](CardOverlaysTest& t, VarnCard* target) {
             // This aura has cover and stands in the same row, but the target was never entered
             // among its cards, so it must not count.
             auraCard(t, kAuraCover, kPlayerTag + 10, nullptr);
             return target;
         },
         false},
        {"aura without cover",
         [auraCard](CardOverlaysTest& t, VarnCard* target) {
             // The reverse of the case before: this aura acts on the target, but its record offers
             // no cover.
             auraCard(t, kBlueAura, kPlayerTag + 10, target);
             return target;
         },
         false},
        {"aura cover switched off",
         [auraCard](CardOverlaysTest& t, VarnCard* target) {
             auraCard(t, kAuraCover, kPlayerTag + 10, target)->getCardData()->setAuraActActive(false);
             return target;
         },
         false},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        VarnCard* target =
            place(c.gainCoverTarget ? kGainCover : kPlain, kPlayerTag, VarnCard::kAreaPlayerUnits);
        ASSERT_NE(target, nullptr);
        // Guards the choice of records: a gain-cover case run with a record without gain cover
        // would test the wrong path.
        ASSERT_EQ(target->getCardData()->isGainCover(), c.gainCoverTarget);
        VarnCard* expected = c.arrange(*this, target);
        EXPECT_EQ(target->getAuraGainCardCover(), expected);

        // Without a cover no image glides in.
        target->addAuraGainCardCoverImage(0.6f);
        // The image hangs on the layer and not on the card. An expected value other than the
        // target means there is a cover, and so there must be an image.
        EXPECT_EQ(layer()->getChildByTag(VarnCard::kTagCoverImage) != nullptr, expected != target);
        // With a glide of 0.6 s the image waits and fades for another 0.4 s, so one second sees it
        // out and the next case starts with a clean layer.
        step(1);
        EXPECT_EQ(layer()->getChildByTag(VarnCard::kTagCoverImage), nullptr);
        while (cards_->count() > 0) leaveBattle(static_cast<VarnCard*>(cards_->objectAtIndex(0)));
    }
}

// The image lives for about 5/3 of the time passed in: t for the glide, then a wait and a fade of
// t/3 each. With t = 0.6 that is 0.6 + 0.2 + 0.2 = 1 s.
TEST_F(CardOverlaysTest, TheCoverImageGlidesOntoTheCardSwellingAndFadesAway) {
    VarnCard* target = place(kPlain, kPlayerTag, VarnCard::kAreaPlayerUnits, {400, 300});
    VarnCard* cover = place(kAuraCover, kPlayerTag + 1, VarnCard::kAreaPlayerUnits, {700, 420});
    ASSERT_NE(target, nullptr);
    ASSERT_NE(cover, nullptr);
    // The aura has to be acting on the target; standing in the same row is not enough to make it
    // the cover.
    cover->getCardData()->setAddAuraActCardArray(target);
    const float t = 0.6f;
    target->addAuraGainCardCoverImage(t);
    auto* ghost = dynamic_cast<engine::Sprite*>(layer()->getChildByTag(VarnCard::kTagCoverImage));
    ASSERT_NE(ghost, nullptr);
    engine::Node* shadow = ghost->getChildByTag(VarnCard::kTagShadow);
    ASSERT_NE(shadow, nullptr);
    EXPECT_EQ(ghost->getLocalZOrder(), 100);
    EXPECT_EQ(ghost->getOpacity(), 130);
    // The image starts where the cover stands, at (700, 420), and heads for the target at (400,
    // 300).
    EXPECT_EQ(ghost->getPosition(), cover->getPosition());
    EXPECT_EQ(ghost->getContentSize(), cover->getContentSize());  // the cover's face
    EXPECT_EQ(shadow->getOpacity(), 130);
    EXPECT_EQ(shadow->getLocalZOrder(), -2);

    step(t / 2);
    // The swelling peaks at the middle of the glide and is back to 1 on landing.
    EXPECT_NEAR(ghost->getScale(), 1.4, 0.01);
    // The shadow moves away to the lower right as the image swells and returns beneath it on
    // landing, which makes the image look lifted off the table.
    EXPECT_NEAR(shadow->getPositionX(), 35, 0.5);
    EXPECT_NEAR(shadow->getPositionY(), -35, 0.5);
    // Half-way between 700 and 400.
    EXPECT_NEAR(ghost->getPositionX(), 550, 1);
    step(t / 2);
    EXPECT_EQ(ghost->getPosition(), target->getPosition());
    EXPECT_NEAR(ghost->getScale(), 1, 0.001);
    EXPECT_NEAR(shadow->getPositionX(), 0, 0.001);
    EXPECT_EQ(ghost->getOpacity(), 130);  // waits before it fades
    // 0.3 s after the landing: the wait of 0.2 s is over and the fade has run for 0.1 s.
    step(t / 3 + t / 6);
    EXPECT_LT(ghost->getOpacity(), 130);
    // The last 0.1 s of the fade plus a margin of 0.05 s. The image is then removed, so it is
    // looked up again by tag and the ghost pointer is no longer used.
    step(t / 6 + 0.05);
    EXPECT_EQ(layer()->getChildByTag(VarnCard::kTagCoverImage), nullptr);
}

TEST_F(CardOverlaysTest, ACoverWithoutAFacePictureStillGlidesAndGoes) {
    VarnCard* target = place(kGainCover, kPlayerTag, VarnCard::kAreaPlayerUnits);
    VarnCard* cover = place(kShieldCard, kPlayerTag + 1, VarnCard::kAreaPlayerUnits, {700, 420});
    ASSERT_NE(target, nullptr);
    ASSERT_NE(cover, nullptr);
    // Here the cover comes through the gain list and not through an aura, so this test also takes
    // the second path to a cover image.
    target->getCardData()->setAddGainCardArray(cover);
    target->addAuraGainCardCoverImage(0.3f);
    // The missing picture is reported under its path, yet an image node is created all the same.
    // Without a node there would be nothing to carry the movement and the removal.
    EXPECT_TRUE(logContains("images/cardface/test_shield_cycle.png"));
    engine::Node* ghost = layer()->getChildByTag(VarnCard::kTagCoverImage);
    ASSERT_NE(ghost, nullptr);
    step(0.3);
    EXPECT_EQ(ghost->getPosition(), target->getPosition());
    // After a glide of 0.3 s the wait and fade take 2/3 of that, 0.2 s; the other 0.05 s is
    // margin.
    step(0.25);
    EXPECT_EQ(layer()->getChildByTag(VarnCard::kTagCoverImage), nullptr);
}

TEST_F(CardOverlaysTest, TheNoTargetHintShowsStaggeredUnlessTheCardHasMoved) {
    struct Case {
        const char* name;
        int attempt;
        bool madeMove;
        bool shown;
    };
    const Case kCases[] = {
        {"first attempt", 1, false, true},
        {"third attempt", 3, false, true},
        {"card that has moved", 2, true, false},
    };
    int tag = kPlayerTag;
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        VarnCard* card = place(kPlain, tag++, VarnCard::kAreaPlayerUnits);
        ASSERT_NE(card, nullptr);
        // Set before the call, because showNoTargetInfo() reads it to decide whether to show a
        // hint and then leaves it true in every case.
        card->getCardData()->setCardMadeMove(c.madeMove);
        card->showNoTargetInfo(c.attempt);
        // Its record passes when it has no target: the card is done for the round either way.
        EXPECT_TRUE(card->getCardData()->isCardMadeMove());
        engine::Node* hint = card->getChildByTag(VarnCard::kTagNoTarget);
        ASSERT_EQ(hint != nullptr, c.shown);
        // The assertion above has already settled whether a hint was expected, so a missing one
        // here is the case of the card that has moved.
        if (!hint) continue;
        ASSERT_EQ(hint->getChildrenCount(), 1u);
        auto* text = dynamic_cast<engine::Label*>(hint->getChildren().front());
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(text->getString(), "No target");
        EXPECT_EQ(text->getColor(), (engine::Color3B{0, 0, 0}));
        EXPECT_FLOAT_EQ(text->getPositionX(), 5);
        EXPECT_FLOAT_EQ(hint->getPositionX(), card->getContentSize().width / 2);
        EXPECT_FLOAT_EQ(hint->getPositionY(),
                        card->getContentSize().height - 0.25f * hint->getContentSize().height);
        EXPECT_EQ(hint->getLocalZOrder(), 1);

        // Each further attempt waits 0.2 s longer: attempt 1 starts at once, attempt 3 after 0.4
        // s.
        const double delay = (c.attempt - 1) * 0.2;
        EXPECT_EQ(hint->getOpacity(), 0);
        if (delay > 0) {
            // Stops 0.02 s short of the delay to prove that the hint is still invisible, then
            // completes the delay so that the fade-in is timed from its start.
            step(delay - 0.02);
            EXPECT_EQ(hint->getOpacity(), 0);
            step(0.02);
        }
        step(0.2);
        EXPECT_EQ(hint->getOpacity(), 200);
        // The label fades together with its holder; a holder that kept its opacity to itself would
        // leave the text visible during the delay.
        EXPECT_EQ(text->getOpacity(), 200);
        card->showNoTargetInfo(c.attempt + 1);  // one hint at a time
        EXPECT_EQ(card->getChildByTag(VarnCard::kTagNoTarget), hint);
        // The rest of the hint's life plus a margin of 0.05 s. A first attempt thus lasts 0.2 +
        // 0.8 + 0.5 = 1.5 s, and the second call above must not have prolonged it.
        step(0.8 + 0.5 + 0.05);
        EXPECT_EQ(card->getChildByTag(VarnCard::kTagNoTarget), nullptr);
    }
}

TEST_F(CardOverlaysTest, AttemptZeroTakesTheHintAwayAndLeavesTheTurnAlone) {
    VarnCard* card = place(kPlain, kPlayerTag, VarnCard::kAreaPlayerUnits);
    ASSERT_NE(card, nullptr);
    card->showNoTargetInfo(1);
    ASSERT_NE(card->getChildByTag(VarnCard::kTagNoTarget), nullptr);
    // The first call marked the card as moved. The mark is cleared so that a true value below
    // could come only from the call with 0.
    card->getCardData()->setCardMadeMove(false);
    card->showNoTargetInfo(0);
    EXPECT_EQ(card->getChildByTag(VarnCard::kTagNoTarget), nullptr);
    EXPECT_FALSE(card->getCardData()->isCardMadeMove());
    card->showNoTargetInfo(0);  // nothing left to remove
}

TEST_F(CardOverlaysTest, TheForceFieldRipplesBesideACardOnTheTableOnly) {
    struct Case {
        const char* name;
        int area;
        int strength;
        bool offStage;
        bool ripple;
    };
    // Areas 2 and 7 are rows on the table, 4 and 5 are the hands. A strength of 0 or less starts
    // no wave even beside a card in a row.
    const Case kCases[] = {
        {"unit row", 2, 3, false, true},
        {"action row", 7, 1, false, true},
        {"strength 0", 2, 0, false, false},
        {"negative strength of a shield hit", 2, -2, false, false},
        {"player's hand", 4, 3, false, false},
        {"opponent's hand", 5, 3, false, false},
        {"card removed from the battle", 2, 3, true, false},
    };
    int tag = kPlayerTag;
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        // A fresh grid for each case: its strength tells whether a wave started.
        table_->removeChildByTag(varn_game::kTagForceField);
        // Removing the old field made field_ stale, so the member is set to the new one before
        // anything reads it.
        field_ = VarnForceField::create();
        table_->addChild(field_, 1, varn_game::kTagForceField);
        VarnCard* card = place(kPlain, tag++, c.area, {500, 380});
        ASSERT_NE(card, nullptr);
        // leaveBattle() gives up the references of the array and the scene. Without this one the
        // card could be freed before showForceField() is called on it.
        card->retain();
        if (c.offStage) leaveBattle(card);
        card->showForceField(c.strength);
        card->release();
        // A new field has strength 0, so any other value can come only from this case's wave.
        EXPECT_EQ(field_->getStrength(), c.ripple ? c.strength : 0);
        if (!c.ripple) continue;
        // The wave starts in the cell nearest to a quarter card's width right of the card.
        const engine::Vec2 expected(500 + card->getContentSize().width / 4, 380);
        // Every cell is compared with the expected point, which for a card 100 wide would be (525,
        // 380). Starting from infinity lets the first cell be taken whatever its distance.
        float nearest = INFINITY;
        int value = 0;
        for (int r = 0; r < field_->getRows(); ++r) {
            for (int col = 0; col < field_->getColumns(); ++col) {
                const engine::Vec2 p = field_->getCellPosition(col, r);
                const float d = std::hypot(p.x - expected.x, p.y - expected.y);
                // The comma makes both assignments depend on the condition, so value belongs to
                // the nearest cell so far. On a tie the earlier cell stays.
                if (d < nearest) nearest = d, value = field_->getCellValue(col, r);
            }
        }
        EXPECT_EQ(value, c.strength);
    }
}

TEST_F(CardOverlaysTest, WithoutAForceFieldTheRippleIsLoggedAndSkipped) {
    table_->removeChildByTag(varn_game::kTagForceField);
    VarnCard* card = place(kPlain, kPlayerTag, VarnCard::kAreaPlayerUnits);
    ASSERT_NE(card, nullptr);
    card->showForceField(4);
    EXPECT_TRUE(logContains("no force field"));
}

TEST_F(CardOverlaysTest, ARowLayoutMoveRipplesOnlyAfterAnArrival) {
    // This frees the fixture's table together with its field, so table_ and field_ are not used in
    // this test; the local table and field take their place.
    layer()->removeChildByTag(varn_game::kTagLayoutRoot);
    engine::Node* table = engine::LayoutLoader::loadSceneFile("scene/game/Varn.json");
    ASSERT_NE(table, nullptr);
    layer()->addChild(table, 0, varn_game::kTagLayoutRoot);
    // The plain layout runs first and the arrival second, each with a new field, so a strength
    // left over from one pass cannot show up in the other.
    for (bool arrival : {false, true}) {
        SCOPED_TRACE(arrival ? "arrival" : "plain layout");
        table->removeChildByTag(varn_game::kTagForceField);
        auto* field = VarnForceField::create();
        table->addChild(field, 1, varn_game::kTagForceField);
        VarnCard* card = place(kPlain, kPlayerTag, VarnCard::kAreaPlayerUnits, {600, 300});
        ASSERT_NE(card, nullptr);
        // The card is entered in the sort info before setCorrectPosition() sends it to its place,
        // and taken out again at the end of the pass, before it leaves the battle.
        statistics()->getSortInfo()->updateCardPositions(card->getPosition(), card);
        card->setVisibleForceField(arrival);
        card->setCorrectPosition();
        step(0.2);
        EXPECT_FALSE(card->isCardLockMove());
        // An arrival sends a wave of strength 5 once the card has settled; a plain layout leaves
        // the field at rest.
        EXPECT_EQ(field->getStrength(), arrival ? 5 : 0);
        // The flag serves one move only. If it stayed set, the next ordinary layout of the row
        // would ripple as well.
        EXPECT_FALSE(card->isVisibleForceField());
        statistics()->getSortInfo()->removeCardId(card);
        leaveBattle(card);
    }
}

}  // namespace
}  // namespace varn::test
