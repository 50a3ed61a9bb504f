// The services' time. They read it from engine::WallClock, which runs with the system clock
// unless the configuration names a clock file ("clockFile", for tests): then every request takes
// its time from the whole seconds since 1970 written in that file, so a test moves the server's
// time by writing the file, and never waits for it.
#pragma once

#include <string>

namespace services {

class ServicesClock {
public:
    // Before a request: with a file, the wall clock set to its time (a file that cannot be read or
    // holds no time is logged, and the clock stays where it was); with an empty path, nothing.
    static void tick(const std::string& file);
};

}  // namespace services
