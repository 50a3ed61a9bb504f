// Intrusive reference counting for every engine object, as the game expects of its platform:
// an object starts with one reference owned by its creator; autorelease() hands that reference to
// the pool, which releases it at the end of the current frame. Containers retain what they hold.
#pragma once

#include <cstddef>
#include <utility>
#include <vector>

namespace engine {

class Ref {
public:
    virtual ~Ref();

    void retain();
    // Deletes the object when the last reference goes.
    void release();
    // Queues one release for the end of the frame; returns this for chaining.
    Ref* autorelease();
    unsigned getReferenceCount() const { return referenceCount_; }

    // Per-frame hook for objects registered with Scheduler::scheduleUpdate.
    virtual void update(float /*dt*/) {}
    // Whether a call now of the scheduled member (of update for a null one) would do nothing, and
    // would keep doing nothing until something else happens: a timer fires, an action starts or ends
    // a part, a touch, a reply. The director skips frames in which every call would be idle; an
    // object that cannot tell says false, and its frames are stepped.
    virtual bool isIdleCall(void (Ref::* /*selector*/)(float)) const { return false; }
    // For the per-frame hook: upcoming calls of dt, at most limit, that change nothing but a clock
    // of the object's own; skipUpdates moves that clock as that many calls would.
    virtual long quietUpdates(float /*dt*/, long limit) const { return isIdleCall(nullptr) ? limit : 0; }
    virtual void skipUpdates(float /*dt*/, long /*calls*/) {}

    // Asks that the destruction observers hear of this object's end. The scheduler and the touch
    // dispatcher mark what they refer to without retaining it, so that they forget it when it goes.
    void watchDestruction() { watched_ = true; }

protected:
    Ref() = default;
    Ref(const Ref&) : Ref() {}
    Ref& operator=(const Ref&) { return *this; }

private:
    unsigned referenceCount_ = 1;
    bool watched_ = false;
};

// Told of the destruction of every watched object (from ~Ref, so only its address is meaningful).
class RefDestructionObserver {
public:
    virtual void onRefDestroyed(Ref* object) = 0;

    static void add(RefDestructionObserver* observer);
    static void remove(RefDestructionObserver* observer);

protected:
    ~RefDestructionObserver() = default;
};

// The pool behind autorelease(). The director drains it after every frame; tests may drain it too.
class AutoreleasePool {
public:
    static void add(Ref* object);
    static void drain();
    static size_t size();
};

// Holds one reference for its lifetime (like a retaining smart pointer).
template <typename T>
class RefPtr {
public:
    RefPtr() = default;
    RefPtr(T* object) : ptr_(object) {  // NOLINT: implicit by design
        if (ptr_) ptr_->retain();
    }
    RefPtr(const RefPtr& other) : RefPtr(other.ptr_) {}
    RefPtr(RefPtr&& other) noexcept : ptr_(other.ptr_) { other.ptr_ = nullptr; }
    RefPtr& operator=(RefPtr other) noexcept {
        std::swap(ptr_, other.ptr_);
        return *this;
    }
    ~RefPtr() {
        if (ptr_) ptr_->release();
    }
    T* get() const { return ptr_; }
    T* operator->() const { return ptr_; }
    T& operator*() const { return *ptr_; }
    explicit operator bool() const { return ptr_ != nullptr; }
    void reset() { *this = RefPtr(); }

private:
    T* ptr_ = nullptr;
};

}  // namespace engine
