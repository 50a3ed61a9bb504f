#include "engine/touch/EventDispatcher.h"

#include <algorithm>
#include <unordered_map>

#include "engine/director/Director.h"
#include "engine/nodes/Node.h"
#include "engine/nodes/Scene.h"
#include "engine/platform/Log.h"
#include "engine/touch/Event.h"
#include "engine/touch/EventListenerTouch.h"
#include "engine/touch/Touch.h"

namespace engine {
namespace {

// A claimer whose node left the running scene hears no more of the touch.
bool mayHear(const EventListenerTouchOneByOne& listener) {
    return listener.isRegistered() && listener.isEnabled() &&
           (!listener.getSceneGraphNode() || listener.getSceneGraphNode()->isRunning());
}

using ListenersByNode = std::unordered_map<const Node*, std::vector<EventListenerTouchOneByOne*>>;

// Topmost first: children above the node (z >= 0) from the last drawn, the node, then those below.
void collectTopmostFirst(const Node* node, const ListenersByNode& byNode,
                         std::vector<RefPtr<EventListenerTouchOneByOne>>& out) {
    if (!node->isVisible() || !node->isRunning()) return;
    const std::vector<Node*>& children = node->getChildren();
    size_t i = children.size();
    for (; i > 0 && children[i - 1]->getLocalZOrder() >= 0; --i)
        collectTopmostFirst(children[i - 1], byNode, out);
    if (auto it = byNode.find(node); it != byNode.end())
        out.insert(out.end(), it->second.begin(), it->second.end());
    for (; i > 0; --i) collectTopmostFirst(children[i - 1], byNode, out);
}

Node* probe(const EventListenerTouchOneByOne& listener, const Vec2& worldPoint) {
    if (listener.onTouchProbe) return listener.onTouchProbe(worldPoint);
    Node* node = listener.getSceneGraphNode();
    return node && node->hitTest(worldPoint) ? node : nullptr;
}

bool byPriority(const EventListenerTouchOneByOne* a, const EventListenerTouchOneByOne* b) {
    return a->getFixedPriority() < b->getFixedPriority();
}

}  // namespace

EventDispatcher::EventDispatcher() { RefDestructionObserver::add(this); }

EventDispatcher::~EventDispatcher() {
    removeAllEventListeners();
    RefDestructionObserver::remove(this);
}

void EventDispatcher::add(EventListenerTouchOneByOne* listener, Node* node, int priority) {
    if (!listener) {
        log("EventDispatcher: listener is null");
        return;
    }
    if (listener->registered_) {
        log("EventDispatcher: listener already registered");
        return;
    }
    listener->retain();
    listener->registered_ = true;
    listener->node_ = node;
    listener->priority_ = priority;
    listener->order_ = ++nextOrder_;
    if (node) node->watchDestruction();
    listeners_.push_back(listener);
}

void EventDispatcher::addEventListenerWithSceneGraphPriority(EventListenerTouchOneByOne* listener,
                                                             Node* node) {
    if (!node) {
        log("EventDispatcher: scene-graph listener without a node");
        return;
    }
    add(listener, node, 0);
}

void EventDispatcher::addEventListenerWithFixedPriority(EventListenerTouchOneByOne* listener, int priority) {
    add(listener, nullptr, priority);
}

void EventDispatcher::unregister(size_t index) {
    EventListenerTouchOneByOne* listener = listeners_[index];
    listeners_.erase(listeners_.begin() + static_cast<std::ptrdiff_t>(index));
    listener->registered_ = false;
    listener->node_ = nullptr;
    listener->release();
}

void EventDispatcher::removeEventListener(EventListenerTouchOneByOne* listener) {
    auto it = std::find(listeners_.begin(), listeners_.end(), listener);
    if (it != listeners_.end()) unregister(static_cast<size_t>(it - listeners_.begin()));
}

void EventDispatcher::removeEventListenersForTarget(Node* node) {
    for (size_t i = listeners_.size(); i > 0; --i) {
        if (listeners_[i - 1]->node_ == node) unregister(i - 1);
    }
}

void EventDispatcher::onRefDestroyed(Ref* object) {
    for (size_t i = listeners_.size(); i > 0; --i) {
        if (static_cast<Ref*>(listeners_[i - 1]->node_) == object) unregister(i - 1);
    }
}

void EventDispatcher::removeAllEventListeners() {
    while (!listeners_.empty()) unregister(listeners_.size() - 1);
    touches_.clear();
}

std::vector<RefPtr<EventListenerTouchOneByOne>> EventDispatcher::listenersInOrder() const {
    std::vector<EventListenerTouchOneByOne*> before, after;
    ListenersByNode byNode;
    for (EventListenerTouchOneByOne* listener : listeners_) {
        if (listener->node_) {
            byNode[listener->node_].push_back(listener);
        } else {
            (listener->priority_ < 0 ? before : after).push_back(listener);
        }
    }
    // Registration order breaks ties: listeners_ is in that order and the sort is stable.
    std::stable_sort(before.begin(), before.end(), byPriority);
    std::stable_sort(after.begin(), after.end(), byPriority);

    std::vector<RefPtr<EventListenerTouchOneByOne>> ordered(before.begin(), before.end());
    if (!byNode.empty()) {
        if (Scene* scene = Director::getInstance()->getRunningScene())
            collectTopmostFirst(scene, byNode, ordered);
    }
    ordered.insert(ordered.end(), after.begin(), after.end());
    return ordered;
}

void EventDispatcher::dispatchTouchBegan(const Vec2& worldPoint, int id) {
    if (touches_.count(id)) dispatchTouchCancelled(touches_[id].touch->getLocation(), id);
    if (!enabled_) return;

    ActiveTouch active;
    active.touch = RefPtr<Touch>(new Touch(id, worldPoint));
    active.touch->release();  // the RefPtr holds the only reference
    Event event(Event::Type::TouchBegan);
    for (auto& listener : listenersInOrder()) {
        if (!listener->registered_ || !listener->enabled_ || !listener->onTouchBegan) continue;
        event.setCurrentTarget(listener->node_);
        // Copied: a handler may replace itself.
        auto handler = listener->onTouchBegan;
        if (!handler(active.touch.get(), &event)) {
            if (event.isStopped()) break;
            continue;
        }
        active.claimers.push_back(listener);
        if (listener->swallow_ || event.isStopped()) break;
    }
    if (!active.claimers.empty()) touches_[id] = std::move(active);
}

std::vector<Node*> EventDispatcher::probeTouch(const Vec2& worldPoint) const {
    std::vector<Node*> reached;
    if (!enabled_) return reached;
    for (auto& listener : listenersInOrder()) {
        if (!listener->enabled_ || !listener->onTouchBegan) continue;
        Node* node = probe(*listener, worldPoint);
        if (!node) continue;
        reached.push_back(node);
        if (listener->swallow_) break;
    }
    return reached;
}

void EventDispatcher::dispatchTouchMoved(const Vec2& worldPoint, int id) {
    auto it = touches_.find(id);
    if (it == touches_.end()) return;
    // Copied: a handler may end the touch (or begin another) while this one is delivered.
    ActiveTouch active = it->second;
    active.touch->moveTo(worldPoint);
    Event event(Event::Type::TouchMoved);
    for (auto& listener : active.claimers) {
        if (!mayHear(*listener) || !listener->onTouchMoved) continue;
        event.setCurrentTarget(listener->node_);
        auto handler = listener->onTouchMoved;
        handler(active.touch.get(), &event);
        if (event.isStopped()) break;
    }
}

void EventDispatcher::finishTouch(const Vec2& worldPoint, int id, bool cancelled) {
    auto it = touches_.find(id);
    if (it == touches_.end()) return;
    ActiveTouch active = std::move(it->second);
    touches_.erase(it);
    active.touch->moveTo(worldPoint);
    Event event(cancelled ? Event::Type::TouchCancelled : Event::Type::TouchEnded);
    for (auto& listener : active.claimers) {
        auto handler = cancelled ? listener->onTouchCancelled : listener->onTouchEnded;
        if (!mayHear(*listener) || !handler) continue;
        event.setCurrentTarget(listener->node_);
        handler(active.touch.get(), &event);
        if (event.isStopped()) break;
    }
}

void EventDispatcher::dispatchTouchEnded(const Vec2& worldPoint, int id) {
    finishTouch(worldPoint, id, false);
}

void EventDispatcher::dispatchTouchCancelled(const Vec2& worldPoint, int id) {
    finishTouch(worldPoint, id, true);
}

}  // namespace engine
