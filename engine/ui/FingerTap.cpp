#include "engine/ui/FingerTap.h"

#include <algorithm>
#include <cmath>
#include <typeinfo>
#include <vector>

#include "engine/application/TouchInput.h"
#include "engine/base/TypeName.h"
#include "engine/director/Director.h"
#include "engine/touch/EventDispatcher.h"
#include "engine/ui/Widget.h"

namespace engine::ui {
namespace {

std::string formatPoint(const Vec2& point) {
    return "(" + std::to_string(std::lround(point.x)) + ", " + std::to_string(std::lround(point.y)) + ")";
}

// "hidden", or "hidden (its ancestor X is hidden)", for the first node up the tree that fails.
template <typename Fails>
std::optional<std::string> firstUp(const Node* node, const char* what, Fails fails) {
    for (const Node* n = node; n; n = n->getParent()) {
        if (!fails(*n)) continue;
        std::string message = what;
        if (n != node) message += " (its ancestor " + FingerTap::describe(n) + " is " + what + ")";
        return message;
    }
    return std::nullopt;
}

// The node, or a widget that holds it, takes a touch that reaches it. A layer that holds it does not:
// a layer that claims the whole screen covers its own children.
bool takenBy(const Node* node, const Node* reached) {
    for (const Node* n = node; n; n = n->getParent()) {
        if (n == reached) return n == node || dynamic_cast<const Widget*>(n);
    }
    return false;
}

std::optional<std::string> coveredRefusal(const Node* node, const Vec2& centre) {
    const std::vector<Node*> reached = Director::getInstance()->getEventDispatcher()->probeTouch(centre);
    if (std::any_of(reached.begin(), reached.end(), [&](const Node* r) { return takenBy(node, r); }))
        return std::nullopt;
    std::string message = "not the topmost touchable thing at its centre " + formatPoint(centre) + ": ";
    message += reached.empty() ? "nothing takes a touch there"
                               : FingerTap::describe(reached.front()) + " lies on top";
    auto* widget = dynamic_cast<const Widget*>(node);
    if (widget && !widget->isTouchEnabled()) message += " (it does not take touches)";
    return message;
}

}  // namespace

std::string FingerTap::describe(const Node* node) {
    if (!node->getName().empty()) return "\"" + node->getName() + "\"";
    return typeName(typeid(*node)) + " (tag " + std::to_string(node->getTag()) + ")";
}

std::optional<std::string> FingerTap::refusal(const Node* node) {
    if (auto hidden = firstUp(node, "hidden", [](const Node& n) { return !n.isVisible(); })) return hidden;
    auto disabled = firstUp(node, "disabled", [](const Node& n) {
        auto* widget = dynamic_cast<const Widget*>(&n);
        return widget && !widget->isEnabled();
    });
    if (disabled) return disabled;
    const Vec2 centre = TouchInput::worldCentre(node);
    const Director* director = Director::getInstance();
    if (!Rect(director->getVisibleOrigin(), director->getVisibleSize()).containsPoint(centre))
        return "its centre " + formatPoint(centre) + " is off the screen";
    return coveredRefusal(node, centre);
}

std::optional<std::string> FingerTap::tapByName(Node* root, const std::string& name) {
    std::optional<std::string> first;
    bool found = false;
    std::vector<Node*> pending;
    if (root) pending.push_back(root);
    // Depth first in draw order, as TouchInput::findByName looks.
    while (!pending.empty()) {
        Node* node = pending.back();
        pending.pop_back();
        const auto& children = node->getChildren();
        for (auto it = children.rbegin(); it != children.rend(); ++it) pending.push_back(*it);
        if (node->getName() != name) continue;
        auto why = refusal(node);
        if (!why) {
            TouchInput::tap(TouchInput::worldCentre(node));
            return std::nullopt;
        }
        if (!found) first = why;
        found = true;
    }
    if (!found) return std::string("no such node in the running scene");
    return first;
}

}  // namespace engine::ui
