// The base of every UI widget: a node with a widget's state (touch enabled, enabled, bright, a custom
// size or the size of its content) and touch events delivered to a target and member. Touches reach
// widgets through the TouchGroup that holds them. Widgets clone themselves with their properties and
// their widget children; nodes added with addNode are drawn but are not widget children.
#pragma once

#include <string>
#include <vector>

#include "engine/nodes/Node.h"

namespace engine::ui {

enum TouchEventType {
    TOUCH_EVENT_BEGAN = 0,
    TOUCH_EVENT_MOVED = 1,
    TOUCH_EVENT_ENDED = 2,
    TOUCH_EVENT_CANCELED = 3,
};

enum class TextureResType { LOCAL = 0, PLIST = 1 };
enum class BrightStyle { NONE, NORMAL, HIGHLIGHT };

using SEL_TouchEvent = void (Ref::*)(Ref*, TouchEventType);

class Widget : public Node {
public:
    static Widget* create();
    bool init() override;

    // Touch state
    virtual void setTouchEnabled(bool enabled) { touchEnabled_ = enabled; }
    bool isTouchEnabled() const { return touchEnabled_; }
    virtual void setEnabled(bool enabled);
    bool isEnabled() const { return enabled_; }
    void setBright(bool bright);
    bool isBright() const { return bright_; }
    void setBrightStyle(BrightStyle style);
    BrightStyle getBrightStyle() const { return brightStyle_; }
    bool isHighlighted() const { return highlighted_; }
    void setFocused(bool focused) { focused_ = focused; }
    bool isFocused() const { return focused_; }

    void addTouchEventListener(Ref* target, SEL_TouchEvent selector);
    const Vec2& getTouchStartPos() const { return touchStartPos_; }
    const Vec2& getTouchMovePos() const { return touchMovePos_; }
    const Vec2& getTouchEndPos() const { return touchEndPos_; }

    // Size: a custom size, or the content's own size when ignoring (see ignoreContentAdaptWithSize).
    virtual void setSize(const Size& size);
    const Size& getSize() const { return getContentSize(); }
    const Size& getCustomSize() const { return customSize_; }
    // true: the widget takes its content's size (an image's); false: it keeps its custom size.
    virtual void ignoreContentAdaptWithSize(bool ignore);
    bool isIgnoreContentAdaptWithSize() const { return ignoreSize_; }
    Vec2 getWorldPosition() const { return convertToWorldSpace(getAnchorPointInPoints()); }

    // Children that are not widgets (sprites, particles, armatures).
    void addNode(Node* node) { addNode(node, node ? node->getLocalZOrder() : 0); }
    void addNode(Node* node, int zOrder) { addNode(node, zOrder, node ? node->getTag() : kInvalidTag); }
    void addNode(Node* node, int zOrder, int tag);
    std::vector<Node*> getNodes() const;
    Widget* getChildByNameWidget(const std::string& name) const;

    // A copy with the same properties and cloned widget children; nullptr if the kind cannot clone.
    Widget* clone();
    void copyProperties(Widget* model);
    virtual void copyClonedWidgetChildren(Widget* model);

    // The touch sequence, called by the TouchGroup (and by tests through it). began returns whether
    // the widget takes the touch.
    virtual bool onTouchBegan(const Vec2& point);
    virtual void onTouchMoved(const Vec2& point);
    virtual void onTouchEnded(const Vec2& point);
    virtual void onTouchCancelled(const Vec2& point);
    // Whether a world point lies on the widget and inside every clipping ancestor.
    bool hitTestInTree(const Vec2& worldPoint) const;
    // A widget that moves with touches of its descendants (a scroll view) sees them first.
    virtual void interceptTouchEvent(TouchEventType event, Widget* sender, const Vec2& point);
    // A clipping widget shows only what lies inside it.
    virtual bool isClippingEnabled() const { return false; }

protected:
    Widget() = default;
    virtual Widget* createCloneInstance();
    virtual void copySpecialProperties(Widget* /*model*/) {}
    // Hook for widgets whose content decides their size.
    virtual Size getContentOwnSize() const { return customSize_; }
    // Recomputes the content size from the custom size or the content.
    void updateSize();
    virtual void onBrightChanged() {}
    void sendTouchEvent(TouchEventType event);

private:
    void propagate(TouchEventType event, const Vec2& point);

    bool touchEnabled_ = false;
    bool enabled_ = true;
    bool bright_ = true;
    bool focused_ = false;
    bool highlighted_ = false;
    BrightStyle brightStyle_ = BrightStyle::NONE;
    bool ignoreSize_ = false;
    Size customSize_;
    Ref* touchTarget_ = nullptr;  // not owned, as the game's callbacks are
    SEL_TouchEvent touchSelector_ = nullptr;
    Vec2 touchStartPos_;
    Vec2 touchMovePos_;
    Vec2 touchEndPos_;
};

}  // namespace engine::ui

#define toucheventselector(_SELECTOR) static_cast<engine::ui::SEL_TouchEvent>(&_SELECTOR)
