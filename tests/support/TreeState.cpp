#include "tests/support/TreeState.h"

#include <cstdio>

#include "engine/nodes/Node.h"

namespace varn::test {
namespace {

void describe(const engine::Node* node, int depth, std::string& text) {
    char line[256];
    const engine::Color3B& colour = node->getColor();
    std::snprintf(line, sizeof line,
                  "%*s%d: at %.9g,%.9g scale %.9g,%.9g turn %.9g opacity %d colour %d,%d,%d %s\n", depth * 2,
                  "", node->getTag(), node->getPositionX(), node->getPositionY(), node->getScaleX(),
                  node->getScaleY(), node->getRotation(), node->getOpacity(), colour.r, colour.g, colour.b,
                  node->isVisible() ? "shown" : "hidden");
    text += line;
    for (const engine::Node* child : node->getChildren()) describe(child, depth + 1, text);
}

}  // namespace

std::string treeState(const engine::Node* root) {
    std::string text;
    if (root) describe(root, 0, text);
    return text;
}

}  // namespace varn::test
