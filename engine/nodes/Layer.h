// A full-screen node that can take touches. With touches on, a running layer owns one one-by-one
// listener that calls its onTouch… members: at its place in draw order when its touch priority is 0
// (the default), else at that fixed priority. Layers swallow the touches they claim unless told not to.
// LayerColor is a layer painted in one colour.
#pragma once

#include "engine/nodes/Node.h"

namespace engine {

class Event;
class EventListenerTouchOneByOne;
class Touch;

class Layer : public Node {
public:
    static Layer* create();  // autoreleased
    bool init() override;
    ~Layer() override;

    void setTouchEnabled(bool enabled);
    bool isTouchEnabled() const { return touchEnabled_; }
    void setTouchPriority(int priority);
    int getTouchPriority() const { return touchPriority_; }
    void setSwallowsTouches(bool swallows);
    bool isSwallowsTouches() const { return swallowsTouches_; }

    // Returns whether the layer claims the touch; the default claims nothing.
    virtual bool onTouchBegan(Touch* touch, Event* event);
    virtual void onTouchMoved(Touch* touch, Event* event);
    virtual void onTouchEnded(Touch* touch, Event* event);
    virtual void onTouchCancelled(Touch* touch, Event* event);
    // The device's back key (BackKey); the default ignores it.
    virtual void keyBackClicked() {}
    // What a touch at the world point would reach, for the listener's probe (see
    // EventListenerTouchOneByOne::onTouchProbe): by default the layer itself, as a layer takes touches
    // to claim the whole screen (a zoom view's lock); one that picks among its children says which.
    virtual Node* touchTargetAt(const Vec2& worldPoint);

    void onEnter() override;
    void onExit() override;

protected:
    Layer() = default;

private:
    void registerTouchListener();
    void unregisterTouchListener();

    bool touchEnabled_ = false;
    int touchPriority_ = 0;
    bool swallowsTouches_ = true;
    EventListenerTouchOneByOne* touchListener_ = nullptr;  // retained while registered
};

class LayerColor : public Layer {
public:
    static LayerColor* create();
    static LayerColor* create(const Color4B& color);
    static LayerColor* create(const Color4B& color, float width, float height);
    bool init() override;
    bool initWithColor(const Color4B& color);
    bool initWithColor(const Color4B& color, float width, float height);

    void changeWidth(float width) { setContentSize(Size(width, getContentSize().height)); }
    void changeHeight(float height) { setContentSize(Size(getContentSize().width, height)); }
    void changeWidthAndHeight(float width, float height) { setContentSize(Size(width, height)); }

protected:
    LayerColor() = default;
};

}  // namespace engine
