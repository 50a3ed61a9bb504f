// A tap by name as a player's finger would make it, shared by the runner's scripts and the test
// harness. The node is touched at its world centre only when a player could touch it there: it and
// all its ancestors visible, no widget among them disabled, the centre on the screen, and the touch
// reaching the node (or a widget that holds it: a button under its label) before anything that
// swallows it, in the dispatcher's own order and by the listeners' own hit tests. Otherwise nothing
// is touched and the refusal says why, naming what lies on top.
#pragma once

#include <optional>
#include <string>

namespace engine {
class Node;
}  // namespace engine

namespace engine::ui {

class FingerTap {
public:
    // Why a finger could not tap the node at its centre; nullopt when it could.
    static std::optional<std::string> refusal(const Node* node);

    // Taps the first node so named (depth first in draw order from the root, the root included) that
    // a finger could tap; nullopt when one was tapped, else the refusal of the first so named, or that
    // there is none.
    static std::optional<std::string> tapByName(Node* root, const std::string& name);

    // How a message names the node: its name in quotes, or its kind and tag when it has none.
    static std::string describe(const Node* node);
};

}  // namespace engine::ui
