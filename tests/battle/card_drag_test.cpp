// Card drag and drop on the real battle layout: drops under the rules, taps, aiming, the row layout,
// the playable zones and the play arrow, and the faults a finger can cause.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "Classes/GameEffects/VarnSoundPlayer.h"
#include "Classes/GameEffects/VarnSoundTable.h"
#include "Classes/GameScene/VarnCard.h"
#include "Classes/GameScene/VarnGame.h"
#include "Classes/GameScene/VarnSortInfo.h"
#include "Classes/GameScene/VarnStatistics.h"
#include "data/VarnCardData.h"
#include "engine/armature/ArmatureDataManager.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Array.h"
#include "engine/director/Director.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/touch/EventDispatcher.h"
#include "tests/battle/PresentationTest.h"

namespace varn::test {
namespace {

// The prices explain the pools expected below: starting from 10, playing the unit leaves 9 and
// playing the action card leaves 7.
constexpr const char* kUnit = "uef_rifleman";           // unit, 1 command point
constexpr const char* kAction = "bae_chain_lightning";  // action card, 3 command points
constexpr const char* kUnique = "bae_prime_core";       // unit, 7 command points, one on the table at most

// The battle layout's panels: hands 880 × 150 at (200, 0) and (200, 618); the unit rows 552 × 460
// around (640, 384), the action rows 184 × 460 around (272, 384) and (1008, 384).
constexpr engine::Point kOnUnitRow{640, 300};
// The unit row runs from 364 to 916, so its left quarter ends at 502 and x 450 falls inside it.
constexpr engine::Point kOnUnitRowLeft{450, 300};
// The rows reach from y 154 to 614 and are split at 384: y 300 lies in the player's lower half, y
// 500 in the opponent's upper half.
constexpr engine::Point kOnOpponentUnitRow{640, 500};
constexpr engine::Point kOnActionRow1{272, 300};
constexpr engine::Point kOnActionRow2{1008, 300};
// This is right of every panel: the hands end at x 1080 and the right action row at 1100.
constexpr engine::Point kNowhere{1200, 700};
constexpr float kHandY = 55;  // the middle of the hand less 20
constexpr float kHandX = 600;
// The playable zones are direct children of the table node and are looked up there by these tags.
constexpr int kTagZoneUnits = 39;
constexpr int kTagZoneActions1 = 37;
constexpr int kTagZoneActions2 = 38;

class CardDragTest : public PresentationTest {
protected:
    void SetUp() override {
        PresentationTest::SetUp();
        // A fatal failure inside the base SetUp() returns only from that function. Without this
        // check the lines below would go on with a layer and a battle state that may not be there.
        if (HasFatalFailure()) return;
        ASSERT_TRUE(engine::ArmatureDataManager::getInstance()->addArmatureFileInfo(
            "animations/CardArrow.ExportJson"));
        engine::Node* table = engine::LayoutLoader::loadSceneFile("scene/game/Varn.json");
        ASSERT_NE(table, nullptr);
        // The last argument is the tag 0, by which table() finds the layout again.
        layer()->addChild(table, 0, 0);
        // The battle state is handed a plain pointer to this array, so the fixture holds a
        // reference that keeps it alive across frames.
        cards_ = engine::RefPtr<engine::Array>(engine::Array::create());
        statistics()->setArrayCards(cards_.get());
        statistics()->setGamePhase(VarnStatistics::kPhaseTactics);
        // Ten points cover the dearest card used here, which costs 7. Tests that need a tighter
        // pool set it after this.
        statistics()->setCommandPoints1Limit(10);
        statistics()->setCommandPoints2Limit(10);
        // Sound must be on, because the tests recognise a put or a tap by the effects the audio
        // engine lists as played.
        VarnSoundPlayer::setPlaySound(true);
    }
    void TearDown() override {
        // The battle state lets go of the array before the fixture drops its reference, so it
        // never points at a freed array. Both happen before the base class takes the battle down.
        statistics()->setArrayCards(nullptr);
        cards_.reset();
        PresentationTest::TearDown();
    }

    engine::Node* table() const { return layer()->getChildByTag(0); }

    // A card of the side the tag names, resting in the area at the point.
    VarnCard* place(const char* name, int tag, int area, const engine::Point& at) {
        // The tag alone decides the side: tags below kFirstOpponentCardTag belong to the player,
        // the rest to the opponent.
        VarnCard* card = addCard(name, tag < VarnGame::kFirstOpponentCardTag, tag);
        if (!card) return nullptr;
        cards_->addObject(card);
        card->setArea(area);
        card->setPosition(at);
        // Position and start position are set to the same point, so a card sent home can be
        // checked against the point where the test put it.
        card->setStartPosition(at);
        statistics()->getSortInfo()->updateCardPositions(at, card);
        return card;
    }
    // Undoes place() in all three spots that know the card. Leaving the parent comes last, because
    // it may give up the final reference and the pointer must not be used after that.
    void remove(VarnCard* card) {
        statistics()->getSortInfo()->removeCardId(card);
        cards_->removeObject(card);
        card->removeFromParent();
    }

    static engine::EventDispatcher* touches() {
        return engine::Director::getInstance()->getEventDispatcher();
    }
    // A finger that stays down past the lift, then drags and lets go; the drop is over afterwards.
    void holdAndDrag(const engine::Point& from, const engine::Point& to) {
        touches()->dispatchTouchBegan(from);
        // The wait is what separates a hold from a tap: by its end the card has been lifted and
        // the moves that follow carry it.
        step(0.2);
        touches()->dispatchTouchMoved((from + to) * 0.5f);
        touches()->dispatchTouchMoved(to);
        touches()->dispatchTouchEnded(to);
        step(0.2);
    }
    // Counts the plays since the list began, so a test that runs several cases must compare with a
    // count taken before its own gesture.
    static size_t played(int sound) {
        size_t count = 0;
        for (const auto& p : engine::AudioEngine::getInstance()->getPlayed())
            count += p.path == VarnSoundTable::effectPath(sound);
        return count;
    }

private:
    engine::RefPtr<engine::Array> cards_;
};

// Area 4 is the player's hand, 2 the player's unit row, and 6 and 8 are the left and right action
// rows. In a case whose final area equals the starting one, the drop was refused.
TEST_F(CardDragTest, ADropPutsTheCardWhereTheRulesAllowAndOtherwiseSendsItHome) {
    struct Case {
        const char* name;
        const char* card;
        int fromArea;
        engine::Point from;
        bool survivor;
        int pool;
        engine::Point drop;
        int area;
        int poolAfter;
    };
    const engine::Point hand{kHandX, kHandY};
    const engine::Point row6{272, 319};
    const engine::Point row2{640, 319};
    // Points are charged once, when a card leaves the hand: the action card already on row 6 moves
    // to row 8 with an empty pool. An action card dropped on the unit row goes to the nearer
    // action row; x 450 is closer to row 6 at 272, while x 640 is 368 away from both centres and
    // the tie goes to row 8.
    const Case kCases[] = {
        {"unit onto its row", kUnit, 4, hand, false, 10, kOnUnitRow, 2, 9},
        {"unit beyond the pool", kUnit, 4, hand, false, 0, kOnUnitRow, 4, 0},
        {"unit onto an action row", kUnit, 4, hand, false, 10, kOnActionRow1, 4, 10},
        {"unit onto the opponent's row", kUnit, 4, hand, false, 10, kOnOpponentUnitRow, 4, 10},
        {"unit onto nothing", kUnit, 4, hand, false, 10, kNowhere, 4, 10},
        {"action card onto the unit row's left quarter, charged once", kAction, 4, hand, false, 10,
         kOnUnitRowLeft, 6, 7},
        {"action card onto the unit row's middle, the tie to row 8", kAction, 4, hand, false, 10, kOnUnitRow,
         8, 7},
        {"action card onto its row", kAction, 4, hand, false, 10, kOnActionRow2, 8, 7},
        {"action card paid for, between its rows with an empty pool", kAction, 6, row6, false, 0,
         kOnActionRow2, 8, 0},
        {"survivor back into the hand", kUnit, 2, row2, true, 10, {kHandX, 60}, 2, 10},
    };
    int tag = VarnGame::kFirstPlayerCardTag;
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        // Each case uses a fresh tag, so the put tag checked below cannot be left over from the
        // case before.
        VarnCard* card = place(c.card, ++tag, c.fromArea, c.from);
        ASSERT_NE(card, nullptr);
        card->getCardData()->setCardSurvivor(c.survivor);
        statistics()->setCommandPoints1Limit(c.pool);
        const size_t puts = played(1);

        holdAndDrag(c.from, c.drop);
        EXPECT_EQ(card->getArea(), c.area);
        EXPECT_EQ(statistics()->getCommandPoints1Limit(), c.poolAfter);
        // A refused drop counts as a put too: the battle state gets the card's tag and its
        // unchanged area, and the sound plays exactly once.
        EXPECT_EQ(statistics()->getCardPutArea(), c.area);
        EXPECT_EQ(statistics()->getCardPutTag(), card->getTag());
        EXPECT_EQ(played(1), puts + 1);
        EXPECT_FALSE(card->isCardLockMove());
        EXPECT_EQ(card->getTouchState(), 1);
        // Only the size of the scale matters here, so its sign is dropped.
        EXPECT_NEAR(std::fabs(card->getScaleX()), 1, 1e-4);
        // Of these cases only the survivor gets here, as the one refused drop that did not start
        // in the hand. The next test checks the way back to a hand slot.
        if (c.area == c.fromArea && c.fromArea != 4) {
            EXPECT_NEAR(card->getPositionX(), c.from.x, 0.01);
            EXPECT_NEAR(card->getPositionY(), c.from.y, 0.01);
        }
        // The card is removed so that the next case begins with empty rows and an empty hand.
        remove(card);
    }
}

TEST_F(CardDragTest, AHandCardThatCannotBePlayedKeepsItsSlot) {
    VarnCard* card = place(kUnit, VarnGame::kFirstPlayerCardTag + 1, 4, {kHandX, kHandY});
    ASSERT_NE(card, nullptr);
    // With an empty pool even the unit for one point cannot be played. Its slot at x 600 is off
    // the hand's middle at 640, so a card that was centred anew instead of sent back would fail
    // the check.
    statistics()->setCommandPoints1Limit(0);
    holdAndDrag({kHandX, kHandY}, kOnUnitRow);
    EXPECT_EQ(card->getArea(), 4);
    EXPECT_NEAR(card->getPositionX(), kHandX, 0.01);
    EXPECT_NEAR(card->getPositionY(), kHandY, 0.01);
}

TEST_F(CardDragTest, AQuickTapAsksForTheZoomWithoutAPut) {
    VarnCard* card = place(kUnit, VarnGame::kFirstPlayerCardTag + 1, 4, {kHandX, kHandY});
    ASSERT_NE(card, nullptr);
    tap(engine::Vec2(kHandX, kHandY));
    EXPECT_EQ(statistics()->getZoomCardId(), card);
    // Sound 2 belongs to the tap and sound 1 to a put, so the pair shows that the gesture was not
    // also taken for a drop.
    EXPECT_EQ(played(2), 1u);
    EXPECT_EQ(played(1), 0u);
    EXPECT_TRUE(logContains("click"));
    // The wait gives a lift that was still due time to show itself; the card must stay in the hand
    // and in its idle touch state.
    step(0.2);
    EXPECT_EQ(card->getArea(), 4);
    EXPECT_EQ(card->getTouchState(), 1);
}

TEST_F(CardDragTest, InTheActionPhaseAnActiveCardAimsAndNeverMoves) {
    VarnCard* card = place(kUnit, VarnGame::kFirstPlayerCardTag + 1, 2, {640, 319});
    ASSERT_NE(card, nullptr);
    // Its resting place in the row: the bottom of the row's lower half plus half its height.
    const float restY = 154 + card->getContentSize().height / 2;
    // place() set the card at y 319. Moving it to its resting place first means that a layout pass
    // after the release changes nothing, so any other shift would be a drag.
    card->setPosition(640, restY);
    statistics()->setGamePhase(VarnStatistics::kPhaseAction);
    // In the action phase the green light is what makes the card active here. A touch on it then
    // builds an aiming arrow as a child of the card instead of lifting it.
    card->setCardGreenLightEnable();
    touches()->dispatchTouchBegan({640, 319});
    EXPECT_NE(card->getChildByTag(VarnCard::kTagArrowPoint), nullptr);
    touches()->dispatchTouchMoved({640, 600});
    EXPECT_NEAR(card->getPositionY(), restY, 0.01);
    touches()->dispatchTouchEnded({640, 600});
    step(0.2);
    EXPECT_EQ(card->getChildByTag(VarnCard::kTagArrowPoint), nullptr);
    // The release point is kept as the aim, although it lies outside the card's own row and the
    // card did not move.
    EXPECT_FLOAT_EQ(statistics()->getFireMotionPos().y, 600);
    EXPECT_EQ(card->getArea(), 2);
    EXPECT_NEAR(card->getPositionX(), 640, 0.01);
    EXPECT_NEAR(card->getPositionY(), restY, 0.01);
}

TEST_F(CardDragTest, ThePlayerNeitherLiftsNorCarriesTheOpponentsCard) {
    // The mirror image of the player's hand line: the panel starts at 618, its middle is 75
    // higher, and the card rests 20 beyond that, at 713.
    const engine::Point home{kHandX, 618 + 95};
    VarnCard* card = place(kUnit, VarnGame::kFirstOpponentCardTag + 1, 5, home);
    ASSERT_NE(card, nullptr);
    touches()->dispatchTouchBegan(home);
    // This hold is as long as the one in holdAndDrag(), so a lift would have happened by now.
    step(0.2);
    EXPECT_NE(card->getLocalZOrder(), VarnCard::kRaisedZOrder);
    // The drop is aimed at the opponent's unit row, which suits the card's side, so what stops it
    // is the card's owner and not the place.
    touches()->dispatchTouchMoved(kOnOpponentUnitRow);
    touches()->dispatchTouchEnded(kOnOpponentUnitRow);
    step(0.2);
    EXPECT_EQ(card->getArea(), 5);
    EXPECT_NEAR(card->getPositionX(), home.x, 0.01);
    EXPECT_NEAR(card->getPositionY(), home.y, 0.01);
    EXPECT_NEAR(std::fabs(card->getScaleX()), 1, 1e-4);
}

TEST_F(CardDragTest, ASecondFingerTakesNoSecondCard) {
    VarnCard* first = place(kUnit, VarnGame::kFirstPlayerCardTag + 1, 4, {400, kHandY});
    VarnCard* second = place(kUnit, VarnGame::kFirstPlayerCardTag + 2, 4, {800, kHandY});
    ASSERT_TRUE(first && second);
    touches()->dispatchTouchBegan({400, kHandY}, 0);
    step(0.2);
    // Finger 1 lands on the second card while finger 0 still holds the first. It also lets go
    // first, over a row that would accept the card, so this release must neither move the second
    // card nor end the first card's drag.
    touches()->dispatchTouchBegan({800, kHandY}, 1);
    EXPECT_EQ(second->getTouchState(), 1);
    touches()->dispatchTouchMoved(kOnUnitRow, 1);
    touches()->dispatchTouchEnded(kOnUnitRow, 1);
    touches()->dispatchTouchMoved(kOnUnitRow, 0);
    touches()->dispatchTouchEnded(kOnUnitRow, 0);
    step(0.2);
    EXPECT_EQ(first->getArea(), 2);
    EXPECT_EQ(second->getArea(), 4);
    EXPECT_NEAR(second->getPositionX(), 800, 0.01);
}

TEST_F(CardDragTest, ACancelledDragSendsTheCardHomeAndTheReleaseDropsNothing) {
    struct Case {
        const char* name;
        bool byBattle;
    };
    const Case kCases[] = {{"the battle cancels", true}, {"the platform cancels", false}};
    int tag = VarnGame::kFirstPlayerCardTag;
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        VarnCard* card = place(kUnit, ++tag, 4, {kHandX, kHandY});
        ASSERT_NE(card, nullptr);
        touches()->dispatchTouchBegan({kHandX, kHandY});
        step(0.2);
        touches()->dispatchTouchMoved(kOnUnitRow);
        // The zone has to be up before the cancel; otherwise finding none at the end would prove
        // nothing.
        ASSERT_NE(table()->getChildByTag(kTagZoneUnits), nullptr);
        if (c.byBattle) {
            // The battle's cancel comes while the finger is still down. The later move and the
            // release over a legal row belong to a drag that is over, so they must neither place
            // the card nor charge for it.
            card->setCardCardTouchEnable(false);
            touches()->dispatchTouchMoved(kOnActionRow1);
            step(0.2);
            touches()->dispatchTouchEnded(kOnUnitRow);
        } else {
            touches()->dispatchTouchCancelled(kOnUnitRow);
        }
        step(0.2);
        EXPECT_EQ(card->getArea(), 4);
        EXPECT_NEAR(card->getPositionX(), kHandX, 0.01);
        EXPECT_NEAR(card->getPositionY(), kHandY, 0.01);
        EXPECT_EQ(card->getTouchState(), 1);
        EXPECT_FALSE(card->isCardLockMove());
        // The release after a cancel must not pass for a tap either, so no zoom is asked for.
        EXPECT_EQ(statistics()->getZoomCardId(), nullptr);
        EXPECT_EQ(table()->getChildByTag(kTagZoneUnits), nullptr);
        remove(card);
    }
}

TEST_F(CardDragTest, ACardTakenOffTheTableMidDragLeavesNothingBehind) {
    VarnCard* card = place(kUnit, VarnGame::kFirstPlayerCardTag + 1, 2, {640, 319});
    ASSERT_NE(card, nullptr);
    card->setCardGreenLightEnable();
    touches()->dispatchTouchBegan({640, 319});
    step(0.2);
    // remove() gives up the references of the array and the layer. This one keeps the card alive
    // so that its state can still be read afterwards.
    engine::RefPtr<VarnCard> hold(card);
    remove(card);
    EXPECT_EQ(layer()->getChildByTag(11071), nullptr);  // the aiming arrow
    EXPECT_EQ(card->getTouchState(), 1);
    // The finger is still down when the card has left the scene. Its remaining moves and its
    // release must not reach the card, whose area stays as it was.
    touches()->dispatchTouchMoved(kOnUnitRow);
    touches()->dispatchTouchEnded(kOnUnitRow);
    step(0.2);
    EXPECT_EQ(card->getArea(), 2);
}

TEST_F(CardDragTest, TheZonesShowWhereAHeldHandCardMayBePlayed) {
    struct Case {
        const char* name;
        const char* card;
        // The action card costs 3, so a pool of 2 shows no zone at all, even though the card's
        // kind would fit both action rows.
        int pool;
        std::vector<int> zones;
    };
    const Case kCases[] = {
        {"unit", kUnit, 10, {kTagZoneUnits}},
        {"action card", kAction, 10, {kTagZoneActions1, kTagZoneActions2}},
        {"beyond the pool", kAction, 2, {}},
    };
    const int kAllZones[] = {kTagZoneUnits, kTagZoneActions1, kTagZoneActions2};
    int tag = VarnGame::kFirstPlayerCardTag;
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        VarnCard* card = place(c.card, ++tag, 4, {kHandX, kHandY});
        ASSERT_NE(card, nullptr);
        statistics()->setCommandPoints1Limit(c.pool);
        touches()->dispatchTouchBegan({kHandX, kHandY});
        step(0.2);
        for (int zone : kAllZones) {
            // All three zones are checked against the list, so a zone that appears without being
            // expected fails as well as a missing one.
            const bool expected = std::find(c.zones.begin(), c.zones.end(), zone) != c.zones.end();
            EXPECT_EQ(table()->getChildByTag(zone) != nullptr, expected) << zone;
        }
        touches()->dispatchTouchEnded({kHandX, kHandY});
        step(0.2);
        for (int zone : kAllZones) EXPECT_EQ(table()->getChildByTag(zone), nullptr) << zone;
        remove(card);
    }
}

TEST_F(CardDragTest, TheSameCardLimitKeepsASecondCopyOffTheTableAndWithoutItsPlayArrow) {
    VarnCard* onTable = place(kUnique, VarnGame::kFirstPlayerCardTag + 1, 2, {640, 319});
    VarnCard* inHand = place(kUnique, VarnGame::kFirstPlayerCardTag + 2, 4, {kHandX, kHandY});
    ASSERT_TRUE(onTable && inHand);
    // The copy in the hand is blocked by the one on the table, while the copy on the table does
    // not count against itself.
    EXPECT_TRUE(inHand->_isLimitMaxOnTable());
    EXPECT_FALSE(onTable->_isLimitMaxOnTable());
    inHand->setCorrectPosition();
    step(0.2);
    EXPECT_EQ(inHand->getChildByTag(VarnCard::kTagPlayArrow), nullptr);
    // The drag starts at the card's present x, since setCorrectPosition() may have moved it away
    // from the slot it was placed in.
    holdAndDrag({inHand->getPositionX(), kHandY}, kOnUnitRow);
    EXPECT_EQ(inHand->getArea(), 4);

    // With the first copy back in the hand, the second may be played and shows its arrow until
    // the action phase opens.
    onTable->setArea(4);
    inHand->setCorrectPosition();
    step(0.2);
    EXPECT_NE(inHand->getChildByTag(VarnCard::kTagPlayArrow), nullptr);
    // The phase changes before the call that ends the tactics phase for the card. The arrow has to
    // be gone as soon as that call returns, without waiting a frame.
    statistics()->setGamePhase(VarnStatistics::kPhaseAction);
    inHand->setChangeHealthOnTacticalPhase();
    EXPECT_EQ(inHand->getChildByTag(VarnCard::kTagPlayArrow), nullptr);
}

TEST_F(CardDragTest, TheRowLayoutSpreadsTheCardsOfAnArea) {
    struct Case {
        const char* name;
        const char* card;
        int area;
        int count;
        // The first and the last card's x as fractions of the area's span; whether badges close up.
        float first;
        float last;
        bool compact;
    };
    // The spans for a card of width w: action row 6 from 180 + w/2 to 364 - w/2, the unit rows from
    // 364 + w/2 to 916 - w/2, the hand from 200 + w + 3 to 1080 - w - 3.
    struct Span {
        int area;
        float left;
        float right;
        // How many card widths the span is drawn in at each end: half a width in the rows, a whole
        // one in the hand.
        float cardWidths;
    };
    const Span kSpans[] = {{6, 180, 364, 0.5f}, {2, 364, 916, 0.5f}, {4, 203, 1077, 1}};
    // A lone card stands in the middle, and two or more in a row reach from end to end. Three hand
    // cards each take the middle of a third, hence 1/6 and 5/6; seven fill the whole span. Badges
    // still keep their places with seven units in a row and close up with eight.
    const Case kCases[] = {
        {"a lone action card in the middle", kAction, 6, 1, 0.5f, 0.5f, false},
        {"two action cards at both ends", kAction, 6, 2, 0, 1, false},
        {"seven units keep their badges", kUnit, 2, 7, 0, 1, false},
        {"eight units close them up", kUnit, 2, 8, 0, 1, true},
        {"three hand cards", kUnit, 4, 3, 1.0f / 6, 5.0f / 6, false},
        {"seven hand cards close up", kUnit, 4, 7, 0, 1, true},
    };
    int tag = VarnGame::kFirstPlayerCardTag;
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        std::vector<VarnCard*> row;
        for (int i = 0; i < c.count; ++i) {
            VarnCard* card = place(c.card, ++tag, c.area, {static_cast<float>(300 + 10 * i), 300});
            ASSERT_NE(card, nullptr);
            row.push_back(card);
        }
        // The layout depends on how many cards share the area, so it runs only after the whole row
        // has been placed.
        for (VarnCard* card : row) card->setCorrectPosition();
        step(0.2);
        const float w = row.front()->getContentSize().width;
        const Span* span = nullptr;
        for (const Span& s : kSpans)
            if (s.area == c.area) span = &s;
        ASSERT_NE(span, nullptr);
        // For a card 100 wide the hand's span would run from 303 to 977, and the first of three
        // cards would stand at 303 + 674 / 6, about 415.3.
        const float left = span->left + span->cardWidths * w;
        const float right = span->right - span->cardWidths * w;
        EXPECT_NEAR(row.front()->getPositionX(), left + c.first * (right - left), 0.01);
        EXPECT_NEAR(row.back()->getPositionX(), left + c.last * (right - left), 0.01);
        // Cards further right rest higher, so overlapping neighbours stack in order. With one
        // card, front and back are the same card and the comparison is false, as expected.
        EXPECT_EQ(row.back()->getRestZOrder() > row.front()->getRestZOrder(), c.count > 1);
        // Compact, the attack badge moves to the card's left half.
        EXPECT_EQ(row.front()->getChildByTag(VarnCard::kTagAttack)->getPositionX() < w / 2, c.compact);
        for (VarnCard* card : row) {
            EXPECT_FALSE(card->isCardLockMove());
            remove(card);
        }
    }
}

}  // namespace
}  // namespace varn::test
