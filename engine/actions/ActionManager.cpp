#include "engine/actions/ActionManager.h"

#include <algorithm>
#include <cstdio>
#include <typeinfo>
#include <utility>

#include "engine/actions/Action.h"
#include "engine/nodes/Node.h"
#include "engine/platform/Log.h"

namespace engine {
namespace {

// A node lazy for longer is stepped as usual once a minute and found lazy again.
constexpr long kMostLazyFrames = 3600;
constexpr unsigned long long kNoWake = ~0ull;

}  // namespace

ActionManager::ActionManager() = default;

unsigned long long ActionManager::stateOf(const Entry& entry) {
    if (entry.paused) return kPausedState;
    return entry.lazy ? entry.wake : kEagerState;
}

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
        created->manager = this;
        created->target = target;
        created->paused = paused;
        created->order = ++nextOrder_;
        created->index = entries_.size();
        entry = created.get();
        entries_.push_back(std::move(created));
        states_.push_back(stateOf(*entry));
        byTarget_.emplace(target, entry);
    } else if (wakeUp(*entry); std::none_of(entry->slots.begin(), entry->slots.end(),
                                            [](const Slot& s) { return s.action.get() != nullptr; })) {
        // Its last actions were removed during this update: the node starts afresh.
        entry->paused = paused;
        states_[entry->index] = stateOf(*entry);
    }
    entry->slots.push_back({action, updating_ ? updateNumber_ : 0});
    action->startWithTarget(target);
}

void ActionManager::removeSlot(Entry& entry, size_t index) {
    wakeUp(entry);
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
    wakeUp(*entry);
    std::vector<RefPtr<Action>> removed;
    takeActions(*entry, removed);
    stopTaken(removed);
}

void ActionManager::removeAllActions() {
    for (size_t i = 0; i < entries_.size(); ++i) wakeUp(*entries_[i]);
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
    Entry* entry = find(target);
    if (!entry) return nullptr;
    // Whoever asks may read the action's progress.
    const_cast<ActionManager*>(this)->settle(*entry);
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
    if (Entry* entry = find(target)) {
        wakeUp(*entry);
        entry->paused = true;
        states_[entry->index] = stateOf(*entry);
    }
}

void ActionManager::resumeTarget(Node* target) {
    if (Entry* entry = find(target)) {
        entry->paused = false;
        states_[entry->index] = stateOf(*entry);
    }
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
    useFrameLength(dt);
    ++frame_;
    runActions(dt, [dt](Action& action) { action.step(dt); });
}

// What lazy nodes owe is counted in frames of one length: another length settles them first.
void ActionManager::useFrameLength(float dt) {
    if (dt == lazyDt_) return;
    for (size_t i = 0; i < entries_.size(); ++i) wakeUp(*entries_[i]);
    lazyDt_ = dt;
}

// Entries and slots are only appended or emptied while this runs, never moved or freed, so indices stay
// valid; references do not (the vectors may grow), hence the lookups by index. A lazy entry is passed
// by until its wake frame; an entry stepped may turn lazy for the frames after.
template <typename Advance>
void ActionManager::runActions(float dt, Advance advance) {
    updating_ = true;
    ++updateNumber_;
    for (size_t i = 0; i < entries_.size(); ++i) {
        Entry* entry = entries_[i].get();
        visiting_ = entry->order;
        if (entry->paused) continue;
        if (entry->lazy) {
            if (frame_ < entry->wake) continue;
            wakeUp(*entry);
        }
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
        considerLazy(*entry, dt);
    }
    updating_ = false;
    compact();
}

unsigned long long ActionManager::frameReached(const Entry& entry) const {
    return updating_ && entry.order >= visiting_ ? frame_ - 1 : frame_;
}

void ActionManager::settle(Entry& entry) {
    if (!entry.lazy || entry.settling) return;
    const unsigned long long reached = frameReached(entry);
    if (reached <= entry.settledThrough) return;
    const auto frames = static_cast<long>(reached - entry.settledThrough);
    entry.settledThrough = reached;
    // The actions' own writes to the node come back here: they are the settling.
    entry.settling = true;
    for (size_t j = 0; j < entry.slots.size(); ++j) {
        if (Action* action = entry.slots[j].action.get()) action->fastForward(lazyDt_, frames);
    }
    entry.settling = false;
}

void ActionManager::settleAll() {
    for (size_t i = 0; i < entries_.size(); ++i) settle(*entries_[i]);
}

void ActionManager::wakeUp(Entry& entry) {
    if (!entry.lazy) return;
    settle(entry);
    entry.lazy = false;
    states_[entry.index] = stateOf(entry);
    entry.target->lazyActions_ = nullptr;
}

void ActionManager::considerLazy(Entry& entry, float dt) {
    if (entry.lazy || entry.paused) return;
    const long ahead = localFrames(entry, dt, kMostLazyFrames);
    if (ahead <= 0) return;
    entry.lazy = true;
    entry.settledThrough = frame_;
    entry.wake = frame_ + static_cast<unsigned long long>(ahead) + 1;
    entry.target->lazyActions_ = &entry;
    states_[entry.index] = stateOf(entry);
}

long ActionManager::localFrames(const Entry& entry, float dt, long limit) const {
    if (dt != lazyDt_ || !entry.target->canStepLazily()) return 0;
    unsigned written = kWritesNothing;
    bool any = false;
    for (const Slot& slot : entry.slots) {
        const Action* action = slot.action.get();
        if (!action) continue;
        // Not stepped yet, or meeting another action of the node on a property: frame by frame.
        if (slot.addedInUpdate == updateNumber_ || (written & action->localWrites())) return 0;
        written |= action->localWrites();
        forcedScratch_.clear();
        action->forcedTargets(forcedScratch_);
        if (!forcedScratch_.empty()) return 0;
        limit = action->localFrames(dt, limit);
        if (limit <= 0) return 0;
        any = true;
    }
    return any ? limit : 0;
}

long ActionManager::quietFrames(float dt, long limit) const {
    // The lazy ones bound it by their wake frames, read off one array; the others are asked.
    unsigned long long soonest = kNoWake;
    eagerScratch_.clear();
    for (size_t i = 0; i < states_.size(); ++i) {
        const unsigned long long state = states_[i];
        if (state == kEagerState) {
            eagerScratch_.push_back(i);
        } else if (state != kPausedState) {
            soonest = std::min(soonest, state);
        }
    }
    if (soonest != kNoWake) {
        // Counted in another frame length, a lazy node's frames are not known until it is settled.
        if (dt != lazyDt_) return 0;
        limit = std::min(limit, static_cast<long>(soonest - frame_ - 1));
        if (limit <= 0) return 0;
    }
    // Nodes set from elsewhere too: a relative action of theirs would fold that in frame by frame.
    std::vector<const Node*>& forced = forcedScratch_;
    forced.clear();
    for (size_t i : eagerScratch_) {
        for (const Slot& slot : entries_[i]->slots) {
            if (slot.action) slot.action->forcedTargets(forced);
        }
    }
    auto isForced = [&forced](const Entry& entry) {
        return !forced.empty() && std::find(forced.begin(), forced.end(), entry.target.get()) != forced.end();
    };
    // Two actions setting one property of a node meet every frame: those frames are stepped.
    auto meets = [](const Entry& entry, bool setFromElsewhere) {
        unsigned written = kWritesNothing;
        for (const Slot& slot : entry.slots) {
            const Action* action = slot.action.get();
            if (!action) continue;
            if ((written & action->localWrites()) || (setFromElsewhere && action->followsOthers()))
                return true;
            written |= action->localWrites();
        }
        return false;
    };
    for (size_t i : eagerScratch_) {
        const Entry& entry = *entries_[i];
        if (meets(entry, isForced(entry))) return 0;
        for (const Slot& slot : entry.slots) {
            if (!slot.action) continue;
            limit = slot.action->localFrames(dt, limit);
            if (limit <= 0) return 0;
        }
    }
    if (!forced.empty()) {
        for (size_t i = 0; i < states_.size(); ++i) {
            const unsigned long long state = states_[i];
            if (state != kEagerState && state != kPausedState && isForced(*entries_[i]) &&
                meets(*entries_[i], true))
                return 0;
        }
    }
    return limit;
}

void ActionManager::skipQuietFrames(float dt, long frames) {
    if (frames <= 0 || updating_) return;
    useFrameLength(dt);
    // Lazy nodes owe the frames skipped; the others are brought through them now.
    frame_ += static_cast<unsigned long long>(frames);
    runActions(dt, [dt, frames](Action& action) { action.fastForward(dt, frames); });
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
    states_.clear();
    for (size_t i = 0; i < entries_.size(); ++i) {
        entries_[i]->index = i;
        states_.push_back(stateOf(*entries_[i]));
    }
    // Releasing the targets last: a node freed here may call back into the manager.
    finished.clear();
}

}  // namespace engine
