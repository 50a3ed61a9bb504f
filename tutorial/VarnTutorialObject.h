// The card-anatomy tutorial's steps: thirteen hint windows, each as tall as its text needs, and the
// hand that points at the part of the enlarged demonstration card each one explains. The same store
// as the tutorial battle's, with its own table.
#pragma once

#include "Classes/GameScene/VarnTutorialSteps.h"

class VarnTutorialObject : public VarnTutorialSteps {
public:
    static constexpr int kStepCount = 13;

    VarnTutorialObject();
};
