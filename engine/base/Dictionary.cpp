/*
 * Keeps the entries in a vector searched from the front, so a lookup's cost grows with the count,
 * while iteration and allKeys follow insertion order. Each entry owns one reference to its value,
 * taken in setObject and given back on replacement, removal or destruction.
 */
#include "engine/base/Dictionary.h"

#include <algorithm>
#include <new>

#include "engine/base/Double.h"
#include "engine/base/String.h"
#include "engine/platform/Log.h"

namespace engine {

Dictionary* Dictionary::create() {
    auto* dictionary = new (std::nothrow) Dictionary();
    if (dictionary) dictionary->autorelease();
    return dictionary;
}

Dictionary::~Dictionary() { removeAllObjects(); }

void Dictionary::setObject(Ref* object, const std::string& key) {
    if (!object) {
        log("Dictionary: null value for \"%s\" not set", key.c_str());
        return;
    }
    // Taken before the old value is released, so setting the same object again cannot delete it.
    object->retain();
    for (Entry& entry : entries_) {
        if (entry.first == key) {
            Ref* old = entry.second;
            entry.second = object;
            old->release();
            // Leaves the loop at once: the release may run a destructor that changes entries_.
            return;
        }
    }
    entries_.emplace_back(key, object);
}

Ref* Dictionary::objectForKey(const std::string& key) const {
    for (const Entry& entry : entries_) {
        if (entry.first == key) return entry.second;
    }
    return nullptr;
}

const String* Dictionary::valueForKey(const std::string& key) const {
    Ref* value = objectForKey(key);
    if (auto* text = dynamic_cast<String*>(value)) return text;
    // %g keeps six significant digits: 2.0 reads 2, and 1234567 reads 1.23457e+06. A missing key
    // gives null, which fails both casts and reaches the last return.
    if (auto* number = dynamic_cast<Double*>(value))
        return String::createWithFormat("%g", number->getValue());
    return String::create("");
}

void Dictionary::removeObjectForKey(const std::string& key) {
    auto it = std::find_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.first == key; });
    if (it == entries_.end()) return;
    Ref* old = it->second;
    entries_.erase(it);
    old->release();
}

void Dictionary::removeAllObjects() {
    std::vector<Entry> entries;
    // Emptied before the releases, so a destructor that looks here finds no entries.
    entries.swap(entries_);
    for (Entry& entry : entries) entry.second->release();
}

std::vector<std::string> Dictionary::allKeys() const {
    std::vector<std::string> keys;
    keys.reserve(entries_.size());
    for (const Entry& entry : entries_) keys.push_back(entry.first);
    return keys;
}

}  // namespace engine
