// The services' time. They read it from engine::WallClock, which runs with the system clock
// unless the configuration names a clock file ("clockFile", for tests): then every request takes
// its time from the whole seconds since 1970 written in that file, so a test moves the server's
// time by writing the file, and never waits for it.
#pragma once

#include <string>
#include <utility>

namespace services {

class ServicesClock {
public:
    // An empty path: the system clock.
    explicit ServicesClock(std::string file) : file_(std::move(file)) {}

    // Sets the wall clock to the file's time; a file that cannot be read or holds no time is
    // logged and the clock stays where it was.
    void tick() const;

private:
    std::string file_;
};

}  // namespace services
