// A reference-counted map from text keys to engine objects, kept in order of first insertion (the
// order of the members of the JSON object it was read from). It retains its values.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/base/Ref.h"

namespace engine {

class String;

class Dictionary : public Ref {
public:
    using Entry = std::pair<std::string, Ref*>;

    static Dictionary* create();  // autoreleased
    ~Dictionary() override;

    size_t count() const { return entries_.size(); }
    // Replaces the value of an existing key in place.
    void setObject(Ref* object, const std::string& key);
    Ref* objectForKey(const std::string& key) const;
    // The value as text: a String value itself, a number written out, else an empty string.
    const String* valueForKey(const std::string& key) const;
    void removeObjectForKey(const std::string& key);
    void removeAllObjects();
    std::vector<std::string> allKeys() const;

    std::vector<Entry>::const_iterator begin() const { return entries_.begin(); }
    std::vector<Entry>::const_iterator end() const { return entries_.end(); }

private:
    Dictionary() = default;
    std::vector<Entry> entries_;
};

}  // namespace engine
