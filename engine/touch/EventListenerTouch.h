// A targeted touch listener: it sees touches one at a time, claims a touch by returning true from
// onTouchBegan, and then alone (with the other claimers) receives that touch's moves and its end.
// A claiming listener that swallows keeps the touch from the listeners after it.
#pragma once

#include <functional>

#include "engine/base/Ref.h"
#include "engine/base/Types.h"

namespace engine {

class Event;
class Node;
class Touch;

class EventListenerTouchOneByOne : public Ref {
public:
    static EventListenerTouchOneByOne* create();  // autoreleased

    std::function<bool(Touch*, Event*)> onTouchBegan;
    std::function<void(Touch*, Event*)> onTouchMoved;
    std::function<void(Touch*, Event*)> onTouchEnded;
    std::function<void(Touch*, Event*)> onTouchCancelled;
    // What a touch beginning at a world point would reach, asked without touching anything: the node
    // that would take it, or nullptr when the listener would let it pass. Unset, a scene-graph
    // listener is taken to claim the points on its node and a fixed-priority one to let all pass.
    std::function<Node*(const Vec2&)> onTouchProbe;

    void setSwallowTouches(bool swallow) { swallow_ = swallow; }
    bool isSwallowTouches() const { return swallow_; }
    void setEnabled(bool enabled) { enabled_ = enabled; }
    bool isEnabled() const { return enabled_; }

    // Set by the dispatcher.
    bool isRegistered() const { return registered_; }
    Node* getSceneGraphNode() const { return node_; }
    int getFixedPriority() const { return priority_; }

private:
    friend class EventDispatcher;
    EventListenerTouchOneByOne() = default;

    bool swallow_ = false;
    bool enabled_ = true;
    bool registered_ = false;
    Node* node_ = nullptr;
    int priority_ = 0;
    unsigned order_ = 0;
};

}  // namespace engine
