// The one way the project reads JSON text: files, service replies and the configuration all parse
// through parseJson. The parse is iterative, so no nesting can exhaust the stack, and nesting deeper
// than kMaxJsonDepth is refused, so nothing that walks the tree afterwards can be driven deep either.
// Text that is not UTF-8 is refused too, unless the caller takes string values as the bytes given.
// Callers walk RapidJSON's document themselves.
#pragma once

#include <rapidjson/document.h>

#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

// Arrays and objects open inside one another; no file or reply of ours comes near it.
constexpr int kMaxJsonDepth = 512;

struct JsonParseResult {
    bool ok = false;
    std::string error;  // why the text was refused and where, for the caller's log line
    size_t offset = 0;

    explicit operator bool() const { return ok; }
};

enum class JsonEncoding {
    kUtf8,          // bytes that are not UTF-8 make the text invalid
    kBytesAsGiven,  // string values keep whatever bytes they hold
};

// Fills doc with the text's value; on failure doc is left null.
JsonParseResult parseJson(std::string_view text, rapidjson::Document& doc,
                          JsonEncoding encoding = JsonEncoding::kUtf8);

}  // namespace engine
