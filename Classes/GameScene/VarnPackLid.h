// The packs' part in a deal, as the battle and the card-anatomy tutorial show it: the pack slides
// to its place while a loose copy of its lid lifts off (the pack's own lid hides under it), the lid
// settles back once the cards have flown, and the pack peeks from its screen edge for a while before
// it slides off. Each returns an action for the caller's sequence; nothing runs yet.
#pragma once

#include "engine/base/Types.h"

namespace engine {
class FiniteTimeAction;
class Node;
}  // namespace engine

namespace varn_pack {

// The pack slides to `home`; a loose lid (the lid on its shadow) shows over the pack's centre, added
// to `root` above the table, grows and lifts its lid, all in 0.15 s. `looseLid` receives it for
// lidClose. `ownLid` (may be null) hides meanwhile.
engine::FiniteTimeAction* lidOpen(engine::Node* root, engine::Node* pack, const engine::Point& home,
                                  const engine::Size& size, engine::Node* ownLid, engine::Node*& looseLid);
// The loose lid settles and goes; then the pack's own lid shows again. Null without a loose lid.
engine::FiniteTimeAction* lidClose(engine::Node* looseLid, engine::Node* ownLid);
// Peeks from its edge (the player's from the bottom, the opponent's from the top), stays 3 s, then
// leaves the screen; `height` is the pack's.
engine::FiniteTimeAction* slideAway(engine::Node* pack, const engine::Point& home, float height, bool player);

}  // namespace varn_pack
