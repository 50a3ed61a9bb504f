// The game's side of the app object: what the game does when the engine launches it, sends it to the
// background, brings it back and destroys it. The owner (the runner, a test) creates one and lets
// the engine drive it through engine::Application. Destroying it ends the session: the shared
// singletons of the game are purged, in a fixed order, whether or not they were ever created.
#pragma once

#include "engine/application/Application.h"

class AppDelegate : public engine::Application {
public:
    AppDelegate();
    ~AppDelegate() override;

    // Connects the upward calls, sets the frame interval and runs the start scene.
    bool applicationDidFinishLaunching() override;
    // Stops the frame loop, pauses the music and effects and stamps the running scene's settings
    // record.
    void applicationDidEnterBackground() override;
    // Restarts the frame loop, resumes the music and effects and stamps the settings record again.
    void applicationWillEnterForeground() override;
};
