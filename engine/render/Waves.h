// A grid effect that ripples the target in waves. Headless nothing is distorted: the action keeps
// time for the sequences it stands in and the wave phase a renderer would draw.
#pragma once

#include "engine/actions/ActionInterval.h"
#include "engine/base/Types.h"

namespace engine {

class Waves : public ActionInterval {
public:
    // nullptr (logged) for a grid without cells.
    static Waves* create(float duration, const Size& gridSize, unsigned waves, float amplitude,
                         bool horizontal, bool vertical);
    bool initWithDuration(float duration, const Size& gridSize, unsigned waves, float amplitude,
                          bool horizontal, bool vertical);

    Waves* clone() const override;
    Waves* reverse() const override;
    void update(float t) override;

    const Size& getGridSize() const { return gridSize_; }
    unsigned getWaves() const { return waves_; }
    float getAmplitude() const { return amplitude_; }
    void setAmplitude(float amplitude) { amplitude_ = amplitude; }
    bool isHorizontal() const { return horizontal_; }
    bool isVertical() const { return vertical_; }
    // Radians the waves have travelled: waves × 2π × progress.
    float getPhase() const { return phase_; }

private:
    Size gridSize_;
    unsigned waves_ = 0;
    float amplitude_ = 0;
    bool horizontal_ = false;
    bool vertical_ = false;
    float phase_ = 0;
};

}  // namespace engine
