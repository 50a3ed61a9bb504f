// The fields of one node of a layout file, read with their kinds checked. A field of the wrong kind
// or out of range is logged with the file, the node and the field, and reads as absent, so the node
// keeps its default for it. Fields that no reader asked for are logged as unknown when the node is
// done, so a misspelt key does not pass in silence. Internal to the layout loader.
#pragma once

#include <rapidjson/document.h>

#include <climits>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Types.h"
#include "engine/ui/Widget.h"

namespace engine::layout {

// A picture a widget names: a file of the package or a frame of a loaded sheet.
struct Picture {
    std::string name;
    ui::TextureResType type = ui::TextureResType::LOCAL;
};

class LayoutFields {
public:
    LayoutFields(const rapidjson::Value& object, const std::string& file, std::string node);

    const std::string& file() const { return file_; }
    const std::string& node() const { return node_; }
    bool has(const char* key) const;

    std::optional<std::string> string(const char* key);
    std::optional<int> integer(const char* key, int min = INT_MIN, int max = INT_MAX);
    // Finite, and at least min.
    std::optional<float> number(const char* key, float min = -kLimit);
    std::optional<bool> boolean(const char* key);
    // [x, y]
    std::optional<Vec2> pair(const char* key);
    // [width, height], neither negative.
    std::optional<Size> size(const char* key);
    // One number for both axes, or [x, y].
    std::optional<Vec2> scale(const char* key);
    // [r, g, b], each 0 to 255.
    std::optional<Color3B> colour(const char* key);
    // "file.png", {"file": "file.png"} or {"frame": "name.png"}.
    std::optional<Picture> picture(const char* key);
    // The index of the string among the names.
    std::optional<int> choice(const char* key, std::initializer_list<const char*> names);
    // The field of any kind, or nullptr when absent.
    const rapidjson::Value* value(const char* key) { return find(key); }
    // The array, or nullptr (logged when present but not an array).
    const rapidjson::Value* array(const char* key);

    void bad(const char* key, const char* expected) const;
    void reportUnknown() const;

private:
    static constexpr float kLimit = 1e9f;

    const rapidjson::Value* find(const char* key);
    std::optional<float> element(const rapidjson::Value& v, float min) const;

    const rapidjson::Value& object_;
    const std::string& file_;
    std::string node_;
    std::vector<bool> read_;  // by member index
};

}  // namespace engine::layout
