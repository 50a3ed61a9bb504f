#include "engine/platform/Log.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>

namespace engine {
namespace {

struct LogState {
    bool toStderr = true;
    FILE* file = nullptr;
    bool capturing = false;
    size_t maxLines = 0;
    std::vector<std::string> captured;
    size_t dropped = 0;
};

LogState& state() {
    static LogState s;
    return s;
}

}  // namespace

void logLine(std::string_view line) {
    LogState& s = state();
    if (s.toStderr) {
        fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
    }
    if (s.file) {
        fprintf(s.file, "%.*s\n", static_cast<int>(line.size()), line.data());
        fflush(s.file);
    }
    if (s.capturing) {
        if (s.captured.size() >= s.maxLines && !s.captured.empty()) {
            // Drop the older half at once so trimming stays cheap per line.
            size_t half = s.captured.size() / 2;
            s.captured.erase(s.captured.begin(), s.captured.begin() + static_cast<long>(half));
            s.dropped += half;
        }
        s.captured.emplace_back(line);
    }
}

void log(const char* format, ...) {
    char stackBuffer[1024];
    va_list args;
    va_start(args, format);
    va_list copy;
    va_copy(copy, args);
    int needed = vsnprintf(stackBuffer, sizeof stackBuffer, format, args);
    va_end(args);
    if (needed < 0) {
        va_end(copy);
        logLine("(unformattable log line)");
        return;
    }
    if (static_cast<size_t>(needed) < sizeof stackBuffer) {
        va_end(copy);
        logLine(std::string_view(stackBuffer, static_cast<size_t>(needed)));
        return;
    }
    std::string big(static_cast<size_t>(needed) + 1, '\0');
    vsnprintf(big.data(), big.size(), format, copy);
    va_end(copy);
    big.resize(static_cast<size_t>(needed));
    logLine(big);
}

void LogSink::setStderrEnabled(bool enabled) { state().toStderr = enabled; }

bool LogSink::setFile(const std::string& path) {
    LogState& s = state();
    if (s.file) {
        fclose(s.file);
        s.file = nullptr;
    }
    if (path.empty()) return true;
    s.file = fopen(path.c_str(), "w");
    return s.file != nullptr;
}

void LogCapture::start(size_t maxLines) {
    LogState& s = state();
    s.capturing = true;
    s.maxLines = std::max<size_t>(maxLines, 2);
}

void LogCapture::stop() { state().capturing = false; }

void LogCapture::clear() {
    state().captured.clear();
    state().dropped = 0;
}

bool LogCapture::isStarted() { return state().capturing; }

const std::vector<std::string>& LogCapture::lines() { return state().captured; }

bool LogCapture::contains(std::string_view text) { return count(text) > 0; }

size_t LogCapture::count(std::string_view text) {
    const auto& lines = state().captured;
    return static_cast<size_t>(std::count_if(lines.begin(), lines.end(), [&](const std::string& line) {
        return line.find(text) != std::string::npos;
    }));
}

size_t LogCapture::total() { return state().dropped + state().captured.size(); }

size_t LogCapture::find(std::string_view text, size_t from) {
    const LogState& s = state();
    size_t first = from > s.dropped ? from - s.dropped : 0;
    for (size_t i = first; i < s.captured.size(); ++i) {
        if (s.captured[i].find(text) != std::string::npos) return s.dropped + i;
    }
    return npos;
}

}  // namespace engine
