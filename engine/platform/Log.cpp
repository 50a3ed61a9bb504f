#include "engine/platform/Log.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <mutex>
#include <string>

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

// The line's first kMaxLogLineBytes at most, backed off to the start of a UTF-8 character, and the
// note of the whole length.
std::string cutLine(std::string_view line, size_t wholeLength) {
    size_t cut = std::min(line.size(), kMaxLogLineBytes);
    while (cut > 0 && cut < line.size() && (static_cast<unsigned char>(line[cut]) & 0xC0) == 0x80) --cut;
    std::string out(line.substr(0, cut));
    out += "... (cut, " + std::to_string(wholeLength) + " bytes in all)";
    return out;
}

// Tools that play battles on several threads log from each of them; the game itself has one thread.
std::mutex& writeMutex() {
    static std::mutex m;
    return m;
}

void writeLine(std::string_view line) {
    std::lock_guard<std::mutex> lock(writeMutex());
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

// A line whose whole text is wholeLength bytes long, of which line holds at least the first
// kMaxLogLineBytes + 1 when it is longer than that.
void emit(std::string_view line, size_t wholeLength) {
    if (wholeLength <= kMaxLogLineBytes) {
        writeLine(line);
    } else {
        writeLine(cutLine(line, wholeLength));
    }
}

}  // namespace

void logLine(std::string_view line) { emit(line, line.size()); }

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
    // Only as much as a line may hold is formatted: a huge value never takes its size in memory here.
    const size_t kept = std::min(static_cast<size_t>(needed), kMaxLogLineBytes + 1);
    std::string big(kept + 1, '\0');
    vsnprintf(big.data(), big.size(), format, copy);
    va_end(copy);
    big.resize(kept);
    emit(big, static_cast<size_t>(needed));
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
