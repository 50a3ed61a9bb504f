// A clipping panel whose children live in an inner container that scrolls inside it. Children added
// to the scroll view go into the inner container; getChildren and friends answer for it. Scrolling
// (by touch, to a percentage now or over a time) keeps the container inside the view and reports
// scroll events. Timed scrolls run in the frame loop.
#pragma once

#include "engine/ui/Layout.h"

namespace engine::ui {

enum class ScrollViewDir { NONE, VERTICAL, HORIZONTAL, BOTH };
constexpr ScrollViewDir SCROLLVIEW_DIR_NONE = ScrollViewDir::NONE;
constexpr ScrollViewDir SCROLLVIEW_DIR_VERTICAL = ScrollViewDir::VERTICAL;
constexpr ScrollViewDir SCROLLVIEW_DIR_HORIZONTAL = ScrollViewDir::HORIZONTAL;
constexpr ScrollViewDir SCROLLVIEW_DIR_BOTH = ScrollViewDir::BOTH;

enum ScrollviewEventType {
    SCROLLVIEW_EVENT_SCROLL_TO_TOP = 0,
    SCROLLVIEW_EVENT_SCROLL_TO_BOTTOM,
    SCROLLVIEW_EVENT_SCROLL_TO_LEFT,
    SCROLLVIEW_EVENT_SCROLL_TO_RIGHT,
    SCROLLVIEW_EVENT_SCROLLING,
    SCROLLVIEW_EVENT_BOUNCE_TOP,
    SCROLLVIEW_EVENT_BOUNCE_BOTTOM,
    SCROLLVIEW_EVENT_BOUNCE_LEFT,
    SCROLLVIEW_EVENT_BOUNCE_RIGHT,
};
using SEL_ScrollViewEvent = void (Ref::*)(Ref*, ScrollviewEventType);

class ScrollView : public Layout {
public:
    static ScrollView* create();
    bool init() override;

    Layout* getInnerContainer() const { return inner_.get(); }
    // At least the view's own size.
    void setInnerContainerSize(const Size& size);
    const Size& getInnerContainerSize() const { return inner_->getContentSize(); }
    void setSize(const Size& size) override;

    void setDirection(ScrollViewDir direction) { direction_ = direction; }
    ScrollViewDir getDirection() const { return direction_; }
    void setBounceEnabled(bool enabled) { bounce_ = enabled; }
    bool isBounceEnabled() const { return bounce_; }
    void setInertiaScrollEnabled(bool enabled) { inertia_ = enabled; }
    bool isInertiaScrollEnabled() const { return inertia_; }

    // Percent 0 is the left (top) end, 100 the right (bottom); values outside are clamped. A time
    // of 0 jumps; attenuated scrolls slow down towards the end.
    void scrollToPercentHorizontal(float percent, float time, bool attenuated);
    void scrollToPercentVertical(float percent, float time, bool attenuated);
    void jumpToPercentHorizontal(float percent) { scrollToPercentHorizontal(percent, 0, false); }
    void jumpToPercentVertical(float percent) { scrollToPercentVertical(percent, 0, false); }
    void jumpToLeft() { jumpToPercentHorizontal(0); }
    void jumpToRight() { jumpToPercentHorizontal(100); }
    void jumpToTop() { jumpToPercentVertical(0); }
    void jumpToBottom() { jumpToPercentVertical(100); }
    void scrollToLeft(float time, bool attenuated) { scrollToPercentHorizontal(0, time, attenuated); }
    void scrollToRight(float time, bool attenuated) { scrollToPercentHorizontal(100, time, attenuated); }
    void scrollToTop(float time, bool attenuated) { scrollToPercentVertical(0, time, attenuated); }
    void scrollToBottom(float time, bool attenuated) { scrollToPercentVertical(100, time, attenuated); }
    float getPercentHorizontal() const;
    float getPercentVertical() const;
    bool isScrolling() const { return autoScroll_; }

    void addEventListenerScrollView(Ref* target, SEL_ScrollViewEvent selector);

    // The inner container's children stand for the scroll view's.
    void addChild(Node* child) override;
    void addChild(Node* child, int localZOrder) override;
    void addChild(Node* child, int localZOrder, int tag) override;
    void addChild(Node* child, int localZOrder, const std::string& name) override;
    void removeChild(Node* child, bool cleanup = true) override;
    void removeAllChildrenWithCleanup(bool cleanup) override;
    const std::vector<Node*>& getChildren() const { return inner_->getChildren(); }
    size_t getChildrenCount() const { return inner_->getChildrenCount(); }
    Node* getChildByTag(int tag) const { return inner_->getChildByTag(tag); }
    Node* getChildByName(const std::string& name) const { return inner_->getChildByName(name); }

    void copyClonedWidgetChildren(Widget* model) override;

    bool onTouchBegan(const Vec2& point) override;
    void onTouchMoved(const Vec2& point) override;
    void interceptTouchEvent(TouchEventType event, Widget* sender, const Vec2& point) override;
    void onEnter() override;
    void onExit() override;
    void update(float dt) override;
    // Idle while it does not scroll by itself.
    bool isIdleCall(SEL_SCHEDULE selector) const override { return !selector && !autoScroll_; }

protected:
    ScrollView() = default;
    Widget* createCloneInstance() override { return ScrollView::create(); }
    void copySpecialProperties(Widget* model) override;
    // Moves the container by the delta along the allowed axes, kept inside the view.
    void moveInner(const Vec2& delta);
    void setInnerPosition(const Vec2& position);
    Vec2 clampInner(const Vec2& position) const;
    void sendScrollEvent(ScrollviewEventType event);

private:
    void startAutoScroll(const Vec2& target, float time, bool attenuated);

    RefPtr<Layout> inner_;
    ScrollViewDir direction_ = ScrollViewDir::VERTICAL;
    bool bounce_ = false;
    bool inertia_ = true;
    Ref* eventTarget_ = nullptr;
    SEL_ScrollViewEvent eventSelector_ = nullptr;
    Vec2 lastTouch_;
    bool autoScroll_ = false;
    bool attenuated_ = false;
    float autoTime_ = 0, autoElapsed_ = 0;
    Vec2 autoFrom_, autoTo_;
};

}  // namespace engine::ui
