#include "engine/actions/ActionManager.h"

#include <algorithm>
#include <cstdio>
#include <typeinfo>
#include <utility>

#include "engine/actions/Action.h"
#include "engine/nodes/Node.h"
#include "engine/platform/Log.h"

namespace engine {

ActionManager::ActionManager() = default;

ActionManager::~ActionManager() { removeAllActions(); }

ActionManager::Entry* ActionManager::find(const Node* target) const {
    auto it = byTarget_.find(target);
    return it == byTarget_.end() ? nullptr : it->second;
}

void ActionManager::addAction(Action* action, Node* target, bool paused) {
    if (!action || !target) {
        log("ActionManager::addAction: null %s", action ? "target" : "action");
        return;
    }
    if (action->getTarget()) {
        log("ActionManager::addAction: the action is already running");
        return;
    }
    Entry* entry = find(target);
    if (!entry) {
        auto created = std::make_unique<Entry>();
        created->target = target;
        created->paused = paused;
        entry = created.get();
        entries_.push_back(std::move(created));
        byTarget_.emplace(target, entry);
    } else if (std::none_of(entry->slots.begin(), entry->slots.end(),
                            [](const Slot& s) { return s.action.get() != nullptr; })) {
        // Its last actions were removed during this update: the node starts afresh.
        entry->paused = paused;
    }
    entry->slots.push_back({action, updating_ ? updateNumber_ : 0});
    action->startWithTarget(target);
}

void ActionManager::removeSlot(Entry& entry, size_t index) {
    RefPtr<Action> action = std::move(entry.slots[index].action);
    entry.slots[index].action = nullptr;
    hasEmptySlots_ = true;
    action->stop();
    // Releasing `action` may free objects whose destructors come back here; the slot is already empty.
    action.reset();
    if (!updating_) compact();
}

void ActionManager::removeAction(Action* action) {
    if (!action) return;
    Entry* entry = find(action->getOriginalTarget());
    if (!entry) return;
    for (size_t i = 0; i < entry->slots.size(); ++i) {
        if (entry->slots[i].action.get() == action) {
            removeSlot(*entry, i);
            return;
        }
    }
}

void ActionManager::removeActionByTag(int tag, Node* target) {
    Entry* entry = find(target);
    if (!entry) return;
    for (size_t i = 0; i < entry->slots.size(); ++i) {
        const Action* action = entry->slots[i].action.get();
        if (action && action->getTag() == tag) {
            removeSlot(*entry, i);
            return;
        }
    }
}

void ActionManager::removeAllActionsFromTarget(Node* target) {
    Entry* entry = find(target);
    if (!entry) return;
    std::vector<RefPtr<Action>> removed;
    takeActions(*entry, removed);
    stopTaken(removed);
}

void ActionManager::removeAllActions() {
    std::vector<RefPtr<Action>> removed;
    for (const auto& entry : entries_) takeActions(*entry, removed);
    stopTaken(removed);
}

// Actions are taken out of their slots before any is stopped: stopping and releasing may come back
// into the manager.
void ActionManager::takeActions(Entry& entry, std::vector<RefPtr<Action>>& taken) {
    for (Slot& slot : entry.slots) {
        if (slot.action) taken.push_back(std::move(slot.action));
        slot.action = nullptr;
        hasEmptySlots_ = true;
    }
}

void ActionManager::stopTaken(std::vector<RefPtr<Action>>& taken) {
    for (const auto& action : taken) action->stop();
    taken.clear();
    if (!updating_) compact();
}

Action* ActionManager::getActionByTag(int tag, const Node* target) const {
    const Entry* entry = find(target);
    if (!entry) return nullptr;
    for (const Slot& slot : entry->slots) {
        if (slot.action && slot.action->getTag() == tag) return slot.action.get();
    }
    return nullptr;
}

size_t ActionManager::getNumberOfRunningActionsInTarget(const Node* target) const {
    const Entry* entry = find(target);
    if (!entry) return 0;
    return static_cast<size_t>(std::count_if(entry->slots.begin(), entry->slots.end(),
                                             [](const Slot& s) { return s.action.get() != nullptr; }));
}

void ActionManager::pauseTarget(Node* target) {
    if (Entry* entry = find(target)) entry->paused = true;
}

void ActionManager::resumeTarget(Node* target) {
    if (Entry* entry = find(target)) entry->paused = false;
}

bool ActionManager::isTargetPaused(const Node* target) const {
    const Entry* entry = find(target);
    return entry && entry->paused;
}

void ActionManager::update(float dt) {
    if (updating_) {
        log("ActionManager::update: called again during an update");
        return;
    }
    runActions([dt](Action& action) { action.step(dt); });
}

// Entries and slots are only appended or emptied while this runs, never moved or freed, so indices stay
// valid; references do not (the vectors may grow), hence the lookups by index.
template <typename Advance>
void ActionManager::runActions(Advance advance) {
    updating_ = true;
    ++updateNumber_;
    for (size_t i = 0; i < entries_.size(); ++i) {
        Entry* entry = entries_[i].get();
        for (size_t j = 0; j < entry->slots.size() && !entry->paused; ++j) {
            if (!entry->slots[j].action || entry->slots[j].addedInUpdate == updateNumber_) continue;
            RefPtr<Action> action = entry->slots[j].action;
            advance(*action);
            if (entry->slots[j].action.get() == action.get() && action->isDone()) {
                entry->slots[j].action = nullptr;
                hasEmptySlots_ = true;
                action->stop();
            }
        }
    }
    updating_ = false;
    compact();
}

long ActionManager::quietFrames(float dt, long limit) const {
    // Nodes set from elsewhere too: a relative action of theirs would fold that in frame by frame.
    std::vector<const Node*> forced;
    for (const auto& entry : entries_) {
        if (entry->paused) continue;
        for (const Slot& slot : entry->slots) {
            if (slot.action) slot.action->forcedTargets(forced);
        }
    }
    for (const auto& entry : entries_) {
        if (entry->paused) continue;
        const bool setFromElsewhere =
            std::find(forced.begin(), forced.end(), entry->target.get()) != forced.end();
        // Two actions setting one property of a node meet every frame: those frames are stepped.
        unsigned written = kWritesNothing;
        for (const Slot& slot : entry->slots) {
            const Action* action = slot.action.get();
            if (!action) continue;
            if ((written & action->writes()) || (setFromElsewhere && action->followsOthers())) return 0;
            written |= action->writes();
        }
        for (const Slot& slot : entry->slots) {
            const Action* action = slot.action.get();
            if (!action) continue;
            limit = action->isSelfContained() ? action->framesBeforeEnd(dt, limit)
                                              : action->quietFrames(dt, limit);
            if (limit == 0) return 0;
        }
    }
    return limit;
}

void ActionManager::skipQuietFrames(float dt, long frames) {
    if (frames <= 0 || updating_) return;
    runActions([dt, frames](Action& action) { action.fastForward(dt, frames); });
}

void ActionManager::compact() {
    if (!hasEmptySlots_) return;
    hasEmptySlots_ = false;
    std::vector<std::unique_ptr<Entry>> finished;
    for (auto& entry : entries_) {
        std::erase_if(entry->slots, [](const Slot& s) { return !s.action; });
        if (entry->slots.empty()) {
            byTarget_.erase(entry->target.get());
            finished.push_back(std::move(entry));
        }
    }
    std::erase_if(entries_, [](const std::unique_ptr<Entry>& e) { return !e; });
    // Releasing the targets last: a node freed here may call back into the manager.
    finished.clear();
}

}  // namespace engine
