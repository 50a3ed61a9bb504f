/*
 * Counts references and defers releases through one pool shared by the whole program. autorelease
 * only queues the pointer, so an object queued twice is released twice when drain runs.
 */
#include "engine/base/Ref.h"

#include <cassert>
#include <utility>

namespace engine {
namespace {

std::vector<Ref*>& pool() {
    static std::vector<Ref*> objects;
    return objects;
}

std::vector<RefDestructionObserver*>& observers() {
    static std::vector<RefDestructionObserver*> list;
    return list;
}

}  // namespace

Ref::~Ref() {
    if (!watched_) return;
    auto& list = observers();
    // Walked by index because an observer that registers another may reallocate the list, which
    // would invalidate iterators.
    for (size_t i = 0; i < list.size(); ++i) list[i]->onRefDestroyed(this);
}

void Ref::retain() { ++referenceCount_; }

void Ref::release() {
    assert(referenceCount_ > 0);
    if (--referenceCount_ == 0) delete this;
}

Ref* Ref::autorelease() {
    AutoreleasePool::add(this);
    return this;
}

void AutoreleasePool::add(Ref* object) { pool().push_back(object); }

void AutoreleasePool::drain() {
    // Releasing may delete objects whose destructors autorelease others: keep draining until empty.
    while (!pool().empty()) {
        std::vector<Ref*> batch;
        // After the swap, objects autoreleased during the loop join a fresh list, not the one
        // being walked.
        batch.swap(pool());
        for (Ref* object : batch) object->release();
    }
}

size_t AutoreleasePool::size() { return pool().size(); }

void RefDestructionObserver::add(RefDestructionObserver* observer) { observers().push_back(observer); }

void RefDestructionObserver::remove(RefDestructionObserver* observer) { std::erase(observers(), observer); }

}  // namespace engine
