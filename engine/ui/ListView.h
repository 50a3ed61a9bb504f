// A scroll view whose items stand one after another along its direction, separated by a margin.
#pragma once

#include "engine/ui/ScrollView.h"

namespace engine::ui {

class ListView : public ScrollView {
public:
    static ListView* create();

    void pushBackCustomItem(Widget* item);
    void insertCustomItem(Widget* item, size_t index);
    void removeItem(size_t index);
    void removeAllItems();
    Widget* getItem(size_t index) const;
    size_t getItemCount() const { return items_.size(); }
    void setItemsMargin(float margin);
    float getItemsMargin() const { return margin_; }
    // Places the items and sizes the inner container around them.
    void refreshView();

protected:
    ListView() = default;
    Widget* createCloneInstance() override { return ListView::create(); }
    void copySpecialProperties(Widget* model) override;
    // Clones the items as items, so the copy lays them out as the model does.
    void copyClonedWidgetChildren(Widget* model) override;

private:
    std::vector<RefPtr<Widget>> items_;
    float margin_ = 0;
};

}  // namespace engine::ui
