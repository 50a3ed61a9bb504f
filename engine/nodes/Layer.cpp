/*
 * Implements a full-screen node that can receive touches, and a coloured variant of it. Touch
 * settings are stored in the layer and take effect through one listener, which exists only between
 * registerTouchListener() and unregisterTouchListener(). onEnter() and onExit() call these as the
 * layer comes and goes, and the setters adjust a listener that is already registered. The
 * listener's callbacks hold a bare pointer to the layer, so they must not be left in place once it
 * is destroyed.
 */
#include "engine/nodes/Layer.h"

#include <new>

#include "engine/director/Director.h"
#include "engine/touch/EventDispatcher.h"
#include "engine/touch/EventListenerTouch.h"

namespace engine {
namespace {

template <typename T, typename Init>
T* finishCreate(T* layer, Init init) {
    // Handles both failures in one place: a null layer from the nothrow new, where the delete does
    // nothing, and an init that returns false. A layer that succeeds is returned autoreleased, so
    // the caller must retain it to keep it.
    if (layer && init(*layer)) {
        layer->autorelease();
        return layer;
    }
    delete layer;
    return nullptr;
}

EventDispatcher* dispatcher() { return Director::getInstance()->getEventDispatcher(); }

}  // namespace

Layer* Layer::create() {
    return finishCreate(new (std::nothrow) Layer(), [](Layer& layer) { return layer.init(); });
}

bool Layer::init() {
    if (!Node::init()) return false;
    setIgnoreAnchorPointForPosition(true);
    setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    setContentSize(Director::getInstance()->getVisibleSize());
    return true;
}

Layer::~Layer() {
    // Only reached when no dispatcher holds the listener's node any more, but the listener may
    // outlive the director's teardown.
    if (touchListener_) {
        // After a normal onExit() touchListener_ is null and this block is skipped. Otherwise the
        // callbacks are emptied because they capture this, and then the reference taken at
        // registration is given back.
        touchListener_->onTouchBegan = nullptr;
        touchListener_->onTouchMoved = nullptr;
        touchListener_->onTouchEnded = nullptr;
        touchListener_->onTouchCancelled = nullptr;
        touchListener_->onTouchProbe = nullptr;
        touchListener_->release();
    }
}

void Layer::setTouchEnabled(bool enabled) {
    if (touchEnabled_ == enabled) return;
    touchEnabled_ = enabled;
    // Outside a running scene only the flag changes; onEnter() reads it later and registers then.
    if (!isRunning()) return;
    if (enabled) {
        registerTouchListener();
    } else {
        unregisterTouchListener();
    }
}

void Layer::setTouchPriority(int priority) {
    if (touchPriority_ == priority) return;
    touchPriority_ = priority;
    // The priority is handed over only at registration, so a live listener is replaced by a new
    // one. Without a listener the stored value waits for the next registration.
    if (touchListener_) {
        unregisterTouchListener();
        registerTouchListener();
    }
}

void Layer::setSwallowsTouches(bool swallows) {
    swallowsTouches_ = swallows;
    if (touchListener_) touchListener_->setSwallowTouches(swallows);
}

void Layer::registerTouchListener() {
    // Keeps the layer to a single listener when both onEnter() and setTouchEnabled() ask for one.
    if (touchListener_) return;
    touchListener_ = EventListenerTouchOneByOne::create();
    // This reference belongs to the layer and is balanced by the release in
    // unregisterTouchListener() or the destructor.
    touchListener_->retain();
    touchListener_->setSwallowTouches(swallowsTouches_);
    touchListener_->onTouchBegan = [this](Touch* touch, Event* event) { return onTouchBegan(touch, event); };
    touchListener_->onTouchMoved = [this](Touch* touch, Event* event) { onTouchMoved(touch, event); };
    touchListener_->onTouchEnded = [this](Touch* touch, Event* event) { onTouchEnded(touch, event); };
    touchListener_->onTouchCancelled = [this](Touch* touch, Event* event) { onTouchCancelled(touch, event); };
    touchListener_->onTouchProbe = [this](const Vec2& point) { return touchTargetAt(point); };
    // Priority 0 means the order follows the layer's place in the scene graph; other values,
    // negative ones included, are passed on as a fixed priority.
    if (touchPriority_ == 0) {
        dispatcher()->addEventListenerWithSceneGraphPriority(touchListener_, this);
    } else {
        dispatcher()->addEventListenerWithFixedPriority(touchListener_, touchPriority_);
    }
}

void Layer::unregisterTouchListener() {
    if (!touchListener_) return;
    EventListenerTouchOneByOne* listener = touchListener_;
    // The member is cleared before the dispatcher is called, so a call that comes back here finds
    // nothing to remove. The local pointer keeps the listener usable until its release at the end.
    touchListener_ = nullptr;
    dispatcher()->removeEventListener(listener);
    listener->release();
}

// The base layer claims no touch and ignores the other events, so enabling touches has no visible
// effect until these handlers are replaced.
bool Layer::onTouchBegan(Touch*, Event*) { return false; }
void Layer::onTouchMoved(Touch*, Event*) {}
void Layer::onTouchEnded(Touch*, Event*) {}
void Layer::onTouchCancelled(Touch*, Event*) {}
Node* Layer::touchTargetAt(const Vec2&) { return this; }

void Layer::onEnter() {
    Node::onEnter();
    if (touchEnabled_) registerTouchListener();
}

void Layer::onExit() {
    // Reverses the order of onEnter(). touchEnabled_ is left alone, so a layer that enters again
    // gets a new listener.
    unregisterTouchListener();
    Node::onExit();
}

// --- LayerColor -------------------------------------------------------------------------------

LayerColor* LayerColor::create() {
    return finishCreate(new (std::nothrow) LayerColor(), [](LayerColor& layer) { return layer.init(); });
}

LayerColor* LayerColor::create(const Color4B& color) {
    return finishCreate(new (std::nothrow) LayerColor(),
                        [&](LayerColor& layer) { return layer.initWithColor(color); });
}

LayerColor* LayerColor::create(const Color4B& color, float width, float height) {
    return finishCreate(new (std::nothrow) LayerColor(),
                        [&](LayerColor& layer) { return layer.initWithColor(color, width, height); });
}

// Fully transparent black, at the visible size.
bool LayerColor::init() { return initWithColor(Color4B(0, 0, 0, 0)); }

bool LayerColor::initWithColor(const Color4B& color) {
    Size size = Director::getInstance()->getVisibleSize();
    return initWithColor(color, size.width, size.height);
}

bool LayerColor::initWithColor(const Color4B& color, float width, float height) {
    // Layer::init() is named explicitly, because LayerColor::init() leads back to this method and
    // would recurse without end. It also has to come before the size below, since it sets the
    // content size to the visible size.
    if (!Layer::init()) return false;
    // The colour is split in two: Color4B(10, 20, 30, 128) becomes the colour (10, 20, 30) and the
    // opacity 128.
    setColor(Color3B(color.r, color.g, color.b));
    setOpacity(color.a);
    setContentSize(Size(width, height));
    return true;
}

}  // namespace engine
