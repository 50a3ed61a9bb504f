/*
 * Keeps the settings of a wave effect and turns the action's progress into a phase.
 */
#include "engine/render/Waves.h"

#include <numbers>

#include "engine/platform/Log.h"

namespace engine {

Waves* Waves::create(float duration, const Size& gridSize, unsigned waves, float amplitude, bool horizontal,
                     bool vertical) {
    return createAction<Waves>([&](Waves& a) {
        return a.initWithDuration(duration, gridSize, waves, amplitude, horizontal, vertical);
    });
}

bool Waves::initWithDuration(float duration, const Size& gridSize, unsigned waves, float amplitude,
                             bool horizontal, bool vertical) {
    // Written as negated comparisons so that a NaN size is refused too.
    if (!(gridSize.width >= 1) || !(gridSize.height >= 1)) {
        log("Waves: a grid of %g x %g cells", gridSize.width, gridSize.height);
        return false;
    }
    gridSize_ = gridSize;
    waves_ = waves;
    amplitude_ = amplitude;
    horizontal_ = horizontal;
    vertical_ = vertical;
    return ActionInterval::initWithDuration(duration);
}

Waves* Waves::clone() const {
    // Goes through create, so the copy takes the current amplitude but starts at phase zero.
    return create(getDuration(), gridSize_, waves_, amplitude_, horizontal_, vertical_);
}

Waves* Waves::reverse() const { return reverseNotSupported("Waves"); }

// Set from t rather than accumulated: 3 waves at t = 0.5 give 3π, about 9.42.
void Waves::update(float t) { phase_ = static_cast<float>(waves_) * 2.0f * std::numbers::pi_v<float> * t; }

}  // namespace engine
