// A panel that shows one of its pages at a time, side by side along the x axis. A horizontal drag
// of more than a quarter of the width turns to the next or previous page when the touch ends;
// turning reports to a target and member.
#pragma once

#include "engine/ui/Layout.h"

namespace engine::ui {

enum PageViewEventType { PAGEVIEW_EVENT_TURNING = 0 };
using SEL_PageViewEvent = void (Ref::*)(Ref*, PageViewEventType);

class PageView : public Layout {
public:
    static PageView* create();
    bool init() override;

    // A page takes the view's size and stands at its index.
    void addPage(Layout* page);
    void insertPage(Layout* page, size_t index);
    void removePageAtIndex(size_t index);
    void removeAllPages();
    Layout* getPage(size_t index) const;
    size_t getPageCount() const { return pages_.size(); }
    size_t getCurPageIndex() const { return current_; }
    // Shows the page (clamped to the last) and reports the turn.
    void scrollToPage(size_t index);
    void addEventListenerPageView(Ref* target, SEL_PageViewEvent selector);
    void setSize(const Size& size) override;

    bool onTouchBegan(const Vec2& point) override;
    void onTouchMoved(const Vec2& point) override;
    void onTouchEnded(const Vec2& point) override;
    void onTouchCancelled(const Vec2& point) override;

protected:
    PageView() = default;
    Widget* createCloneInstance() override { return PageView::create(); }
    void copySpecialProperties(Widget* model) override;
    void copyClonedWidgetChildren(Widget* model) override;

private:
    // Pages stand at their index, shifted by the drag in progress.
    void placePages(float dragOffset);
    void settle(const Vec2& point);

    std::vector<RefPtr<Layout>> pages_;
    size_t current_ = 0;
    Vec2 dragFrom_;
    Ref* target_ = nullptr;
    SEL_PageViewEvent selector_ = nullptr;
};

}  // namespace engine::ui
