/*
 * Keeps an ordered list of items beside the node tree and lays them out in a row or a column.
 * Insertions, removals and margin changes go through refreshView, which measures the items, sizes
 * the inner container and then places each item. Sizing the container also moves it back to the
 * top left, so each of these changes resets the scroll position.
 */
#include "engine/ui/ListView.h"

#include <algorithm>

#include "engine/render/Create.h"

namespace engine::ui {

ListView* ListView::create() {
    return finishCreate(new (std::nothrow) ListView(), [](ListView* l) { return l->init(); });
}

void ListView::pushBackCustomItem(Widget* item) { insertCustomItem(item, items_.size()); }

void ListView::insertCustomItem(Widget* item, size_t index) {
    if (!item) return;
    index = std::min(index, items_.size());
    items_.insert(items_.begin() + static_cast<long>(index), item);
    addChild(item);
    refreshView();
}

void ListView::removeItem(size_t index) {
    if (index >= items_.size()) return;
    // Detach first: the list's RefPtr keeps the item alive until erase drops it.
    removeChild(items_[index].get(), true);
    items_.erase(items_.begin() + static_cast<long>(index));
    refreshView();
}

void ListView::removeAllItems() {
    for (auto& item : items_) removeChild(item.get(), true);
    items_.clear();
    refreshView();
}

Widget* ListView::getItem(size_t index) const {
    return index < items_.size() ? items_[index].get() : nullptr;
}

void ListView::setItemsMargin(float margin) {
    margin_ = margin;
    refreshView();
}

void ListView::refreshView() {
    bool horizontal = getDirection() == ScrollViewDir::HORIZONTAL;
    float length = 0;
    for (size_t i = 0; i < items_.size(); ++i) {
        const Size& s = items_[i]->getContentSize();
        // The margin goes between items, not before the first: three items 50 high with margin 10
        // give 170.
        length += (i ? margin_ : 0) + (horizontal ? s.width : s.height);
    }
    Size view = getContentSize();
    Size inner = horizontal ? Size(length, view.height) : Size(view.width, length);
    setInnerContainerSize(inner);
    // Read back because the container is at least as high as the view; a short list then hangs
    // from the top.
    float innerHeight = getInnerContainerSize().height;
    float at = 0;
    for (auto& item : items_) {
        const Size& s = item->getContentSize();
        Vec2 anchor = item->getAnchorPoint();
        if (horizontal) {
            item->setPosition(Vec2(at + s.width * anchor.x, s.height * anchor.y));
            at += s.width + margin_;
        } else {
            // y grows upwards: in a container 200 high, a first item 50 high with anchor 0.5 lands
            // at 200 - 0 - 25 = 175.
            item->setPosition(Vec2(s.width * anchor.x, innerHeight - at - s.height * (1 - anchor.y)));
            at += s.height + margin_;
        }
    }
}

void ListView::copySpecialProperties(Widget* model) {
    ScrollView::copySpecialProperties(model);
    if (auto* m = dynamic_cast<ListView*>(model)) margin_ = m->margin_;
}

void ListView::copyClonedWidgetChildren(Widget* model) {
    auto* m = dynamic_cast<ListView*>(model);
    if (!m) return ScrollView::copyClonedWidgetChildren(model);
    // The size comes first, because each push lays the items out against it.
    setSize(m->getCustomSize());
    for (auto& item : m->items_) {
        if (Widget* copy = item->clone()) pushBackCustomItem(copy);
    }
}

}  // namespace engine::ui
