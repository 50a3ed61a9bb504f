// The game's side of the app object: what the game does when the engine launches it, sends it to the
// background, brings it back and destroys it. The owner (the runner, a test) creates one and lets
// the engine drive it through engine::Application.
#pragma once

#include "engine/application/Application.h"

class AppDelegate : public engine::Application {
public:
    AppDelegate();
    ~AppDelegate() override;

    // Sets the frame interval and runs the first scene (VarnFirstScene).
    bool applicationDidFinishLaunching() override;
    // Stops the frame loop. Pausing the music and effects and stamping the time in the running
    // scene's settings record belong here too.
    void applicationDidEnterBackground() override;
    // Restarts the frame loop. Resuming the music and effects, telling a running battle and stamping
    // the time belong here too.
    void applicationWillEnterForeground() override;
};
