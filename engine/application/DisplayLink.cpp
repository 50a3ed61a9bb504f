#include "engine/application/DisplayLink.h"

#include <cmath>

#include "engine/director/Director.h"
#include "engine/platform/WallClock.h"

namespace engine {
namespace {

// 0.1 s at 1/60 s is 6.000000000000001 intervals; it must be 6 ticks, not 7.
constexpr double kTickSlack = 1e-6;

}  // namespace

double DisplayLink::interval() { return Director::getInstance()->getAnimationInterval(); }

long DisplayLink::ticksFor(double seconds) {
    double step = interval();
    if (!(seconds > 0) || !(step > 0)) return 0;
    return static_cast<long>(std::ceil(seconds / step - kTickSlack));
}

bool DisplayLink::tick() {
    Director* director = Director::getInstance();
    double step = director->getAnimationInterval();
    if (WallClock::isFixed()) WallClock::advance(step);
    if (!director->isAnimating()) return false;
    director->mainLoop();
    return true;
}

}  // namespace engine
