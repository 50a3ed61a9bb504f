// The small JSON reader of the service replies and data files: the objects of a top-level array,
// or the object-valued members of a top-level object, each with its members in their written
// order (duplicates kept, so "the last one read counts" stays the caller's rule). A member is a
// string, a number or something else (true, false, null, array, object), which readers skip.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct JsonMember {
    enum class Kind { kString, kNumber, kOther };

    std::string name;
    Kind kind = Kind::kOther;
    std::string text;     // kString
    double number = 0.0;  // kNumber

    bool isString() const { return kind == Kind::kString; }
    bool isNumber() const { return kind == Kind::kNumber; }
};

struct JsonObject {
    std::vector<JsonMember> members;

    // The text of the last member of that name whose value is a string, or null.
    const std::string* findString(std::string_view name) const;
};

class JsonReader {
public:
    // Nothing when the text is not JSON, or its top level is neither an array nor an object.
    // Elements of the top level that are not objects are left out.
    static std::optional<std::vector<JsonObject>> parse(std::string_view text);
};

}  // namespace engine
