/*
 * Finds the widget under a new touch by walking the tree from the front, then sends the rest of
 * that touch to the same widget. touched_ carries the target from began to ended or cancelled, so
 * moves reach it even after the finger has left its area.
 */
#include "engine/ui/TouchGroup.h"

#include "engine/render/Create.h"
#include "engine/touch/Touch.h"
#include "engine/ui/Helper.h"

namespace engine::ui {
namespace {

// A hidden node or a disabled widget shuts its whole subtree off from touches.
Widget* topmost(Node* node, const Vec2& point) {
    if (!node->isVisible()) return nullptr;
    auto* w = dynamic_cast<Widget*>(node);
    if (w && !w->isEnabled()) return nullptr;
    const auto& children = node->getChildren();
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        if (Widget* found = topmost(*it, point)) return found;
    }
    // Tested after the children, so a child that sticks out of its parent can still be hit there,
    // unless hitTestInTree finds a clipping ancestor that cuts it off.
    if (w && w->isTouchEnabled() && w->hitTestInTree(point)) return w;
    return nullptr;
}

}  // namespace

TouchGroup* TouchGroup::create() {
    return finishCreate(new (std::nothrow) TouchGroup(), [](TouchGroup* g) { return g->init(); });
}

bool TouchGroup::init() {
    if (!Layer::init()) return false;
    setTouchEnabled(true);
    return true;
}

Widget* TouchGroup::getWidgetByName(const std::string& name) { return seekWidgetByName(this, name); }

Widget* TouchGroup::getWidgetByTag(int tag) { return seekWidgetByTag(this, tag); }

Widget* TouchGroup::getRootWidget() const {
    for (Node* child : getChildren()) {
        if (auto* w = dynamic_cast<Widget*>(child)) return w;
    }
    return nullptr;
}

Widget* TouchGroup::findTouchTarget(const Vec2& worldPoint) {
    const auto& children = getChildren();
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        if (Widget* found = topmost(*it, worldPoint)) return found;
    }
    return nullptr;
}

bool TouchGroup::onTouchBegan(Touch* touch, Event* /*event*/) {
    Widget* target = findTouchTarget(touch->getLocation());
    if (!target) return false;
    // Stored before the call, so the reference already holds the widget while its listener runs.
    touched_ = target;
    return target->onTouchBegan(touch->getLocation());
}

void TouchGroup::onTouchMoved(Touch* touch, Event* /*event*/) {
    if (touched_) touched_->onTouchMoved(touch->getLocation());
}

void TouchGroup::onTouchEnded(Touch* touch, Event* /*event*/) {
    // The local reference keeps the widget alive through its listener, and the member is cleared
    // first so that the group no longer counts the touch as running when the listener is called.
    RefPtr<Widget> target = touched_;
    touched_.reset();
    if (target) target->onTouchEnded(touch->getLocation());
}

void TouchGroup::onTouchCancelled(Touch* touch, Event* /*event*/) {
    RefPtr<Widget> target = touched_;
    touched_.reset();
    if (target) target->onTouchCancelled(touch->getLocation());
}

}  // namespace engine::ui
