/*
 * Stores raw pointers and counts references by hand: every slot owns one reference, so an object
 * added twice is retained twice. Removal takes the pointer out of the list before releasing it,
 * because the release may run a destructor that looks at the array. Null is refused on the way in,
 * so no slot holds it. Sorting and exchanging only move pointers and leave the counts alone.
 */
#include "engine/base/Array.h"

#include <algorithm>
#include <new>

#include "engine/platform/Log.h"

namespace engine {

Array* Array::create() {
    auto* array = new (std::nothrow) Array();
    if (array) array->autorelease();
    return array;
}

// Reserves room only; count() is still 0.
Array* Array::createWithCapacity(size_t capacity) {
    Array* array = create();
    if (array) array->objects_.reserve(capacity);
    return array;
}

Array::~Array() { removeAllObjects(); }

Ref* Array::objectAtIndex(size_t index) const {
    if (index >= objects_.size()) {
        log("Array: index %zu out of range (%zu objects)", index, objects_.size());
        return nullptr;
    }
    return objects_[index];
}

// Compares addresses, not contents. Null is never found, so removeObject(nullptr) does nothing.
size_t Array::indexOfObject(const Ref* object) const {
    auto it = std::find(objects_.begin(), objects_.end(), object);
    return it == objects_.end() ? kNotFound : static_cast<size_t>(it - objects_.begin());
}

void Array::addObject(Ref* object) {
    if (!object) {
        log("Array: null object not added");
        return;
    }
    object->retain();
    objects_.push_back(object);
}

void Array::insertObject(Ref* object, size_t index) {
    // An index equal to the size appends: with 3 objects, 3 works and 4 is ignored.
    if (!object || index > objects_.size()) {
        log("Array: insert at %zu ignored", index);
        return;
    }
    object->retain();
    objects_.insert(objects_.begin() + static_cast<std::ptrdiff_t>(index), object);
}

void Array::replaceObjectAtIndex(size_t index, Ref* object) {
    if (!object || index >= objects_.size()) {
        log("Array: replace at %zu ignored", index);
        return;
    }
    // Retained before the old one is released, so replacing an object with itself cannot delete
    // it: a count of 1 goes to 2 and back.
    object->retain();
    Ref* old = objects_[index];
    objects_[index] = object;
    old->release();
}

void Array::removeObject(Ref* object) {
    size_t index = indexOfObject(object);
    if (index != kNotFound) removeObjectAtIndex(index);
}

void Array::removeObjectAtIndex(size_t index) {
    if (index >= objects_.size()) {
        log("Array: remove at %zu ignored (%zu objects)", index, objects_.size());
        return;
    }
    Ref* object = objects_[index];
    objects_.erase(objects_.begin() + static_cast<std::ptrdiff_t>(index));
    object->release();
}

void Array::removeLastObject() {
    // Without the check, size() - 1 would wrap to the largest size_t on an empty list and log a
    // bad index.
    if (!objects_.empty()) removeObjectAtIndex(objects_.size() - 1);
}

void Array::removeAllObjects() {
    // Released after the list is empty: an object's destructor may look at this array.
    std::vector<Ref*> objects;
    objects.swap(objects_);
    for (Ref* object : objects) object->release();
}

void Array::exchangeObjectAtIndex(size_t first, size_t second) {
    if (first >= objects_.size() || second >= objects_.size()) {
        log("Array: exchange of %zu and %zu ignored", first, second);
        return;
    }
    std::swap(objects_[first], objects_[second]);
}

// less must return false for equal objects, as std::stable_sort needs a strict weak ordering.
void Array::sort(const std::function<bool(Ref*, Ref*)>& less) {
    std::stable_sort(objects_.begin(), objects_.end(), less);
}

}  // namespace engine
