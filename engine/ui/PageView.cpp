/*
 * Keeps the pages in a vector and as children, and shows one by placing all of them relative to
 * current_. A touch records its start, moves shift the pages by the distance dragged, and the end
 * of the touch either turns one page through scrollToPage or puts the pages back. Page turns are
 * immediate: positions are set at once, and then the listener is told.
 */
#include "engine/ui/PageView.h"

#include <algorithm>

#include "engine/render/Create.h"

namespace engine::ui {
namespace {

// The share of the view's width a drag must cover to turn the page.
constexpr float kTurnShare = 0.25f;

}  // namespace

PageView* PageView::create() {
    return finishCreate(new (std::nothrow) PageView(), [](PageView* p) { return p->init(); });
}

bool PageView::init() {
    if (!Layout::init()) return false;
    setTouchEnabled(true);
    setClippingEnabled(true);
    return true;
}

void PageView::addPage(Layout* page) { insertPage(page, pages_.size()); }

void PageView::insertPage(Layout* page, size_t index) {
    if (!page) return;
    index = std::min(index, pages_.size());
    pages_.insert(pages_.begin() + static_cast<long>(index), page);
    page->setSize(getContentSize());
    addChild(page);
    placePages(0);
}

void PageView::removePageAtIndex(size_t index) {
    if (index >= pages_.size()) return;
    // The vector's RefPtr still holds the page while it is detached; erase then lets it go.
    removeChild(pages_[index].get(), true);
    pages_.erase(pages_.begin() + static_cast<long>(index));
    // Keeps current_ on an existing page: with three pages and the last one shown, removing it
    // moves current_ from 2 to 1. With no pages left it rests at 0.
    if (current_ >= pages_.size() && current_ > 0) current_ = pages_.size() - 1;
    placePages(0);
}

void PageView::removeAllPages() {
    for (auto& page : pages_) removeChild(page.get(), true);
    pages_.clear();
    current_ = 0;
}

Layout* PageView::getPage(size_t index) const {
    return index < pages_.size() ? pages_[index].get() : nullptr;
}

void PageView::scrollToPage(size_t index) {
    if (pages_.empty()) return;
    current_ = std::min(index, pages_.size() - 1);
    placePages(0);
    // Reported on every call that finds pages, even if the index stays the same. The pages are
    // already in place, so the listener can read the new index.
    if (target_ && selector_) (target_->*selector_)(this, PAGEVIEW_EVENT_TURNING);
}

void PageView::addEventListenerPageView(Ref* target, SEL_PageViewEvent selector) {
    target_ = target;
    selector_ = selector;
}

void PageView::setSize(const Size& size) {
    Layout::setSize(size);
    for (auto& page : pages_) page->setSize(getContentSize());
    placePages(0);
}

void PageView::placePages(float dragOffset) {
    float width = getContentSize().width;
    for (size_t i = 0; i < pages_.size(); ++i) {
        // Converted before subtracting, since an unsigned difference would wrap for pages left of
        // the current one. With width 300, current page 1 and a drag of -40, page 2 stands at 1 *
        // 300 - 40 = 260.
        float slot = static_cast<float>(i) - static_cast<float>(current_);
        pages_[i]->setPosition(Vec2(slot * width + dragOffset, 0));
    }
}

// Turns by one page at most, however long the drag. With width 400 the drag must exceed 100: -120
// goes to the next page, 120 to the previous one, and exactly 100 goes back.
void PageView::settle(const Vec2& point) {
    float dx = point.x - dragFrom_.x;
    float width = getContentSize().width;
    size_t target = current_;
    // Adding to current_ rather than subtracting from the size keeps the test right when there are
    // no pages.
    if (dx < -width * kTurnShare && current_ + 1 < pages_.size()) ++target;
    if (dx > width * kTurnShare && current_ > 0) --target;
    if (target != current_) {
        scrollToPage(target);
    } else {
        placePages(0);
    }
}

bool PageView::onTouchBegan(const Vec2& point) {
    dragFrom_ = point;
    return Layout::onTouchBegan(point);
}

void PageView::onTouchMoved(const Vec2& point) {
    placePages(point.x - dragFrom_.x);
    Layout::onTouchMoved(point);
}

void PageView::onTouchEnded(const Vec2& point) {
    // The page listener runs inside settle and may drop the last outside reference to this view;
    // keep holds it until the base handler is done.
    RefPtr<PageView> keep(this);
    settle(point);
    Layout::onTouchEnded(point);
}

void PageView::onTouchCancelled(const Vec2& point) {
    RefPtr<PageView> keep(this);
    // A cancelled touch never turns the page, however far it was dragged.
    placePages(0);
    Layout::onTouchCancelled(point);
}

void PageView::copySpecialProperties(Widget* model) {
    Layout::copySpecialProperties(model);
    auto* m = dynamic_cast<PageView*>(model);
    if (!m) return;
    target_ = m->target_;
    selector_ = m->selector_;
}

void PageView::copyClonedWidgetChildren(Widget* model) {
    auto* m = dynamic_cast<PageView*>(model);
    if (!m) return Layout::copyClonedWidgetChildren(model);
    for (auto& page : m->pages_) {
        if (auto* copy = dynamic_cast<Layout*>(page->clone())) addPage(copy);
    }
    // Set directly rather than through scrollToPage, so cloning sends no turn event. The clamp
    // covers pages that were not copied.
    current_ = std::min(m->current_, pages_.empty() ? 0 : pages_.size() - 1);
    placePages(0);
}

}  // namespace engine::ui
