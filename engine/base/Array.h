// A reference-counted, ordered list of engine objects; it retains what it holds and releases what it
// lets go. Indices out of range are logged and ignored (reads give nullptr).
#pragma once

#include <cstddef>
#include <functional>
#include <vector>

#include "engine/base/Ref.h"

namespace engine {

class Array : public Ref {
public:
    static constexpr size_t kNotFound = static_cast<size_t>(-1);

    static Array* create();  // autoreleased
    static Array* createWithCapacity(size_t capacity);
    ~Array() override;

    size_t count() const { return objects_.size(); }
    bool empty() const { return objects_.empty(); }
    Ref* objectAtIndex(size_t index) const;
    Ref* lastObject() const { return objects_.empty() ? nullptr : objects_.back(); }
    bool containsObject(const Ref* object) const { return indexOfObject(object) != kNotFound; }
    size_t indexOfObject(const Ref* object) const;

    void addObject(Ref* object);
    void insertObject(Ref* object, size_t index);
    void replaceObjectAtIndex(size_t index, Ref* object);
    // Removes the first occurrence.
    void removeObject(Ref* object);
    void removeObjectAtIndex(size_t index);
    void removeLastObject();
    void removeAllObjects();
    void exchangeObjectAtIndex(size_t first, size_t second);
    // Stable: equal objects keep their order.
    void sort(const std::function<bool(Ref*, Ref*)>& less);

    const std::vector<Ref*>& data() const { return objects_; }
    std::vector<Ref*>::const_iterator begin() const { return objects_.begin(); }
    std::vector<Ref*>::const_iterator end() const { return objects_.end(); }

private:
    Array() = default;
    std::vector<Ref*> objects_;
};

}  // namespace engine
