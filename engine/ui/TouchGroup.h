// The layer that takes touches for the widgets it holds: a touch goes to the topmost visible,
// touch-enabled, enabled widget under it (children before their parent, later siblings first; a
// hidden node or a disabled widget shuts its subtree off), which then receives the moves and the end
// of that touch. A touch on no widget is left to layers below.
#pragma once

#include <string>

#include "engine/base/Ref.h"
#include "engine/nodes/Layer.h"
#include "engine/ui/Widget.h"

namespace engine::ui {

class TouchGroup : public Layer {
public:
    static TouchGroup* create();
    bool init() override;

    void addWidget(Widget* widget) { addChild(widget); }
    void removeWidget(Widget* widget) { removeChild(widget, true); }
    void clear() { removeAllChildren(); }
    Widget* getWidgetByName(const std::string& name);
    Widget* getWidgetByTag(int tag);
    // The root widget: the first widget child.
    Widget* getRootWidget() const;

    // The widget a touch at the world point would reach, or nullptr.
    Widget* findTouchTarget(const Vec2& worldPoint);
    Node* touchTargetAt(const Vec2& worldPoint) override { return findTouchTarget(worldPoint); }

    bool onTouchBegan(Touch* touch, Event* event) override;
    void onTouchMoved(Touch* touch, Event* event) override;
    void onTouchEnded(Touch* touch, Event* event) override;
    void onTouchCancelled(Touch* touch, Event* event) override;

protected:
    TouchGroup() = default;

private:
    RefPtr<Widget> touched_;
};

using UILayer = TouchGroup;

}  // namespace engine::ui
