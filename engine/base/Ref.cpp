#include "engine/base/Ref.h"

#include <cassert>
#include <utility>

namespace engine {
namespace {

std::vector<Ref*>& pool() {
    static std::vector<Ref*> objects;
    return objects;
}

}  // namespace

Ref::~Ref() = default;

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
        batch.swap(pool());
        for (Ref* object : batch) object->release();
    }
}

size_t AutoreleasePool::size() { return pool().size(); }

}  // namespace engine
