// Hands touches to the registered one-by-one listeners. Scene-graph listeners belong to a node and
// are tried topmost first (the reverse of draw order), and only while their node is in the running
// scene, running and visible with all its ancestors. Fixed-priority listeners are tried by ascending
// priority (ties in order of registration): negative ones before the scene-graph listeners, the rest
// after. A listener that claims a touch and swallows stops the rest; moves and the end go to the
// listeners that claimed the touch, while their node (if any) is still running.
//
// Listeners are retained while registered; nodes are not, and a destroyed node's listeners go with it.
// Listeners may be added or removed from inside handlers.
#pragma once

#include <map>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/base/Types.h"

namespace engine {

class Event;
class EventListenerTouchOneByOne;
class Node;
class Touch;

class EventDispatcher : private RefDestructionObserver {
public:
    EventDispatcher();
    ~EventDispatcher();
    EventDispatcher(const EventDispatcher&) = delete;
    EventDispatcher& operator=(const EventDispatcher&) = delete;

    void addEventListenerWithSceneGraphPriority(EventListenerTouchOneByOne* listener, Node* node);
    void addEventListenerWithFixedPriority(EventListenerTouchOneByOne* listener, int priority);
    void removeEventListener(EventListenerTouchOneByOne* listener);
    void removeEventListenersForTarget(Node* node);
    void removeAllEventListeners();
    size_t getListenerCount() const { return listeners_.size(); }

    // Off while a transition runs: no touch begins then.
    void setEnabled(bool enabled) { enabled_ = enabled; }
    bool isEnabled() const { return enabled_; }

    // Points are world (design) coordinates.
    void dispatchTouchBegan(const Vec2& worldPoint, int id = 0);
    void dispatchTouchMoved(const Vec2& worldPoint, int id = 0);
    void dispatchTouchEnded(const Vec2& worldPoint, int id = 0);
    void dispatchTouchCancelled(const Vec2& worldPoint, int id = 0);

    // The nodes a touch beginning at the world point would reach, in dispatch order up to the first
    // listener that swallows it, as the listeners' probes tell: nothing is touched. Empty while off.
    std::vector<Node*> probeTouch(const Vec2& worldPoint) const;

private:
    struct ActiveTouch {
        RefPtr<Touch> touch;
        std::vector<RefPtr<EventListenerTouchOneByOne>> claimers;
    };

    void onRefDestroyed(Ref* object) override;
    void add(EventListenerTouchOneByOne* listener, Node* node, int priority);
    void unregister(size_t index);
    std::vector<RefPtr<EventListenerTouchOneByOne>> listenersInOrder() const;
    void finishTouch(const Vec2& worldPoint, int id, bool cancelled);

    std::vector<EventListenerTouchOneByOne*> listeners_;  // each retained
    std::map<int, ActiveTouch> touches_;
    unsigned nextOrder_ = 0;
    bool enabled_ = true;
};

}  // namespace engine
