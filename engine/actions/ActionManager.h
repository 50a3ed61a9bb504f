// Runs every node's actions in simulated time; the director owns one and calls update(dt) each frame.
//
// While a node has actions here the manager retains the node and the actions, so neither can vanish in
// the middle of a step; both are released when the actions finish or are removed. Actions may remove
// any action, their own included, or remove their node with cleanup while they run: a removed action is
// stopped at once and never stepped again. Actions added during update() are first stepped by the next
// update(). Targets are stepped in the order they got their first action, each target's actions in the
// order they were added.
#pragma once

#include <cstddef>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/base/Ref.h"

namespace engine {

class Action;
class Node;

class ActionManager {
public:
    ActionManager();
    ~ActionManager();
    ActionManager(const ActionManager&) = delete;
    ActionManager& operator=(const ActionManager&) = delete;

    // Starts the action on the target. `paused` applies when the target has no actions here yet.
    void addAction(Action* action, Node* target, bool paused);
    void removeAction(Action* action);
    // Removes the first action of the target with the tag.
    void removeActionByTag(int tag, Node* target);
    void removeAllActionsFromTarget(Node* target);
    void removeAllActions();

    Action* getActionByTag(int tag, const Node* target) const;
    size_t getNumberOfRunningActionsInTarget(const Node* target) const;

    void pauseTarget(Node* target);
    void resumeTarget(Node* target);
    bool isTargetPaused(const Node* target) const;

    void update(float dt);

    // Upcoming frames of dt, at most limit, that are quiet for every running action but the
    // self-contained ones (Action::isSelfContained), which only bound it by their end: what those
    // switch meanwhile concerns their node alone, as long as no two actions of a node write one
    // property (then no frame is quiet).
    long quietFrames(float dt, long limit) const;
    // What that many frames of update(dt) would leave, stepping only the frames that switch something.
    void skipQuietFrames(float dt, long frames);

private:
    struct Slot {
        RefPtr<Action> action;
        // Added during the update in progress: first stepped by the next one.
        unsigned long long addedInUpdate = 0;
    };
    struct Entry {
        RefPtr<Node> target;
        std::vector<Slot> slots;  // empty slots are removed actions, dropped after the update
        bool paused = false;
    };

    Entry* find(const Node* target) const;
    // Advances every running action of the targets not paused, then drops those that are done.
    template <typename Advance>
    void runActions(Advance advance);
    void removeSlot(Entry& entry, size_t index);
    // Drops empty slots and entries without actions (releasing their targets) once no update runs.
    void compact();
    void takeActions(Entry& entry, std::vector<RefPtr<Action>>& taken);
    void stopTaken(std::vector<RefPtr<Action>>& taken);

    std::vector<std::unique_ptr<Entry>> entries_;
    std::unordered_map<const Node*, Entry*> byTarget_;
    bool updating_ = false;
    bool hasEmptySlots_ = false;  // something for compact() to drop
    unsigned long long updateNumber_ = 0;
};

}  // namespace engine
