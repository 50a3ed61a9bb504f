// A device's back key: every layer of the running scene hears it (keyBackClicked), the one drawn
// last first. A layer that does not handle it does nothing.
#pragma once

namespace engine {

class BackKey {
public:
    // Whether a scene was running to hear it.
    static bool press();
};

}  // namespace engine
