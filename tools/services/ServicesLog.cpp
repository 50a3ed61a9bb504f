/*
 * Formats a message, escapes it and passes it to the engine's log under one mutex. Escaping works
 * on the finished line, so it covers whatever the arguments brought in, and a newline in the
 * format string is escaped as well.
 */
#include "tools/services/ServicesLog.h"

#include <cstdarg>
#include <cstdio>
#include <mutex>

#include "engine/platform/Log.h"

namespace services {

namespace {

constexpr unsigned char kDelete = 0x7f;

// Built on first use, so a log call made during static initialisation finds a working mutex.
std::mutex& logMutex() {
    static std::mutex mutex;
    return mutex;
}

}  // namespace

std::string escapeControls(std::string_view text) {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string escaped;
    escaped.reserve(text.size());
    for (char c : text) {
        auto byte = static_cast<unsigned char>(c);
        // Escaping the backslash itself keeps a typed backslash and n apart from a real newline.
        if (c == '\\') {
            escaped += "\\\\";
        } else if (c == '\n') {
            escaped += "\\n";
        } else if (c == '\r') {
            escaped += "\\r";
        } else if (c == '\t') {
            escaped += "\\t";
        } else if (byte < 0x20 || byte == kDelete) {
            escaped += "\\x";
            escaped += kHex[byte >> 4];
            escaped += kHex[byte & 0x0f];
        } else {
            escaped += c;
        }
    }
    return escaped;
}

void log(const char* format, ...) {
    va_list args;
    va_start(args, format);
    va_list copy;
    va_copy(copy, args);
    // vsnprintf uses up its va_list, so the measuring pass takes the copy and the writing pass the
    // original.
    int length = std::vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    std::string line(length > 0 ? static_cast<size_t>(length) : 0, '\0');
    if (length > 0) std::vsnprintf(line.data(), line.size() + 1, format, args);
    va_end(args);
    std::string escaped = escapeControls(line);
    std::lock_guard<std::mutex> lock(logMutex());
    engine::logLine(escaped);
}

}  // namespace services
