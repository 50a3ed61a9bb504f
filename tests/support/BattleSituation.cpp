/*
 * Swaps the cards of a running battle for a listed set, opens the action phase on them, and drives
 * shots and passes through the battle's own methods. setUp fills placed_, the map from label to
 * card and tag that the look-ups by label read later, and then waits for an actor. Both firing
 * methods read the count of resolved shots before they act and step frames until it has grown.
 * Frames are stepped through runUntil_, the test's own stepping wrapped by the constructor.
 */
#include "tests/support/BattleSituation.h"

#include <gtest/gtest.h>

#include "Classes/GameScene/VarnCard.h"
#include "Classes/GameScene/VarnGame.h"
#include "Classes/GameScene/VarnGameTags.h"
#include "Classes/GameScene/VarnSortInfo.h"
#include "Classes/GameScene/VarnStatistics.h"
#include "data/VarnCardData.h"
#include "engine/application/TouchInput.h"
#include "engine/base/Array.h"
#include "engine/ui/Helper.h"
#include "engine/ui/Widget.h"

namespace varn::test {
namespace {

// Tags of the situation's cards, in each side's range and clear of the tags the battle deals.
constexpr int kFirstTag[] = {0, 29000, 39000};
constexpr double kPhaseOpenSeconds = 3;
constexpr const char* kCardBack = "Cardback_UEF";
constexpr int kTagZoomPicture = 1;  // in "Panel_Zoom"

engine::Node* layoutRoot(VarnGame* game) { return game->getChildByTag(varn_game::kTagLayoutRoot); }

// The array entry goes last, because the raw pointer read from it is still used by the two calls
// before. A null array leaves nothing to do.
void clearPlay(VarnGame* game) {
    engine::Array* cards = game->getArrayCards();
    VarnSortInfo* board = game->getStatistics()->getSortInfo();
    while (cards && !cards->empty()) {
        auto* card = static_cast<engine::Node*>(cards->lastObject());
        board->removeCardId(card);
        card->removeFromParent();
        cards->removeLastObject();
    }
}

}  // namespace

// The opponent's cards act only when the test fires them: the computer's own shot, due a second
// after its card became active, is called off on every frame the situation runs.
BattleSituation::BattleSituation(VarnGame* game, RunUntil runUntil)
    : game_(game),
      runUntil_(
          [game, runUntil = std::move(runUntil)](const std::function<bool()>& predicate, double seconds) {
              // The predicate is captured by reference, so runUntil must be done with it by the
              // time it returns. The unscheduling comes before the predicate is asked, and a null
              // game skips it.
              return runUntil(
                  [game, &predicate] {
                      if (game) game->unschedule(schedule_selector(VarnGame::_setMakeShotBot));
                      return predicate();
                  },
                  seconds);
          }) {}

// Works in two passes: the first makes the cards and groups them by area, the second places each
// group, because a card's x depends on how many share its row. A card that cannot be made ends the
// first pass when the dealt cards are already gone and the earlier new ones are in the battle, so
// the situation is unusable after false.
bool BattleSituation::setUp(const std::vector<SituationCard>& cards,
                            const std::function<void(BattleSituation&)>& before) {
    if (!game_ || !game_->getArrayCards()) {
        ADD_FAILURE() << "no dealt battle to set up";
        return false;
    }
    clearPlay(game_);
    VarnStatistics* statistics = game_->getStatistics();
    // The next free tag by side; entry 0 is a filler so that sides 1 and 2 index directly. The
    // opponent's first card gets 39000, its second 39001.
    int next[3] = {0, kFirstTag[1], kFirstTag[2]};
    std::map<int, std::vector<VarnCard*>> byArea;
    for (const SituationCard& spec : cards) {
        VarnCard* card = VarnCard::create(spec.id, kCardBack);
        if (!card) {
            ADD_FAILURE() << spec.label << ": no card " << spec.id;
            return false;
        }
        VarnCardData& record = *card->getCardData();
        // The values are bare pairs, so they are wrapped into an array of one object: "Attack": 3
        // becomes [{"Attack": 3}].
        const std::string values = std::string("[{") + spec.values + "}]";
        record._loadCardDataFromJson(values.data(), values.size());
        if (record.isErrorKey()) {
            ADD_FAILURE() << spec.label << ": bad values " << spec.values;
            return false;
        }
        // As the battle deals its own cards: at the table's scale.
        card->setRestScale(VarnCard::kTableScale);
        card->setTag(next[spec.side]++);
        record.setTypeAllyStart(spec.side == 1);
        record.setTypeEnemyStart(spec.side != 1);
        card->setLinkStatistics(statistics);
        game_->getArrayCards()->addObject(card);
        layoutRoot(game_)->addChild(card, VarnCard::kRestZOrder);
        // Keeps both the node and the tag, as card() searches by the first and falls back on the
        // second. Labels have to be unique: a repeated one would keep just the later card.
        placed_[spec.label] = {card, card->getTag()};
        byArea[spec.area].push_back(card);
    }
    // Side by side from left to right, so that neighbours are those of the list.
    for (auto& [area, row] : byArea) {
        // A row exists only once a card has been pushed into it, so front() is valid here.
        const engine::Point centre = game_->_getPositionCardInToArea(row.front(), area);
        const float width = row.front()->getTableSize().width;
        for (size_t i = 0; i < row.size(); ++i) {
            VarnCard* card = row[i];
            // Offsets count from the middle of the row: three cards stand at -1, 0 and 1 widths
            // from the centre, two at -0.5 and 0.5, a single one on it. The casts come before the
            // subtraction, since unsigned values would wrap for the cards on the left.
            const float x =
                centre.x + (static_cast<float>(i) - static_cast<float>(row.size() - 1) / 2) * width;
            card->setPosition(x, centre.y);
            // The start position and the sort info below both read the position back, so
            // setPosition has to come first.
            card->setStartPosition(card->getPosition());
            card->setArea(area);
            card->setPrevArea(area);
            if (VarnCard::isTableRow(area)) card->getCardData()->setCardSurvivor(true);
            statistics->getSortInfo()->updateCardPositions(card->getPosition(), card);
        }
    }
    // placed_ is complete by now, so the callback can find its cards by label.
    if (before) before(*this);
    return openActionPhase();
}

// The phase alone is not enough: the wait also needs an actor, because the firing methods fail
// without one. A timeout is recorded as a non-fatal failure, so the caller has to look at the
// result.
bool BattleSituation::openActionPhase() {
    game_->_moveOpponentCardsOnTable({});
    const bool open = runUntil_(
        [this] { return game_->getStatistics()->getGamePhase() == VarnStatistics::kPhaseAction && actor(); },
        kPhaseOpenSeconds);
    EXPECT_TRUE(open) << "the action phase did not open on the situation";
    return open;
}

// Walks the battle's array and not placed_, whose order is that of the sorted labels. A card that
// took the place of a placed one is reported under the old label; a lit card without a label is
// left out.
std::vector<std::string> BattleSituation::litTargets() const {
    std::vector<std::string> labels;
    engine::Array* cards = game_->getArrayCards();
    if (!cards) return labels;
    for (engine::Ref* object : *cards) {
        auto* lit = static_cast<VarnCard*>(object);
        if (!lit->isCardTarget()) continue;
        for (const auto& [label, placed] : placed_)
            if (card(label) == lit) labels.push_back(label);
    }
    return labels;
}

// The held node wins wherever it stands in the array, so a tag match is returned only after the
// whole array has been searched. If several cards carry the tag, the last one is taken.
VarnCard* BattleSituation::card(const std::string& label) const {
    const auto found = placed_.find(label);
    engine::Array* cards = game_->getArrayCards();
    if (found == placed_.end() || !cards) return nullptr;
    VarnCard* byTag = nullptr;
    for (engine::Ref* object : *cards) {
        auto* card = static_cast<VarnCard*>(object);
        if (object == found->second.node.get()) return card;
        if (card->getTag() == found->second.tag) byTag = card;
    }
    return byTag;
}

// Null both when no card is active and when the active object is not a VarnCard.
VarnCard* BattleSituation::actor() const { return dynamic_cast<VarnCard*>(game_->getCardActive()); }

bool BattleSituation::fireAt(const std::string& label, double seconds) {
    VarnCard* shooter = actor();
    VarnCard* target = card(label);
    if (!shooter || !target) {
        ADD_FAILURE() << "no actor, or no card " << label << " to fire at";
        return false;
    }
    // Read before the shot, so that the wait at the end sees its effect: with 4 resolved so far,
    // it ends once the count is 5 or more.
    const int resolved = _resolvedWhenQuiet(seconds);
    if (resolved < 0) return false;
    if (VarnGame::sideOfTag(shooter->getTag()) == 1) {
        // An unlit target is recorded as a failure, but the release still goes ahead.
        EXPECT_TRUE(target->isCardTarget()) << label << " is not lit for the actor";
        game_->getStatistics()->setFireMotionPos(target->getPosition());
    } else {
        game_->_playFireEffect(shooter, target, false);
    }
    return runUntil_([&] { return game_->getShotsResolved() > resolved; }, seconds);
}

// The failure mark is negative because 0 is a valid count before the first shot.
int BattleSituation::_resolvedWhenQuiet(double seconds) {
    // A dying card's soul, say, blocks the shot as it would a finger's.
    if (!runUntil_([this] { return !game_->_isPlayFireOrExplosionEffect(); }, seconds)) {
        ADD_FAILURE() << "an effect still plays";
        return -1;
    }
    return game_->getShotsResolved();
}

bool BattleSituation::fireByZoomAt(const std::string& label, double seconds) {
    VarnCard* target = card(label);
    if (!actor() || !target) {
        ADD_FAILURE() << "no actor, or no card " << label << " to zoom";
        return false;
    }
    const int resolved = _resolvedWhenQuiet(seconds);
    if (resolved < 0) return false;
    game_->getStatistics()->setZoomCardId(target);
    engine::Node* zoom = layoutRoot(game_)->getChildByTag(varn_game::kTagZoom);
    // The panel is sought below the first child of the zoom node; a missing step on the way leaves
    // it null and ends in the one failure below.
    engine::Node* layer = zoom && !zoom->getChildren().empty() ? zoom->getChildren().front() : nullptr;
    engine::ui::Widget* panel = layer ? engine::ui::seekWidgetByName(layer, "Panel_Zoom") : nullptr;
    if (!panel) {
        ADD_FAILURE() << "no zoom view";
        return false;
    }
    // Open, and its opening over.
    int frames = 0;
    // The increment stands last in the condition, so it counts only checks that find the view
    // visible and without running actions. The second such check ends the wait, so a view that
    // seems at rest on the very first check does not pass at once.
    if (!runUntil_(
            [&] { return zoom->isVisible() && zoom->getNumberOfRunningActions() == 0 && ++frames > 1; },
            seconds)) {
        ADD_FAILURE() << "the zoom view did not open";
        return false;
    }
    engine::Node* picture = panel->getChildByTag(kTagZoomPicture);
    if (!picture) {
        ADD_FAILURE() << "no zoomed picture to tap";
        return false;
    }
    engine::TouchInput::tap(engine::TouchInput::worldCentre(picture));
    return runUntil_([&] { return game_->getShotsResolved() > resolved; }, seconds);
}

// The passing is done inside the predicate: a check that finds the battle idle with an actor makes
// one pass and returns false, so that frames run before the next check. The other conditions hold
// the pass back while effects or the round's end are still under way.
bool BattleSituation::runToRoundEnd(double seconds) {
    const int round = game_->getRoundNumber();
    return runUntil_(
        [&] {
            if (game_->isGameOver() || game_->getRoundNumber() > round) return true;
            if (game_->getStatistics()->getGamePhase() == VarnStatistics::kPhaseAction &&
                !game_->isRoundEndRunning() && actor() && !game_->_isPlayFireOrExplosionEffect() &&
                !game_->isCardAffected())
                game_->_setPassMove();
            return false;
        },
        seconds);
}

}  // namespace varn::test
