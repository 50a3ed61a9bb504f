// The zoom view on a real battle: its slide from the zoomed card's side with the hint window and the
// dimming, what it fills in for a face-up card (numbers, name, type line, typed text) and leaves for
// a face-down one, a touch on a zoomed card that is no target, the controls it locks while it
// changes, and the hand panels that slide away during the action phase.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/GameScene/VarnGameTags.h"
#include "Classes/GameScene/VarnStatistics.h"
#include "data/VarnLocalized.h"
#include "engine/application/TouchInput.h"
#include "engine/director/Director.h"
#include "engine/render/LabelTTF.h"
#include "engine/ui/Helper.h"
#include "engine/ui/Text.h"
#include "tests/battle/SituationTest.h"

namespace varn::test {
namespace {

using namespace varn_game;

// Fragments of card values, laid over a sample card's own in a setUp row. The card with initiative
// 20 acts before those with 1, so kFirst picks the actor: A in the player's situations, O in the
// opponent's turn.
constexpr const char* kFirst = "\"Initiative\": 20";
constexpr const char* kLast = "\"Initiative\": 1";
// Carries its own initiative of 1, so it takes the place of kLast in a row while also clearing the
// five trait flags.
constexpr const char* kNoTraits =
    "\"Initiative\": 1, \"TypeLight\": 0, \"TypeHeavy\": 0, \"TypeOrganic\": 0, \"TypeMechanical\": 0, "
    "\"TypeCybernetic\": 0";
constexpr int kTagCardHint = 60;
// The open view rests flush with a screen edge: at x 0 for the player's card, and at the design
// width minus 700 for the opponent's. For the player's card the hint starts at x 700, where the
// view ends.
constexpr float kZoomWidth = 700;

// The accessors look their nodes up afresh on every call instead of keeping pointers, so they stay
// right in tests that open a new situation on each pass of a loop.
class ZoomViewTest : public SituationTest {
protected:
    engine::Node* root() const { return findByTags({VarnGame::kLayerTag, kTagLayoutRoot}); }
    engine::Node* zoomNode() const { return root()->getChildByTag(kTagZoom); }
    // Relies on the zoom node having at least one child, since front() on an empty list is
    // undefined.
    engine::Node* zoomLayer() const { return zoomNode()->getChildren().front(); }
    engine::ui::Widget* zoomWidget(const char* name) const {
        return engine::ui::seekWidgetByName(zoomLayer(), name);
    }
    // The cast gives null both for a missing node and for one that is no label, so a wrong widget
    // name shows up as a failed comparison with "<no label>" and not as a crash.
    std::string text(engine::Node* node) const {
        auto* label = dynamic_cast<engine::ui::TextBase*>(node);
        return label ? label->getString() : "<no label>";
    }

    // Zooms the card and waits until the view has opened (or, for null, closed).
    bool zoom(VarnCard* card) {
        situation_->game()->getStatistics()->setZoomCardId(card);
        // Visibility alone would be met while the view is still sliding, hence the checks for the
        // change flag and running actions. The tests alternate between a card and null, so the
        // visibility term has to flip on each call; going straight from one card to another would
        // find it already met.
        return runUntil(
            [&] {
                return zoomNode()->isVisible() == (card != nullptr) &&
                       !situation_->game()->isZoomChanging() && zoomNode()->getNumberOfRunningActions() == 0;
            },
            1);
    }
};

TEST_F(ZoomViewTest, ACardSlidesInFromItsSideAndOnlyAFaceUpCardGetsItsHintAndText) {
    BattleSituation& s = openSituation();
    // The third value of a row is the card's side, 1 for the player and 2 for the opponent. The
    // fourth is its place: 4 and 5 are the hands of the player and the opponent.
    ASSERT_TRUE(s.setUp({{"A", "uef_rifleman", 1, 2, kFirst},
                         {"T", "neu_mercenary", 2, 3, kLast},
                         {"H", "neu_mercenary", 2, 5, kLast}}));
    engine::Node* dim = root()->getChildByTag(kTagBlackout);

    auto* name = dynamic_cast<engine::ui::TextBase*>(zoomWidget("ValueName"));
    ASSERT_NE(name, nullptr);
    // A marker text: if the view wrote anything into the name for the face-down card, it would be
    // gone when the label is read again below.
    name->setText("before");
    // The opponent's hand card is face down: its back, no hint, nothing filled in.
    ASSERT_FALSE(s.card("H")->isCardFace());
    ASSERT_TRUE(zoom(s.card("H")));
    EXPECT_FLOAT_EQ(zoomNode()->getPositionX(), engine::Director::kDesignWidth - kZoomWidth);
    EXPECT_EQ(zoomLayer()->getChildByTag(kTagCardHint), nullptr);
    EXPECT_EQ(text(zoomWidget("ValueName")), "before");
    EXPECT_EQ(s.game()->getZoomTextLabel(), nullptr);
    EXPECT_TRUE(dim->isVisible());
    EXPECT_EQ(dim->getOpacity(), kDimmedOpacity);
    ASSERT_TRUE(zoom(nullptr));
    EXPECT_FALSE(dim->isVisible());

    // The player's card comes from the left with its hint beside it and its text typed out.
    ASSERT_TRUE(zoom(s.card("A")));
    EXPECT_FLOAT_EQ(zoomNode()->getPositionX(), 0);
    engine::Node* hint = zoomLayer()->getChildByTag(kTagCardHint);
    ASSERT_NE(hint, nullptr);
    EXPECT_FLOAT_EQ(hint->getPositionX(), kZoomWidth);
    // Expected values are read from the card's own record, so they follow the sample data. The
    // initiative is the exception, as kFirst sets it to 20.
    const VarnCardData& record = *s.card("A")->getCardData();
    EXPECT_EQ(text(zoomWidget("ValueName")), record.getCardName());
    EXPECT_EQ(text(engine::ui::seekWidgetByName(zoomWidget("ImageViewInitiative"), "Value")), "20");
    EXPECT_EQ(text(zoomWidget("ValueAttack")), std::to_string(record.getAttack()));
    EXPECT_EQ(text(zoomWidget("ValueHealth")), std::to_string(record.getHealth()));
    EXPECT_EQ(zoomWidget("ImageRarity")->getColor(), record.getRarity());
    ASSERT_NE(s.game()->getZoomTextLabel(), nullptr);
    // The text appears bit by bit, so the label exists before it holds the whole string and has to
    // be polled.
    EXPECT_TRUE(
        runUntil([&] { return s.game()->getZoomTextLabel()->getString() == record.getCardText(); }, 5));
    ASSERT_TRUE(zoom(nullptr));
    EXPECT_EQ(zoomLayer()->getChildByTag(kTagCardHint), nullptr);
}

// Zooming a target changes the actor's record, not just what is displayed. The target's health of
// 5 differs from the annihilator's attack of 8, so the change from 8 to 5 can be told apart from
// no change.
TEST_F(ZoomViewTest, ZoomingADestroyersTargetShowsTheWholeHealthAsItsAttack) {
    BattleSituation& s = openSituation();
    ASSERT_TRUE(s.setUp({{"A", "bae_annihilator", 1, 2, kFirst},
                         {"T", "neu_mercenary", 2, 3, "\"Initiative\": 1, \"Health\": 5"},
                         {"N", "uef_rifleman", 1, 2, kLast}}));
    ASSERT_TRUE(s.card("A")->getCardData()->isTypeDestroy());
    ASSERT_EQ(s.litTargets(), std::vector<std::string>{"T"});
    // A card that is no target leaves the attack alone.
    ASSERT_TRUE(zoom(s.card("N")));
    // The attack is expected to stay as it is, so time has to pass before the check; otherwise a
    // late change would go unnoticed.
    step(0.5);
    EXPECT_EQ(s.card("A")->getCardData()->getAttack(), 8);
    // Closes the view first, so that the next zoom waits for a real opening.
    ASSERT_TRUE(zoom(nullptr));
    ASSERT_TRUE(zoom(s.card("T")));
    EXPECT_TRUE(runUntil([&] { return s.card("A")->getCardData()->getAttack() == 5; }, 1));
}

// One row of the type line test: the label for the trace, the card to zoom, the exact line
// expected, and whether the unit type picture is shown.
struct TypeLineCase {
    const char* name;
    SituationCard card;
    std::string line;
    bool unit;
};

TEST_F(ZoomViewTest, TheTypeLineNamesTheCardsKindAndEachOfItsTraits) {
    // The lines are put together from localized strings at run time, so they hold in whichever
    // language is loaded. The second row keeps the rifleman's own traits by using kLast, and the
    // first clears them with kNoTraits.
    const TypeLineCase cases[] = {
        {"a unit without traits",
         {"Z", "uef_rifleman", 1, 2, kNoTraits},
         VarnLocalized::getString("CT_unit"),
         true},
        {"a light organic unit",
         {"Z", "uef_rifleman", 1, 2, kLast},
         VarnLocalized::getString("CT_unit") + " - " + VarnLocalized::getString("CT_light") + " - " +
             VarnLocalized::getString("CT_organic"),
         true},
        {"an action card",
         {"Z", "uef_barrage", 1, 6, kNoTraits},
         VarnLocalized::getString("CT_action"),
         false},
    };
    for (const TypeLineCase& c : cases) {
        SCOPED_TRACE(c.name);
        BattleSituation& s = openSituation();
        // Card A with its initiative of 20 is the actor in every case, so Z is merely looked at.
        ASSERT_TRUE(
            s.setUp({{"A", "uef_rifleman", 1, 2, kFirst}, c.card, {"T", "neu_mercenary", 2, 3, kLast}}));
        ASSERT_TRUE(zoom(s.card("Z")));
        EXPECT_EQ(text(zoomWidget("LabelBMFontTitle")), c.line);
        engine::ui::Widget* type = zoomWidget("ImageViewTypeUnit");
        EXPECT_EQ(type->isVisible(), c.unit);
        // For a card that is no unit the picture is scaled to 0 as well as hidden.
        EXPECT_FLOAT_EQ(type->getScale(), c.unit ? 1 : 0);
    }
}

// A name starts at scale 0.5 and has 360 of room, so it fits up to an unscaled width of 720. One
// of 1440 would need 360 / 1440 = 0.25.
TEST_F(ZoomViewTest, ANameWiderThanItsRoomIsScaledDownToFitAndANarrowOneKeepsItsScale) {
    const struct {
        const char* name;
        const char* values;
        bool wide;
    } cases[] = {{"a short name", kLast, false},
                 // The longest rules text of the sample set, as a name.
                 {"a long name", "\"Initiative\": 1, \"CardName\": \"CT_isd_choir_leader\"", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        BattleSituation& s = openSituation();
        ASSERT_TRUE(s.setUp({{"A", "uef_rifleman", 1, 2, kFirst},
                             {"Z", "uef_rifleman", 1, 2, c.values},
                             {"T", "neu_mercenary", 2, 3, kLast}}));
        ASSERT_TRUE(zoom(s.card("Z")));
        engine::ui::Widget* name = zoomWidget("ValueName");
        // The content size does not include the node's own scale, so the width on screen is the
        // product of the two.
        const float width = name->getContentSize().width * name->getScale();
        if (c.wide) {
            // The two checks belong together: the scale shows that the name was shrunk, and the
            // width that it was shrunk to fill the room exactly and no further.
            EXPECT_LT(name->getScale(), 0.5f);
            EXPECT_NEAR(width, 360, 0.01);
        } else {
            EXPECT_FLOAT_EQ(name->getScale(), 0.5f);
            EXPECT_LE(width, 360);
        }
    }
}

TEST_F(ZoomViewTest, TouchingAZoomedCardThatIsNoTargetLeavesTheViewOpenAndFiresNothing) {
    BattleSituation& s = openSituation();
    ASSERT_TRUE(s.setUp({{"A", "uef_rifleman", 1, 2, kFirst},
                         {"N", "uef_rifleman", 1, 2, kLast},
                         {"T", "neu_mercenary", 2, 3, kLast}}));
    ASSERT_EQ(s.litTargets(), std::vector<std::string>{"T"});
    ASSERT_TRUE(zoom(s.card("N")));
    const int shots = s.game()->getShotsResolved();
    engine::TouchInput::tap(engine::TouchInput::worldCentre(zoomWidget("Panel_Zoom")->getChildByTag(1)));
    // Proves that the tap reached the view. Without it, the checks that nothing changed would also
    // pass for a tap that missed.
    EXPECT_TRUE(logContains("Touch zoom TOUCH_EVENT_ENDED"));
    // Leaves time for a shot or a closing to show itself before the state is compared.
    step(1);
    EXPECT_TRUE(zoomNode()->isVisible());
    EXPECT_EQ(s.game()->getStatistics()->getZoomCardId(), s.card("N"));
    EXPECT_FALSE(s.game()->_isPlayFireOrExplosionEffect());
    EXPECT_EQ(s.game()->getShotsResolved(), shots);
    EXPECT_EQ(s.actor(), s.card("A"));
}

// P is a valid target, but of the opponent's card O, so the player's tap must not fire for it. The
// zoomed card is cleared within the tap itself, while the view takes further frames to slide out.
TEST_F(ZoomViewTest, TouchingAZoomedTargetDuringTheOpponentsTurnOnlyClosesTheView) {
    BattleSituation& s = openSituation();
    ASSERT_TRUE(s.setUp({{"O", "neu_mercenary", 2, 3, kFirst}, {"P", "uef_rifleman", 1, 2, kLast}}));
    ASSERT_EQ(s.actor(), s.card("O"));
    ASSERT_TRUE(s.card("P")->isCardTarget());
    ASSERT_TRUE(zoom(s.card("P")));
    engine::TouchInput::tap(engine::TouchInput::worldCentre(zoomWidget("Panel_Zoom")->getChildByTag(1)));
    EXPECT_EQ(s.game()->getStatistics()->getZoomCardId(), nullptr);
    EXPECT_FALSE(s.game()->_isPlayFireOrExplosionEffect());
    EXPECT_TRUE(logContains("Fight!!!"));
    EXPECT_TRUE(runUntil([&] { return !zoomNode()->isVisible(); }, 1));
    // The player's Skip is not given back while the opponent's card acts.
    engine::Node* time = root()->getChildByTag(kTagPanelTime);
    EXPECT_FALSE(engine::ui::seekWidgetByName(time, "ButtonSkip")->isTouchEnabled());
}

TEST_F(ZoomViewTest, WhileTheViewChangesTheControlsAreLockedAndAfterItTheyAreBack) {
    saveDeck(1, {{"uef_rifleman", 3}, {"uef_grenadier", 2}}, "100000");
    saveDeck(2, {{"uef_rifleman", 3}, {"uef_grenadier", 2}}, "100000");
    VarnGame* game = openBattle(VarnGameSetting::kGameTypeDuel);
    stepPastDeal();
    ASSERT_NE(game, nullptr);
    engine::Node* time = root()->getChildByTag(kTagPanelTime);
    engine::ui::Widget* begin = engine::ui::seekWidgetByName(time, "ButtonBegin");
    engine::ui::Widget* menu =
        engine::ui::seekWidgetByName(root()->getChildByTag(kTagPanelMenu), "ImageViewMenu");
    // Begin has to be enabled beforehand, or finding it disabled during the change would prove
    // nothing.
    ASSERT_TRUE(runUntil([&] { return begin->isTouchEnabled(); }, 3));
    ASSERT_FALSE(game->getStatistics()->getLockTouchCard());

    // Sets the card directly because zoom() returns after the change is over, and the locks hold
    // during it. One frame is enough for the game to pick the card up.
    game->getStatistics()->setZoomCardId(cardsOfSide(1).at(0));
    stepFrames(1);
    EXPECT_TRUE(game->isZoomChanging());
    EXPECT_TRUE(game->getStatistics()->getLockTouchCard());
    EXPECT_FALSE(begin->isTouchEnabled());
    EXPECT_FALSE(menu->isTouchEnabled());

    // Asks for the closing while the opening is still under way, so the locks must also be
    // released when a change is cut short.
    game->getStatistics()->setZoomCardId(nullptr);
    ASSERT_TRUE(runUntil([&] { return !zoomNode()->isVisible(); }, 1));
    EXPECT_FALSE(game->isZoomChanging());
    EXPECT_FALSE(game->getStatistics()->getLockTouchCard());
    EXPECT_TRUE(begin->isTouchEnabled());
    EXPECT_TRUE(menu->isTouchEnabled());
}

TEST_F(ZoomViewTest, TheHandsSlideAwayOnceForTheActionPhaseAndBackOnce) {
    BattleSituation& s = openSituation();
    ASSERT_TRUE(s.setUp({{"A", "uef_rifleman", 1, 2, kFirst},
                         {"T", "neu_mercenary", 2, 3, kLast},
                         {"Mine", "uef_rifleman", 1, 4, kLast},
                         {"Theirs", "neu_mercenary", 2, 5, kLast}}));
    VarnGame* game = s.game();
    engine::Node* low = root()->getChildByTag(kTagPanelLow);
    engine::Node* top = root()->getChildByTag(kTagPanelTop);
    // The resting height of the top panel. Hiding moves each panel 70 outwards: the low one from 0
    // to -70, the top one from 618 to 688.
    const float topHome = 618;
    ASSERT_TRUE(runUntil([&] { return !game->isHandsMoving(); }, 1));
    // The action phase has slid them away.
    EXPECT_FLOAT_EQ(low->getPositionY(), -70);
    EXPECT_FLOAT_EQ(top->getPositionY(), topHome + 70);
    // Both heights are taken while the hands are hidden, so the shown positions below are 70 up
    // for the player's card and 70 down for the opponent's.
    const float mine = s.card("Mine")->getPositionY();
    const float theirs = s.card("Theirs")->getPositionY();

    // Hiding hands that are already hidden must start no movement; a second shift would put the
    // low panel at -140.
    game->_setHideHands(true);
    EXPECT_FALSE(game->isHandsMoving());
    step(0.3);
    EXPECT_FLOAT_EQ(low->getPositionY(), -70);
    EXPECT_FLOAT_EQ(s.card("Mine")->getPositionY(), mine);

    // The first pass brings the hands back and the second must leave them there. A repeated shift
    // would put the low panel at 70 and the player's card at mine + 140.
    for (int time = 0; time < 2; ++time) {
        game->_setHideHands(false);
        step(0.3);
        EXPECT_FLOAT_EQ(low->getPositionY(), 0) << time;
        EXPECT_FLOAT_EQ(top->getPositionY(), topHome) << time;
        EXPECT_FLOAT_EQ(s.card("Mine")->getPositionY(), mine + 70) << time;
        EXPECT_FLOAT_EQ(s.card("Theirs")->getPositionY(), theirs - 70) << time;
    }
    // Both calls are logged, the one without effect too, and the count of 2 also shows that
    // nothing else in the test asked for the hands to be shown.
    EXPECT_EQ(logCount("Hide 0"), 2u);
}

}  // namespace
}  // namespace varn::test
