/*
 * Hands two constant tables, the hint windows and the pointing markers, to the VarnTutorialSteps
 * base, and adds only a height lookup for the current step.
 */
#include "Classes/GameScene/VarnGameTutorial.h"

namespace {

using Step = VarnTutorialSteps::Step;
using Marker = VarnTutorialSteps::Marker;

// Row order matters: the kTutorial...Step constants count these rows from 1, so the sixth,
// roundEnd, matches kTutorialRoundEndStep = 6, and a row inserted earlier would shift it.
constexpr Step kSteps[] = {
    {"TGWN_roundPhase", "TGWT_roundPhase", 330, 125},
    {"TGWN_tacticalPhase", "TGWT_tacticalPhase", 450, 125},
    {"TGWN_start", "TGWT_start", 345, 125},
    {"TGWN_activePhase", "TGWT_activePhase", 380, 125},
    {"TGWN_selectTarget", "TGWT_selectTarget", 360, 125},
    {"TGWN_roundEnd", "TGWT_roundEnd", 430, 145},
    {"TGWN_intellectChange", "TGWT_intellectChange", 350, 145},
    {"TGWN_zoomCard", "TGWT_zoomCard", 310, 145},
};

// The hand, the Begin button, the packs and the bot button.
constexpr Marker kMarkers[] = {
    {2, {825, 170}, -1, 1, 90, {25, 0}, 0.4f}, {3, {1140, 220}, 1, 1, 0, {0, 25}, 0.3f},
    {6, {240, 265}, -1, 1, 0, {0, 25}, 0.3f},  {6, {1040, 505}, 1, -1, 0, {0, -25}, 0.35f},
    {7, {175, 620}, 1, -1, 0, {0, -25}, 0.3f},
};

}  // namespace

VarnGameTutorial::VarnGameTutorial() : VarnTutorialSteps("VarnGameTutorial", kSteps, kMarkers) {}

// The check comes first because outside the steps the index has no height to pick.
int VarnGameTutorial::getWindowHeight() const { return _isStepCurrent() ? _heights()[_stepIndex()] : 0; }
