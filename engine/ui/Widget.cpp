/*
 * Keeps a widget's state, size and touch handling, and copies all of it when the widget is cloned.
 * A touch method first updates the widget's own touch state, then tells the widget ancestors
 * through propagate, then calls the listener. Size changes end in updateSize, which picks the
 * custom or the content's size, and changes of brightness or enabling end in the onBrightChanged
 * hook, where a subclass can update its look.
 */
#include "engine/ui/Widget.h"

#include "engine/render/Create.h"

namespace engine::ui {

Widget* Widget::create() {
    return finishCreate(new (std::nothrow) Widget(), [](Widget* w) { return w->init(); });
}

bool Widget::init() {
    setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    setCascadeOpacityEnabled(true);
    setCascadeColorEnabled(true);
    return Node::init();
}

void Widget::setEnabled(bool enabled) {
    enabled_ = enabled;
    onBrightChanged();
}

// Also resets the style, so a HIGHLIGHT set earlier is lost; call setBrightStyle after this, not
// before.
void Widget::setBright(bool bright) {
    bright_ = bright;
    brightStyle_ = bright ? BrightStyle::NORMAL : BrightStyle::NONE;
    onBrightChanged();
}

void Widget::setBrightStyle(BrightStyle style) {
    brightStyle_ = style;
    onBrightChanged();
}

void Widget::addTouchEventListener(Ref* target, SEL_TouchEvent selector) {
    touchTarget_ = target;
    touchSelector_ = selector;
}

// While the content's size is in use, the new size is only stored and shows once
// ignoreContentAdaptWithSize(false) is called.
void Widget::setSize(const Size& size) {
    customSize_ = size;
    updateSize();
}

void Widget::ignoreContentAdaptWithSize(bool ignore) {
    ignoreSize_ = ignore;
    updateSize();
}

void Widget::updateSize() { setContentSize(ignoreSize_ ? getContentOwnSize() : customSize_); }

void Widget::addNode(Node* node, int zOrder, int tag) {
    if (node) Node::addChild(node, zOrder, tag);
}

std::vector<Node*> Widget::getNodes() const {
    std::vector<Node*> nodes;
    for (Node* child : getChildren()) {
        if (!dynamic_cast<Widget*>(child)) nodes.push_back(child);
    }
    return nodes;
}

Widget* Widget::getChildByNameWidget(const std::string& name) const {
    for (Node* child : getChildren()) {
        auto* w = dynamic_cast<Widget*>(child);
        if (w && w->getName() == name) return w;
    }
    return nullptr;
}

Widget* Widget::createCloneInstance() { return Widget::create(); }

// Goes down the tree by itself, as copyClonedWidgetChildren calls clone on each widget child. A
// subclass must override createCloneInstance, or its copy is a plain Widget.
Widget* Widget::clone() {
    Widget* copy = createCloneInstance();
    if (!copy) return nullptr;
    copy->copyProperties(this);
    copy->copyClonedWidgetChildren(this);
    return copy;
}

void Widget::copyProperties(Widget* model) {
    setName(model->getName());
    setTag(model->getTag());
    setLocalZOrder(model->getLocalZOrder());
    setPosition(model->getPosition());
    setAnchorPoint(model->getAnchorPoint());
    setScaleX(model->getScaleX());
    setScaleY(model->getScaleY());
    setRotation(model->getRotation());
    setVisible(model->isVisible());
    setOpacity(model->getOpacity());
    setColor(model->getColor());
    setCascadeOpacityEnabled(model->isCascadeOpacityEnabled());
    setCascadeColorEnabled(model->isCascadeColorEnabled());
    // The fields are set directly, without their setters, so onBrightChanged runs just once, at
    // the end, when the special properties are in place too.
    touchEnabled_ = model->touchEnabled_;
    enabled_ = model->enabled_;
    bright_ = model->bright_;
    brightStyle_ = model->brightStyle_;
    touchTarget_ = model->touchTarget_;
    touchSelector_ = model->touchSelector_;
    // Must come before the size fields, because a subclass may measure itself here under the
    // clone's own mode. A text with a custom size of 200 by 50 first takes its label's size, and
    // updateSize below then brings it to 200 by 50.
    copySpecialProperties(model);
    customSize_ = model->customSize_;
    ignoreSize_ = model->ignoreSize_;
    updateSize();
    onBrightChanged();
}

void Widget::copyClonedWidgetChildren(Widget* model) {
    for (Node* child : model->getChildren()) {
        auto* w = dynamic_cast<Widget*>(child);
        // Children that are not widgets are left out, so a clone comes without the model's addNode
        // content.
        if (!w) continue;
        if (Widget* copy = w->clone()) addChild(copy, w->getLocalZOrder(), w->getTag());
    }
}

bool Widget::hitTestInTree(const Vec2& worldPoint) const {
    if (!hitTest(worldPoint)) return false;
    // Climbs to the root, since a clipping widget at any height can hide the point. Ancestors that
    // do not clip are passed over, even when the point is outside them.
    for (Node* p = getParent(); p; p = p->getParent()) {
        auto* w = dynamic_cast<Widget*>(p);
        if (w && w->isClippingEnabled() && !w->hitTest(worldPoint)) return false;
    }
    return true;
}

void Widget::sendTouchEvent(TouchEventType event) {
    if (touchTarget_ && touchSelector_) (touchTarget_->*touchSelector_)(this, event);
}

void Widget::propagate(TouchEventType event, const Vec2& point) {
    for (Node* p = getParent(); p; p = p->getParent()) {
        if (auto* w = dynamic_cast<Widget*>(p)) {
            // Only the nearest widget ancestor is called. The base interceptTouchEvent carries the
            // event further up, so an override that does not call it ends the chain there.
            w->interceptTouchEvent(event, this, point);
            return;
        }
    }
}

void Widget::interceptTouchEvent(TouchEventType event, Widget* sender, const Vec2& point) {
    (void)sender;
    // The next widget up gets this widget as the sender, not the one that was touched.
    propagate(event, point);  // passes on to the next widget up
}

bool Widget::onTouchBegan(const Vec2& point) {
    RefPtr<Widget> keep(this);  // a listener may remove the widget
    touchStartPos_ = point;
    touchMovePos_ = point;
    highlighted_ = true;
    propagate(TOUCH_EVENT_BEGAN, point);
    sendTouchEvent(TOUCH_EVENT_BEGAN);
    return true;
}

void Widget::onTouchMoved(const Vec2& point) {
    RefPtr<Widget> keep(this);
    touchMovePos_ = point;
    // Turns off when the finger slides off the widget and on again when it comes back.
    highlighted_ = hitTestInTree(point);
    propagate(TOUCH_EVENT_MOVED, point);
    sendTouchEvent(TOUCH_EVENT_MOVED);
}

void Widget::onTouchEnded(const Vec2& point) {
    RefPtr<Widget> keep(this);
    touchEndPos_ = point;
    // Decided where the finger lifts: a widget its listener moved with the touch (a dragged tile)
    // still ends on itself.
    bool inside = hitTestInTree(point);
    highlighted_ = false;
    propagate(TOUCH_EVENT_ENDED, point);
    // The listener gets ENDED only for a lift on the widget, so it can treat ENDED as a click. The
    // ancestors were told ENDED in both cases.
    sendTouchEvent(inside ? TOUCH_EVENT_ENDED : TOUCH_EVENT_CANCELED);
}

void Widget::onTouchCancelled(const Vec2& point) {
    RefPtr<Widget> keep(this);
    touchEndPos_ = point;
    highlighted_ = false;
    propagate(TOUCH_EVENT_CANCELED, point);
    sendTouchEvent(TOUCH_EVENT_CANCELED);
}

}  // namespace engine::ui
