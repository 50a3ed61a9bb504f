// The in-battle tutorial: the eight hint windows of the tutorial battle and the hands that point at
// the table. The battle scene makes one store for every battle and advances it at its tutorial
// points in the tutorial battle only.
#pragma once

#include "Classes/GameScene/VarnTutorialSteps.h"

class VarnGameTutorial : public VarnTutorialSteps {
public:
    VarnGameTutorial();

    // The current step's window height; 0 outside the steps.
    int getWindowHeight() const;
};
