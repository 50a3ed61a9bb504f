#include "engine/application/DisplayLink.h"

#include <cmath>
#include <cstdint>
#include <limits>

#include "engine/director/Director.h"
#include "engine/platform/WallClock.h"

namespace engine {
namespace {

// 0.1 s at 1/60 s is 6.000000000000001 intervals; it must be 6 ticks, not 7.
constexpr double kTickSlack = 1e-6;

// The wall clock counts whole milliseconds and a frame is 16.67 of them; the fraction is carried to
// the next tick so that a fixed clock keeps pace with simulated time. A clock set anew drops it.
struct ClockCarry {
    int64_t lastMillis = 0;
    double fraction = 0;
};

void advanceFixedClock(double seconds) {
    static ClockCarry carry;
    if (WallClock::nowMillis() != carry.lastMillis) carry.fraction = 0;
    double millis = carry.fraction + seconds * 1000.0;
    double whole = std::floor(millis + kTickSlack);
    carry.fraction = millis - whole;
    // Half a millisecond over so that the clock's truncation keeps the whole number.
    WallClock::advance((whole + 0.5) / 1000.0);
    carry.lastMillis = WallClock::nowMillis();
}

}  // namespace

double DisplayLink::interval() { return Director::getInstance()->getAnimationInterval(); }

long DisplayLink::ticksFor(double seconds) {
    double step = interval();
    if (!(seconds > 0) || !(step > 0)) return 0;
    // A span longer than a long can count runs for as long as a long counts, not for no time at all.
    double ticks = std::ceil(seconds / step - kTickSlack);
    constexpr auto kMostTicks = std::numeric_limits<long>::max();
    if (!(ticks < static_cast<double>(kMostTicks))) return kMostTicks;
    return static_cast<long>(ticks);
}

bool DisplayLink::tick() {
    Director* director = Director::getInstance();
    double step = director->getAnimationInterval();
    if (WallClock::isFixed()) advanceFixedClock(step);
    if (!director->isAnimating()) return false;
    director->mainLoop();
    return true;
}

long DisplayLink::skipIdle(long limit) {
    Director* director = Director::getInstance();
    const long frames = director->quietFrames(limit);
    if (frames <= 0) return 0;
    if (WallClock::isFixed()) {
        for (long frame = 0; frame < frames; ++frame) advanceFixedClock(director->getAnimationInterval());
    }
    director->skipFrames(frames);
    return frames;
}

}  // namespace engine
