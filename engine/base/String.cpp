/*
 * Wraps plain or printf-style text in autoreleased String objects and reads it back as a number or
 * flag. The numeric readings take a leading number and ignore what follows it, so "12px" gives 12.
 */
#include "engine/base/String.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <new>

namespace engine {

String* String::create(const std::string& text) {
    auto* string = new (std::nothrow) String(text);
    if (string) string->autorelease();
    return string;
}

String* String::createWithFormat(const char* format, ...) {
    if (!format) return create("");
    va_list args;
    va_start(args, format);
    // The measuring pass uses up its argument list, so it gets a copy and args stays fresh for the
    // real write.
    va_list copy;
    va_copy(copy, args);
    int size = std::vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    std::string text;
    if (size > 0) {
        text.resize(static_cast<size_t>(size) + 1);
        std::vsnprintf(text.data(), text.size(), format, args);
        text.resize(static_cast<size_t>(size));
    }
    va_end(args);
    return create(text);
}

int String::intValue() const { return static_cast<int>(std::strtol(text_.c_str(), nullptr, 10)); }

float String::floatValue() const { return std::strtof(text_.c_str(), nullptr); }

double String::doubleValue() const { return std::strtod(text_.c_str(), nullptr); }

// Matches exact text only: "0.0" and "FALSE" read as true.
bool String::boolValue() const { return !(text_.empty() || text_ == "0" || text_ == "false"); }

}  // namespace engine
