// Runs every node's actions in simulated time; the director owns one and calls update(dt) each frame.
//
// While a node has actions here the manager retains the node and the actions, so neither can vanish in
// the middle of a step; both are released when the actions finish or are removed. Actions may remove
// any action, their own included, or remove their node with cleanup while they run: a removed action is
// stopped at once and never stepped again. Actions added during update() are first stepped by the next
// update(). Targets are stepped in the order they got their first action, each target's actions in the
// order they were added.
//
// Lazy stepping: a node whose actions only set its own values for the coming frames (each
// self-contained, or quiet until a later frame, no two on one property, nothing set on other
// nodes) is not stepped frame by frame. The frames it owes are replayed (Action::fastForward) when
// anything reads or writes the node (Node::settle), when its actions are asked for or changed, or
// at the first frame it must be stepped as usual (its wake frame: an end, a switch, a call); so it
// is in the state frame-by-frame stepping would have left, whenever it is seen. Within one update a
// node counts as stepped once the update has passed it in the stepping order.
#pragma once

#include <cstddef>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/base/Ref.h"

namespace engine {

class Action;
class ActionManager;
class Node;

// One node's running actions; the node points at it while they are stepped lazily.
struct ActionEntry {
    struct Slot {
        RefPtr<Action> action;
        // Added during the update in progress: first stepped by the next one.
        unsigned long long addedInUpdate = 0;
    };
    ActionManager* manager = nullptr;
    RefPtr<Node> target;
    std::vector<Slot> slots;  // empty slots are removed actions, dropped after the update
    bool paused = false;
    // Its place in the stepping order (entries are stepped by ascending order), and in the list.
    unsigned long long order = 0;
    size_t index = 0;
    // While lazy: the last frame applied, and the first frame to step as usual.
    bool lazy = false;
    bool settling = false;
    unsigned long long settledThrough = 0;
    unsigned long long wake = 0;
};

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

    // Brings a lazily stepped node (or every one) to the state stepping would have left by now.
    void settle(ActionEntry& entry);
    void settleAll();

    // Upcoming frames of dt, at most limit, in which every running action keeps to its node
    // (Action::localFrames: what they switch meanwhile concerns their node alone), as long as no
    // two actions of a node write one property (then no frame is quiet).
    long quietFrames(float dt, long limit) const;
    // What that many frames of update(dt) would leave, stepping only the frames that switch something.
    void skipQuietFrames(float dt, long frames);

private:
    using Entry = ActionEntry;
    using Slot = ActionEntry::Slot;

    Entry* find(const Node* target) const;
    // Settled and stepped frame by frame from now on (until its next step finds it lazy again).
    void wakeUp(Entry& entry);
    // After a step: lazy when its actions keep to the node for frames to come.
    void considerLazy(Entry& entry, float dt);
    // Frames after the current one in which every action of the entry keeps to its node.
    long localFrames(const Entry& entry, float dt, long limit) const;
    // The last frame whose steps the entry shows now.
    unsigned long long frameReached(const Entry& entry) const;
    // Advances every running action of the targets not paused, then drops those that are done.
    template <typename Advance>
    void runActions(float dt, Advance advance);
    void useFrameLength(float dt);
    void removeSlot(Entry& entry, size_t index);
    // Drops empty slots and entries without actions (releasing their targets) once no update runs.
    void compact();
    void takeActions(Entry& entry, std::vector<RefPtr<Action>>& taken);
    void stopTaken(std::vector<RefPtr<Action>>& taken);

    // Per entry, for the scan of quiet frames: eager, paused, or the wake frame of a lazy one.
    static constexpr unsigned long long kEagerState = 0;
    static constexpr unsigned long long kPausedState = ~0ull;
    static unsigned long long stateOf(const Entry& entry);

    std::vector<std::unique_ptr<Entry>> entries_;
    std::vector<unsigned long long> states_;
    std::unordered_map<const Node*, Entry*> byTarget_;
    bool updating_ = false;
    bool hasEmptySlots_ = false;  // something for compact() to drop
    unsigned long long updateNumber_ = 0;
    // Frames stepped or skipped; the frame of the update in progress.
    unsigned long long frame_ = 0;
    unsigned long long nextOrder_ = 0;
    // The order of the entry the update is at; every entry before it has had this frame.
    unsigned long long visiting_ = 0;
    // The frame length every lazy entry owes its frames in.
    float lazyDt_ = 0;
    mutable std::vector<const Node*> forcedScratch_;
    mutable std::vector<size_t> eagerScratch_;
};

}  // namespace engine
