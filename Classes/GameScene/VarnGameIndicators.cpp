// The players' indicators: each side's command points and the points still free to spend, its
// command-point lamps, and its victory points on the emblem, which glows and pulses once the side
// has reached its goal.
#include <cstdio>
#include <string>

#include "Classes/GameEffects/VarnNodeAminate.h"
#include "Classes/GameScene/VarnCard.h"
#include "Classes/GameScene/VarnGame.h"
#include "Classes/GameScene/VarnGameTags.h"
#include "Classes/GameScene/VarnIndicatorCP.h"
#include "Classes/GameScene/VarnStatisticValue.h"
#include "Classes/GameScene/VarnStatistics.h"
#include "data/VarnCardData.h"
#include "engine/actions/Actions.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Text.h"

using namespace varn_game;

namespace {

// Children of an emblem.
constexpr int kTagEmblemCore = 1;
constexpr int kTagEmblemValue = 2;
// Children of a command-point panel: the points still free, and the side's points.
constexpr int kTagFreePoints = 1;
// The same numbers as the emblem's tags do not clash, since each is looked up among the children
// of its own parent.
constexpr int kTagSidePoints = 2;

constexpr float kCoreScaleReached = 0.44f;
constexpr float kCoreScale = 0.4f;
constexpr float kTintSeconds = 1;
constexpr float kTintPauseSeconds = 0.5f;
constexpr engine::Color3B kWhite{255, 255, 255};

// What each side's indicators are, by side - 1.
struct SideIndicators {
    // The tag of the hand's panel, under which both the command-point panel and the lamps are
    // found; the emblem is found under panelTag.
    int handTag;
    const char* cpPanel;
    const char* progress;
    int panelTag;
    const char* emblem;
    engine::Color3B reachedColor;
    // Tells a running tint apart on its emblem, so that it can be found, not started twice, and
    // stopped.
    int tintTag;
};
constexpr SideIndicators kSides[] = {
    {kTagPanelLow,
     "ImageViewLowCP",
     "ImageViewLowProgress",
     kTagPanelPlayer1,
     "ImageViewEmblem",
     {255, 0, 0},
     1004},
    {kTagPanelTop,
     "ImageViewTopCP",
     "ImageViewTopProgress",
     kTagPanelPlayer2,
     "ImageViewEmblem2",
     {0, 0, 255},
     1005},
};
// In the same order as kSides; both are read with the same index.
constexpr int kSidePointsOf[] = {VarnStatistics::kCommandPoints1, VarnStatistics::kCommandPoints2};

// A missing label, or a node that is not a text, is passed over, so callers need not check.
void setNumber(engine::Node* label, int value) {
    auto* text = dynamic_cast<engine::ui::TextBase*>(label);
    if (!text) return;
    char number[16];
    std::snprintf(number, sizeof number, "%d", value);
    text->setText(number);
}

// One pulse takes 1 + 0.5 + 1 + 0.5 = 3 seconds and repeats without end, so whoever starts it has
// to stop it by its tag.
engine::FiniteTimeAction* goalTint(const engine::Color3B& color) {
    return engine::RepeatForever::create(engine::Sequence::create(
        engine::TintTo::create(kTintSeconds, color), engine::DelayTime::create(kTintPauseSeconds),
        engine::TintTo::create(kTintSeconds, kWhite), engine::DelayTime::create(kTintPauseSeconds), nullptr));
}

}  // namespace

// Brings the indicators up to date. The side's points and the number of lamps are set for both
// sides on every call; free points, lit lamps and the emblem follow for the side of the given
// card, or for both sides without one.
void VarnGame::_updateParameterPlayers(engine::Node* cardNode) {
    auto* card = dynamic_cast<VarnCard*>(cardNode);
    const int limits[] = {statistics_->getCommandPoints1Limit(), statistics_->getCommandPoints2Limit()};
    const auto [points1, points2] = _getVictoryPoints();
    const int victory[] = {points1, points2};
    for (int i = 0; i < 2; ++i) {
        const SideIndicators& side = kSides[i];
        // Read anew for each side, as the limits and victory points above are, so the display
        // keeps no sums of its own.
        const int sidePoints = statistics_->getPlaeyrCPH(kSidePointsOf[i])->getValue();
        engine::ui::Widget* panel = _getWidget(side.handTag, side.cpPanel);
        if (panel) setNumber(panel->getChildByTag(kTagSidePoints), sidePoints);
        engine::ui::Widget* progress = _getWidget(side.handTag, side.progress);
        auto* lamps =
            progress ? dynamic_cast<VarnIndicatorCP*>(progress->getChildByTag(kTagIndicatorCP)) : nullptr;
        // The maximum is set before the current count further down, so the lit lamps are set
        // against the new size.
        if (lamps) lamps->setMaximumCP(sidePoints);

        // Index 0 is the player's side: an ally card updates index 0, any other card index 1. A
        // node that is not a card counts as none and updates both.
        const bool thisSide = !card || card->getCardData()->isTypeAlly() == (i == 0);
        if (!thisSide) continue;
        engine::ui::Widget* emblem = _getWidget(side.panelTag, side.emblem);
        (new VarnNodeAminate())->setNodeChange(panel, limits[i], kTagFreePoints, 1, 0);
        (new VarnNodeAminate())->setNodeChange(emblem, victory[i], kTagEmblemValue, 1, 0);
        if (lamps) lamps->setCurrentCP(limits[i]);
        if (!emblem) continue;

        // _side counts from 1 while the arrays here count from 0, hence i + 1.
        const bool reached = _isVictoryGoalReached(victory[i], _side(i + 1).victoryGoal);
        engine::Node* core = emblem->getChildByTag(kTagEmblemCore);
        auto* glow = dynamic_cast<engine::ParticleSystem*>(emblem->getChildByTag(kTagEmblemParticle));
        if (core) {
            core->setScale(reached ? kCoreScaleReached : kCoreScale);
            core->setColor(reached ? side.reachedColor : kWhite);
        }
        if (reached) {
            // Restarted only when it has stopped; otherwise each update would begin a running glow
            // afresh.
            if (glow && !glow->isActive()) glow->resetSystem();
            // This runs on every update, so without the test a new endless tint would be added
            // each time.
            if (!emblem->getActionByTag(side.tintTag)) {
                engine::FiniteTimeAction* tint = goalTint(side.reachedColor);
                // The tag must be on the action for the test above to find it at the next update.
                tint->setTag(side.tintTag);
                emblem->runAction(tint);
            }
        } else {
            // A side can fall below its goal again, so the glow and the pulse are taken back here.
            if (glow && glow->isActive()) glow->stopSystem();
            if (emblem->getActionByTag(side.tintTag)) {
                emblem->stopActionByTag(side.tintTag);
                // The tint may be stopped halfway between two colours, so white is put back by
                // hand.
                emblem->setColor(kWhite);
            }
        }
    }
}
