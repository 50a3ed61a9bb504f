/*
 * Plays taps and drags as began, moved and ended calls on the director's dispatcher, and finds
 * nodes and the points at which to touch them.
 */
#include "engine/application/TouchInput.h"

#include "engine/director/Director.h"
#include "engine/nodes/Node.h"
#include "engine/touch/EventDispatcher.h"

namespace engine {
namespace {

constexpr int kTouchId = 0;

EventDispatcher* dispatcher() { return Director::getInstance()->getEventDispatcher(); }

}  // namespace

void TouchInput::tap(const Vec2& point) {
    dispatcher()->dispatchTouchBegan(point, kTouchId);
    dispatcher()->dispatchTouchEnded(point, kTouchId);
}

void TouchInput::drag(const Vec2& from, const Vec2& to, int moves) {
    dispatcher()->dispatchTouchBegan(from, kTouchId);
    for (int i = 1; i <= moves; ++i) {
        // Counting from 1 makes the last move land on the end point: with 8 moves t runs 0.125,
        // 0.25 and so on to 1. With 0 moves the loop is skipped, so nothing is divided by zero.
        float t = static_cast<float>(i) / static_cast<float>(moves);
        dispatcher()->dispatchTouchMoved(from + (to - from) * t, kTouchId);
    }
    dispatcher()->dispatchTouchEnded(to, kTouchId);
}

Node* TouchInput::findByName(Node* root, const std::string& name) {
    if (!root) return nullptr;
    if (root->getName() == name) return root;
    for (Node* child : root->getChildren()) {
        if (Node* found = findByName(child, name)) return found;
    }
    return nullptr;
}

Vec2 TouchInput::worldCentre(const Node* node) {
    const Size& size = node->getContentSize();
    return node->convertToWorldSpace(Vec2(size.width / 2, size.height / 2));
}

}  // namespace engine
