// Frames of the director stepped one by one, or with the idle ones skipped as the runner skips
// them, for tests that compare the two.
#pragma once

#include <functional>

#include "engine/director/Director.h"

namespace varn::test {

// Runs that many frames, calling afterStep after each frame stepped; returns how many were skipped.
inline long runFrames(long frames, bool skipping, const std::function<void()>& afterStep = {}) {
    engine::Director* director = engine::Director::getInstance();
    long skipped = 0;
    for (long frame = 0; frame < frames;) {
        const long idle = skipping ? director->quietFrames(frames - frame) : 0;
        if (idle > 0) {
            director->skipFrames(idle);
            skipped += idle;
            frame += idle;
            continue;
        }
        director->mainLoop();
        ++frame;
        if (afterStep) afterStep();
    }
    return skipped;
}

}  // namespace varn::test
