/*
 * Both time queries read one process-wide state that either holds a fixed millisecond count or
 * defers to the system clock, so fixing it affects all callers at once.
 */
#include "engine/platform/WallClock.h"

#include <chrono>

namespace engine {
namespace {

struct ClockState {
    bool fixed = false;
    int64_t millis = 0;
};

ClockState& state() {
    static ClockState s;
    return s;
}

}  // namespace

int64_t WallClock::nowMillis() {
    if (state().fixed) return state().millis;
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

time_t WallClock::now() { return static_cast<time_t>(nowMillis() / 1000); }

void WallClock::set(time_t seconds) {
    state().fixed = true;
    state().millis = static_cast<int64_t>(seconds) * 1000;
}

void WallClock::advance(double seconds) {
    // A running clock is first frozen at its current whole second: 12.7 s advanced by 0.5 gives
    // 12.5 s.
    if (!state().fixed) set(now());
    state().millis += static_cast<int64_t>(seconds * 1000.0);
}

void WallClock::useSystem() { state().fixed = false; }

bool WallClock::isFixed() { return state().fixed; }

}  // namespace engine
