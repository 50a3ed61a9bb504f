/*
 * Makes sounds age with the director's simulated time, not real time.
 */
#include "engine/audio/AudioEngine.h"
#include "engine/director/Director.h"

namespace engine {

double audioSimulatedTime() { return Director::getInstance()->getSimulatedTime(); }

}  // namespace engine
