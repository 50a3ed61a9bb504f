// What the battle layout's screens share as they open: the panels of the table wait off the screen
// by their own size and come back one after another, and a black cover of the whole screen waits
// hidden for the enlarged card. The battle and the card-anatomy tutorial both open this way.
#pragma once

#include <vector>

#include "engine/base/Types.h"

namespace engine {
class FiniteTimeAction;
class Node;
}  // namespace engine

namespace varn_table {

// Puts the panels off the screen and returns where each was laid out, in their order of return.
std::vector<engine::Point> sendPanelsAway(engine::Node* root);
// Each panel back to its place in turn, 0.05 s each: steps for the caller's sequence.
std::vector<engine::FiniteTimeAction*> panelsComeBack(engine::Node* root,
                                                      const std::vector<engine::Point>& homes);
// The hidden black cover of the 1280 x 768 screen from its lower left corner, added to the root.
void addBlackout(engine::Node* root, int z, int tag);

}  // namespace varn_table
