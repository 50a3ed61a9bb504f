/*
 * Reads typed fields from one JSON object of a layout file and keeps track of which members were
 * asked for. Each typed reader looks its key up through find, which marks the member, then checks
 * type and range. A missing field gives an empty result silently; a bad one gives the same result
 * after a log line, so the caller keeps its default either way. reportUnknown belongs after all
 * the reads, since it logs every member still unmarked.
 */
#include "engine/layout/LayoutFields.h"

#include <cmath>

#include "engine/platform/Log.h"

namespace engine::layout {

// One flag per member, by position, so the object must not gain, lose or reorder members while
// this reader is in use.
LayoutFields::LayoutFields(const rapidjson::Value& object, const std::string& file, std::string node)
    : object_(object), file_(file), node_(std::move(node)), read_(object.MemberCount(), false) {}

// Does not mark the member, so a key that is only tested here is still reported as unknown.
bool LayoutFields::has(const char* key) const { return object_.HasMember(key); }

// The flag is set before any type check, so a field with a bad value is logged once and not again
// as unknown. With a repeated key only the first member is found, and the later one ends up in
// reportUnknown.
const rapidjson::Value* LayoutFields::find(const char* key) {
    auto it = object_.FindMember(key);
    if (it == object_.MemberEnd()) return nullptr;
    read_[static_cast<size_t>(it - object_.MemberBegin())] = true;
    return &it->value;
}

void LayoutFields::bad(const char* key, const char* expected) const {
    log("LayoutLoader: \"%s\": node \"%s\": field \"%s\" is not %s", file_.c_str(), node_.c_str(), key,
        expected);
}

void LayoutFields::reportUnknown() const {
    for (auto it = object_.MemberBegin(); it != object_.MemberEnd(); ++it) {
        if (read_[static_cast<size_t>(it - object_.MemberBegin())]) continue;
        std::string key(it->name.GetString(), it->name.GetStringLength());
        log("LayoutLoader: \"%s\": node \"%s\": unknown field \"%s\" ignored", file_.c_str(), node_.c_str(),
            key.c_str());
    }
}

std::optional<std::string> LayoutFields::string(const char* key) {
    const auto* v = find(key);
    if (!v) return std::nullopt;
    if (!v->IsString()) {
        bad(key, "a string");
        return std::nullopt;
    }
    return std::string(v->GetString(), v->GetStringLength());
}

// Both bounds are inclusive. A number written as 5.0 is refused, because the parser holds it as a
// double.
std::optional<int> LayoutFields::integer(const char* key, int min, int max) {
    const auto* v = find(key);
    if (!v) return std::nullopt;
    if (!v->IsInt() || v->GetInt() < min || v->GetInt() > max) {
        bad(key, min == INT_MIN ? "an integer" : "an integer in range");
        return std::nullopt;
    }
    return v->GetInt();
}

// Logs nothing, so callers can try another form first or report a whole pair once. The upper bound
// is kLimit in every case; min sets only the lower one.
std::optional<float> LayoutFields::element(const rapidjson::Value& v, float min) const {
    if (!v.IsNumber()) return std::nullopt;
    double d = v.GetDouble();
    // The finite test is needed because NaN compares false with both bounds.
    if (!std::isfinite(d) || d < min || d > kLimit) return std::nullopt;
    return static_cast<float>(d);
}

std::optional<float> LayoutFields::number(const char* key, float min) {
    const auto* v = find(key);
    if (!v) return std::nullopt;
    auto n = element(*v, min);
    if (!n) bad(key, "a number in range");
    return n;
}

std::optional<bool> LayoutFields::boolean(const char* key) {
    const auto* v = find(key);
    if (!v) return std::nullopt;
    if (!v->IsBool()) {
        bad(key, "true or false");
        return std::nullopt;
    }
    return v->GetBool();
}

std::optional<Vec2> LayoutFields::pair(const char* key) {
    const auto* v = find(key);
    if (!v) return std::nullopt;
    if (v->IsArray() && v->Size() == 2) {
        auto x = element((*v)[0], -kLimit);
        auto y = element((*v)[1], -kLimit);
        // Both halves must pass; one bad number rejects the pair.
        if (x && y) return Vec2(*x, *y);
    }
    bad(key, "a pair of numbers");
    return std::nullopt;
}

std::optional<Size> LayoutFields::size(const char* key) {
    const auto* v = find(key);
    if (!v) return std::nullopt;
    if (v->IsArray() && v->Size() == 2) {
        auto w = element((*v)[0], 0);
        auto h = element((*v)[1], 0);
        if (w && h) return Size(*w, *h);
    }
    bad(key, "a pair of numbers not below 0");
    return std::nullopt;
}

// A single number serves both axes, so 0.5 gives (0.5, 0.5), while [1, -1] sets them apart.
// Negative values are allowed.
std::optional<Vec2> LayoutFields::scale(const char* key) {
    const auto* v = find(key);
    if (!v) return std::nullopt;
    if (auto s = element(*v, -kLimit)) return Vec2(*s, *s);
    if (v->IsArray() && v->Size() == 2) {
        auto x = element((*v)[0], -kLimit);
        auto y = element((*v)[1], -kLimit);
        if (x && y) return Vec2(*x, *y);
    }
    bad(key, "a number or a pair of numbers");
    return std::nullopt;
}

std::optional<Color3B> LayoutFields::colour(const char* key) {
    const auto* v = find(key);
    if (!v) return std::nullopt;
    bool ok = v->IsArray() && v->Size() == 3;
    // Testing ok first stops the loop before it indexes something that is not an array of three.
    for (rapidjson::SizeType i = 0; ok && i < 3; ++i) {
        ok = (*v)[i].IsInt() && (*v)[i].GetInt() >= 0 && (*v)[i].GetInt() <= 255;
    }
    if (!ok) {
        bad(key, "[r, g, b] with each 0 to 255");
        return std::nullopt;
    }
    auto c = [&](rapidjson::SizeType i) { return static_cast<uint8_t>((*v)[i].GetInt()); };
    return Color3B(c(0), c(1), c(2));
}

// A bare string and {"file": name} both mean a file of its own, and {"frame": name} a sheet's
// frame. An object with a second member is refused.
std::optional<Picture> LayoutFields::picture(const char* key) {
    const auto* v = find(key);
    if (!v) return std::nullopt;
    if (v->IsString())
        return Picture{std::string(v->GetString(), v->GetStringLength()), ui::TextureResType::LOCAL};
    if (v->IsObject() && v->MemberCount() == 1) {
        const auto& m = *v->MemberBegin();
        std::string kind = m.name.GetString();
        if (m.value.IsString() && (kind == "file" || kind == "frame")) {
            return Picture{m.value.GetString(),
                           kind == "frame" ? ui::TextureResType::PLIST : ui::TextureResType::LOCAL};
        }
    }
    bad(key, "a picture (a file name, {\"file\": name} or {\"frame\": name})");
    return std::nullopt;
}

// Returns the position in names, so the caller's list must follow the order of the values it maps
// to: "right" in {"left", "right"} gives 1. The comparison is case-sensitive.
std::optional<int> LayoutFields::choice(const char* key, std::initializer_list<const char*> names) {
    auto text = string(key);
    // A value that is not a string was already logged by string().
    if (!text) return std::nullopt;
    int index = 0;
    for (const char* name : names) {
        if (*text == name) return index;
        ++index;
    }
    std::string expected = "one of";
    for (const char* name : names) expected += std::string(" \"") + name + "\"";
    bad(key, expected.c_str());
    return std::nullopt;
}

// Checks only that the value is an array; its elements are left to the caller. Null stands for
// both missing and wrong.
const rapidjson::Value* LayoutFields::array(const char* key) {
    const auto* v = find(key);
    if (!v) return nullptr;
    if (!v->IsArray()) {
        bad(key, "an array");
        return nullptr;
    }
    return v;
}

}  // namespace engine::layout
