// The state of a node tree as a renderer would draw it, one line a node (tag, position, scale,
// rotation, opacity, colour, visibility), children indented under their parent: two runs that must
// end alike compare their trees as text.
#pragma once

#include <string>

namespace engine {
class Node;
}

namespace varn::test {

std::string treeState(const engine::Node* root);

}  // namespace varn::test
