#include "tutorial/VarnTutorialObject.h"

#include <iterator>

namespace {

using Step = VarnTutorialSteps::Step;
using Marker = VarnTutorialSteps::Marker;

// Height 0: the window takes the height its text needs at the width.
constexpr Step kSteps[] = {
    {"TGWN_training", "TGWT_training", 420, 0},
    {"TGWN_trainingCard", "TGWT_trainingCard", 400, 0},
    {"TGWN_zoomCard", "TGWT_zoomCard", 420, 0},
    {"TGWN_nameCard", "TGWT_nameCard", 430, 0},
    {"TGWN_typeCard", "TGWT_typeCard", 400, 0},
    {"TGWN_commandPointsCard", "TGWT_commandPointsCard", 420, 0},
    {"TGWN_attackCard", "TGWT_attackCard", 370, 0},
    {"TGWN_healthCard", "TGWT_healthCard", 370, 0},
    {"TGWN_initiativeCard", "TGWT_initiativeCard", 400, 0},
    {"TGWN_victoryPointsCard", "TGWT_victoryPointsCard", 400, 0},
    {"TGWN_textCard", "TGWT_textCard", 350, 0},
    {"TGWN_maxCardInPack", "TGWT_maxCardInPack", 390, 0},
    {"TGWN_rarityCard", "TGWT_rarityCard", 410, 0},
};
static_assert(std::size(kSteps) == VarnTutorialObject::kStepCount);

// The hand's shapes: scale (x, y), rotation, the bob's offset and its outward time.
struct Shape {
    float scaleX;
    float scaleY;
    float rotation;
    engine::Vec2 offset;
    float time;
};
constexpr Shape kDown{1, -1, 0, {0, -25}, 0.35f};           // A: from above, bobbing down
constexpr Shape kFromLeft{-1, 1, 90, {25, 0}, 0.4f};        // B
constexpr Shape kTurnedLeft{1, 1, -90, {25, 0}, 0.4f};      // C
constexpr Shape kTurnedMirror{-1, -1, -90, {25, 0}, 0.4f};  // D
constexpr Shape kTurnedQuick{1, 1, -90, {25, 0}, 0.35f};    // E
constexpr Shape kUp{1, 1, 0, {0, 25}, 0.4f};                // F: from below, bobbing up

constexpr Marker marker(int step, engine::Point at, const Shape& shape) {
    return {step, at, shape.scaleX, shape.scaleY, shape.rotation, shape.offset, shape.time};
}

// The name, type line, command points, attack, health, initiative, victory points, text, copies per
// deck and rarity of the zoom.
constexpr Marker kMarkers[] = {
    marker(4, {250, 590}, kDown),         marker(5, {520, 200}, kFromLeft),
    marker(6, {670, 700}, kFromLeft),     marker(7, {330, 55}, kTurnedLeft),
    marker(8, {680, 55}, kTurnedMirror),  marker(9, {280, 720}, kFromLeft),
    marker(10, {430, 530}, kTurnedQuick), marker(11, {520, 150}, kFromLeft),
    marker(12, {510, 220}, kUp),          marker(13, {680, 115}, kTurnedMirror),
};

}  // namespace

VarnTutorialObject::VarnTutorialObject() : VarnTutorialSteps("VarnTutorialObject", kSteps, kMarkers) {}
