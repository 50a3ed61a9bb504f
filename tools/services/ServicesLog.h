// Every line the services log goes through here. Text from clients (a path with a decoded "%0a",
// a name, a code) is logged with its control characters and backslashes written as escapes, so
// that no request can forge or split a line. The server's threads log in parallel: one line at a
// time reaches the engine's log.
#pragma once

#include <string>
#include <string_view>

namespace services {

void log(const char* format, ...) __attribute__((format(printf, 1, 2)));
// "\n" for a newline, "\\" for a backslash, "\x1b" for the other control bytes.
std::string escapeControls(std::string_view text);

}  // namespace services
