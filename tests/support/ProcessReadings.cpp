/*
 * Reads memory sizes and open files from the Linux /proc tree, and raises this process's own file
 * limit through getrlimit and setrlimit.
 */
#include "tests/support/ProcessReadings.h"

#include <sys/resource.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace varn::test {

long residentKb(int pid, const char* field) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    const std::string prefix = std::string(field) + ":";
    std::string line;
    while (std::getline(status, line)) {
        // For a line such as "VmRSS:  1234 kB", stol skips the blanks after the prefix and stops
        // at the unit, giving 1234.
        if (line.rfind(prefix, 0) == 0) return std::stol(line.substr(prefix.size()));
    }
    return 0;
}

size_t openFiles(int pid) {
    std::error_code error;
    size_t count = 0;
    // The error_code forms do not throw on an unreadable directory; the loop then ends with a
    // count of 0.
    for (std::filesystem::directory_iterator entry("/proc/" + std::to_string(pid) + "/fd", error), end;
         !error && entry != end; entry.increment(error)) {
        ++count;
    }
    return count;
}

bool raiseOpenFileLimit(size_t count) {
    rlimit files{};
    if (getrlimit(RLIMIT_NOFILE, &files) != 0) return false;
    if (files.rlim_cur >= count) return true;
    if (files.rlim_max < count) return false;
    files.rlim_cur = count;
    return setrlimit(RLIMIT_NOFILE, &files) == 0;
}

}  // namespace varn::test
