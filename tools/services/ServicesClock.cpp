/*
 * Moves the engine's wall clock to the time written in a text file, when one is named.
 */
#include "tools/services/ServicesClock.h"

#include "engine/platform/WallClock.h"
#include "tools/services/DurableFile.h"
#include "tools/services/ServiceForm.h"
#include "tools/services/ServicesLog.h"

namespace services {

void ServicesClock::tick(const std::string& file) {
    if (file.empty()) return;
    auto text = readFileNoFollow(file);
    std::string seconds = text ? *text : std::string();
    while (!seconds.empty() && (seconds.back() == '\n' || seconds.back() == ' ')) seconds.pop_back();
    // isInteger goes first: it refuses empty text, so front() has a character to read, and its
    // digit limit keeps std::stoll in range.
    if (!isInteger(seconds) || seconds.front() == '-') {
        log("services: the clock file %s holds no time", file.c_str());
        return;
    }
    engine::WallClock::set(static_cast<time_t>(std::stoll(seconds)));
}

}  // namespace services
