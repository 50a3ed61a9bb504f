// The engine's log: every line goes to stderr (unless muted), to an optional log file, and to the
// capture that tests and the runner read. Lines are whole messages without the trailing newline.
// A line longer than kMaxLogLineBytes is cut there (never inside a UTF-8 character) and ends with
// a note of its whole length, so no value can flood the log or its file.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

constexpr size_t kMaxLogLineBytes = 8192;

void log(const char* format, ...) __attribute__((format(printf, 1, 2)));
void logLine(std::string_view line);

class LogSink {
public:
    // stderr output is on by default; tests and the runner may mute it.
    static void setStderrEnabled(bool enabled);
    // Writes every later line to the file, which starts empty (empty path closes it). Returns false
    // when it cannot be opened.
    static bool setFile(const std::string& path);
};

// Keeps the lines logged while it is started. Bounded so that a long run cannot exhaust memory:
// past the limit the oldest lines are dropped.
class LogCapture {
public:
    static void start(size_t maxLines = 200000);
    static void stop();
    static void clear();
    static bool isStarted();
    static const std::vector<std::string>& lines();
    // True when some captured line contains the text.
    static bool contains(std::string_view text);
    // Number of captured lines containing the text.
    static size_t count(std::string_view text);

    // Lines are numbered from the start of the capture on, dropped ones included, so a reader can
    // keep its place. total() is the number of the next line to come.
    static size_t total();
    // The number of the first kept line at or after `from` that contains the text, or npos.
    static size_t find(std::string_view text, size_t from);
    static constexpr size_t npos = static_cast<size_t>(-1);
};

}  // namespace engine
