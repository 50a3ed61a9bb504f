/*
 * Scrolls by moving one inner panel, inner_, behind the view's clipping rectangle. Touches,
 * whether on the view or passed up from a child, go through moveInner, while percentages become
 * target positions that startAutoScroll applies at once or hands to update for stepping each
 * frame. Both paths clamp the position and report to the single listener. Child calls are
 * forwarded to inner_, so init must have created it before children are added or sizes set.
 */
#include "engine/ui/ScrollView.h"

#include <algorithm>

#include "engine/render/Create.h"

namespace engine::ui {
namespace {

constexpr float kMaxPercent = 100;

float clampPercent(float p) { return std::clamp(p, 0.0f, kMaxPercent); }

}  // namespace

ScrollView* ScrollView::create() {
    return finishCreate(new (std::nothrow) ScrollView(), [](ScrollView* s) { return s->init(); });
}

bool ScrollView::init() {
    if (!Layout::init()) return false;
    // Held by a RefPtr as well as by the node tree; nearly every other method dereferences it
    // without a check.
    inner_ = Layout::create();
    // The three-argument form: the shorter ones re-dispatch to our own addChild, into the container.
    Node::addChild(inner_.get(), 0, inner_->getTag());
    setClippingEnabled(true);
    return true;
}

void ScrollView::setSize(const Size& size) {
    Layout::setSize(size);
    // Passes the container's present size through again, so that it grows if the view has become
    // larger than it. This also resets the scroll position.
    setInnerContainerSize(inner_->getContentSize());
}

void ScrollView::setInnerContainerSize(const Size& size) {
    Size view = getContentSize();
    // Each axis is raised to the view's size on its own: in a 300 by 400 view, a request for 200
    // by 1000 gives 300 by 1000.
    Size inner(std::max(size.width, view.width), std::max(size.height, view.height));
    inner_->setSize(inner);
    // A new size starts at the top left, as a fresh view shows it.
    setInnerPosition(Vec2(0, view.height - inner.height));
}

void ScrollView::setInnerPosition(const Vec2& position) { inner_->setPosition(clampInner(position)); }

// Position 0 aligns the left or bottom edges; the lower limit aligns the right or top edges. A
// view 400 high over a container 1000 high allows y from -600 (top shown) to 0 (bottom shown). The
// min with 0 keeps the limits in order, as std::clamp requires, if the container is smaller than
// the view.
Vec2 ScrollView::clampInner(const Vec2& p) const {
    Size view = getContentSize();
    Size inner = inner_->getContentSize();
    float minX = std::min(0.0f, view.width - inner.width);
    float minY = std::min(0.0f, view.height - inner.height);
    return Vec2(std::clamp(p.x, minX, 0.0f), std::clamp(p.y, minY, 0.0f));
}

float ScrollView::getPercentHorizontal() const {
    float range = inner_->getContentSize().width - getContentSize().width;
    // With nothing to scroll the answer is 0, which also avoids dividing by zero. With a range of
    // 600, x = -150 gives 25.
    return range <= 0 ? 0 : clampPercent(-inner_->getPositionX() / range * kMaxPercent);
}

float ScrollView::getPercentVertical() const {
    float range = inner_->getContentSize().height - getContentSize().height;
    // The vertical scale runs the other way, as y is lowest at the top: with a range of 600, y =
    // -600 gives 0 and y = -150 gives 75.
    return range <= 0 ? 0 : clampPercent((1 + inner_->getPositionY() / range) * kMaxPercent);
}

void ScrollView::scrollToPercentHorizontal(float percent, float time, bool attenuated) {
    float range = inner_->getContentSize().width - getContentSize().width;
    // The inverse of getPercentHorizontal; y keeps its present value, so only one axis moves.
    Vec2 target(-std::max(0.0f, range) * clampPercent(percent) / kMaxPercent, inner_->getPositionY());
    startAutoScroll(target, time, attenuated);
}

void ScrollView::scrollToPercentVertical(float percent, float time, bool attenuated) {
    float range = std::max(0.0f, inner_->getContentSize().height - getContentSize().height);
    // With a range of 600, 25 percent gives -600 * 0.75 = -450, which getPercentVertical reads
    // back as 25.
    Vec2 target(inner_->getPositionX(), -range * (1 - clampPercent(percent) / kMaxPercent));
    startAutoScroll(target, time, attenuated);
}

void ScrollView::startAutoScroll(const Vec2& target, float time, bool attenuated) {
    if (time <= 0) {
        // A jump also ends a timed scroll in progress, which would otherwise move the container
        // again on the next frame.
        autoScroll_ = false;
        setInnerPosition(target);
        sendScrollEvent(SCROLLVIEW_EVENT_SCROLLING);
        return;
    }
    autoScroll_ = true;
    attenuated_ = attenuated;
    autoTime_ = time;
    autoElapsed_ = 0;
    // Starting from the present position lets a new scroll take over from a running one without a
    // leap.
    autoFrom_ = inner_->getPosition();
    // Clamped up front, so the easing spans the distance really travelled instead of stopping
    // early at an edge.
    autoTo_ = clampInner(target);
}

void ScrollView::update(float dt) {
    if (!autoScroll_) return;
    autoElapsed_ += dt;
    // Capped at 1, so a long frame lands on the target and not beyond it. autoTime_ is above 0
    // here, because startAutoScroll handles other times as jumps.
    float t = std::min(1.0f, autoElapsed_ / autoTime_);
    // Fast at first, then slowing: halfway through the time, 1 - 0.5 * 0.5 = 0.75 of the way is
    // covered.
    float eased = attenuated_ ? 1 - (1 - t) * (1 - t) : t;
    setInnerPosition(autoFrom_ + (autoTo_ - autoFrom_) * eased);
    // Cleared before the event, so the listener sees isScrolling() as false on the last step and
    // can start another scroll that is not cancelled here.
    if (t >= 1) autoScroll_ = false;
    sendScrollEvent(SCROLLVIEW_EVENT_SCROLLING);
}

void ScrollView::onEnter() {
    Layout::onEnter();
    // Registered on entering and removed in onExit, so update is scheduled only while the view is
    // on stage; isIdleCall marks the frames without a timed scroll.
    scheduleUpdate();
}

void ScrollView::onExit() {
    unscheduleUpdate();
    Layout::onExit();
}

void ScrollView::addEventListenerScrollView(Ref* target, SEL_ScrollViewEvent selector) {
    eventTarget_ = target;
    eventSelector_ = selector;
}

void ScrollView::sendScrollEvent(ScrollviewEventType event) {
    if (eventTarget_ && eventSelector_) (eventTarget_->*eventSelector_)(this, event);
}

// Ignores the direction setting's blocked axes, then sends SCROLLING if the container moved and an
// edge event for each axis that was cut short. One drag can cause both, and pushing on against an
// edge repeats the edge event.
void ScrollView::moveInner(const Vec2& delta) {
    Vec2 d = delta;
    if (direction_ == ScrollViewDir::NONE) return;
    if (direction_ == ScrollViewDir::VERTICAL) d.x = 0;
    if (direction_ == ScrollViewDir::HORIZONTAL) d.y = 0;
    Vec2 before = inner_->getPosition();
    Vec2 wanted = before + d;
    Vec2 after = clampInner(wanted);
    inner_->setPosition(after);
    if (after != before) sendScrollEvent(SCROLLVIEW_EVENT_SCROLLING);
    // Reaching an end while moving towards it.
    if (wanted.x != after.x)
        sendScrollEvent(d.x > 0 ? SCROLLVIEW_EVENT_SCROLL_TO_LEFT : SCROLLVIEW_EVENT_SCROLL_TO_RIGHT);
    // Moving up brings the container's lower edge into view, hence BOTTOM for a positive d.y: from
    // y = -5, a delta of 20 wants 15, is held at 0 and reports the bottom.
    if (wanted.y != after.y)
        sendScrollEvent(d.y > 0 ? SCROLLVIEW_EVENT_SCROLL_TO_BOTTOM : SCROLLVIEW_EVENT_SCROLL_TO_TOP);
}

bool ScrollView::onTouchBegan(const Vec2& point) {
    lastTouch_ = point;
    // A finger on the view stops a timed scroll where it is.
    autoScroll_ = false;
    return Layout::onTouchBegan(point);
}

void ScrollView::onTouchMoved(const Vec2& point) {
    moveInner(point - lastTouch_);
    lastTouch_ = point;
    Layout::onTouchMoved(point);
}

// Lets a drag that begins on a child scroll the view too, with the same bookkeeping as the view's
// own touches. The event is then passed on to the base class.
void ScrollView::interceptTouchEvent(TouchEventType event, Widget* sender, const Vec2& point) {
    if (event == TOUCH_EVENT_BEGAN) {
        lastTouch_ = point;
        autoScroll_ = false;
    } else if (event == TOUCH_EVENT_MOVED) {
        moveInner(point - lastTouch_);
        lastTouch_ = point;
    }
    Layout::interceptTouchEvent(event, sender, point);
}

// These overrides must agree on inner_ as the parent: a child added through one of them has to be
// removed from the same node.
void ScrollView::addChild(Node* child) { inner_->addChild(child); }
void ScrollView::addChild(Node* child, int z) { inner_->addChild(child, z); }
void ScrollView::addChild(Node* child, int z, int tag) { inner_->addChild(child, z, tag); }
void ScrollView::addChild(Node* child, int z, const std::string& name) { inner_->addChild(child, z, name); }
void ScrollView::removeChild(Node* child, bool cleanup) { inner_->removeChild(child, cleanup); }
void ScrollView::removeAllChildrenWithCleanup(bool cleanup) { inner_->removeAllChildrenWithCleanup(cleanup); }

void ScrollView::copySpecialProperties(Widget* model) {
    Layout::copySpecialProperties(model);
    auto* m = dynamic_cast<ScrollView*>(model);
    if (!m) return;
    // Settings and listener only; sizes and scroll position are handled in
    // copyClonedWidgetChildren.
    direction_ = m->direction_;
    bounce_ = m->bounce_;
    inertia_ = m->inertia_;
    eventTarget_ = m->eventTarget_;
    eventSelector_ = m->eventSelector_;
}

void ScrollView::copyClonedWidgetChildren(Widget* model) {
    auto* m = dynamic_cast<ScrollView*>(model);
    if (!m) return Widget::copyClonedWidgetChildren(model);
    // The order matters: setSize and setInnerContainerSize each move the container to the top
    // left, so the model's scroll position is restored after them.
    setSize(m->getCustomSize());
    setInnerContainerSize(m->getInnerContainerSize());
    inner_->setPosition(m->inner_->getPosition());
    for (Node* child : m->getChildren()) {
        auto* w = dynamic_cast<Widget*>(child);
        // Plain nodes cannot be cloned as widgets and are left out of the copy.
        if (!w) continue;
        if (Widget* copy = w->clone()) addChild(copy, w->getLocalZOrder(), w->getTag());
    }
}

}  // namespace engine::ui
