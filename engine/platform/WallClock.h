// Wall-clock time behind one seam: the system clock unless a test or the runner fixes it.
#pragma once

#include <cstdint>
#include <ctime>

namespace engine {

class WallClock {
public:
    // Seconds since the epoch.
    static time_t now();
    static int64_t nowMillis();

    // Fixes the clock at the given time; it then moves only through advance().
    static void set(time_t seconds);
    static void advance(double seconds);
    // Back to the system clock.
    static void useSystem();
    static bool isFixed();
};

}  // namespace engine
