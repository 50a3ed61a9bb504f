// What a touch listener is told besides the touch: the phase, and the node its listener belongs to.
// A handler may stop the event from going on to the listeners after it.
#pragma once

namespace engine {

class Node;

class Event {
public:
    enum class Type { TouchBegan = 0, TouchMoved = 1, TouchEnded = 2, TouchCancelled = 3 };

    explicit Event(Type type) : type_(type) {}

    Type getType() const { return type_; }
    // The listener's node; nullptr for a fixed-priority listener.
    Node* getCurrentTarget() const { return currentTarget_; }
    void setCurrentTarget(Node* node) { currentTarget_ = node; }
    void stopPropagation() { stopped_ = true; }
    bool isStopped() const { return stopped_; }

private:
    Type type_;
    Node* currentTarget_ = nullptr;
    bool stopped_ = false;
};

}  // namespace engine
