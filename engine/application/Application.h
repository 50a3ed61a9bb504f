// The app object a device creates once: the engine calls its delegate methods at launch and when the
// app goes to the background or returns. The game derives its delegate from it. There is one live
// instance at a time (getInstance); its owner — the runner's main or a test — destroys it, and the
// derived destructor is where the game lets go of what it shared.
//
// The platform glue is split into steps so that a runner can override settings between loading the
// configuration and launching.
#pragma once

#include <string>

namespace engine {

class Application {
public:
    // One frame each 1/60 s, the rate the game is written for.
    static constexpr double kAnimationInterval = 1.0 / 60.0;

    virtual ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    // The live app object, or nullptr.
    static Application* getInstance();

    // Loads $VARN_CONFIG, else the given file, into Config::shared(). False (the fault logged) when
    // it is missing or malformed.
    static bool loadConfiguration(const std::string& defaultPath);

    // Applies the configuration to the platform, sets the frame interval and calls
    // applicationDidFinishLaunching. False when the platform cannot be set up or the delegate fails.
    bool launch();
    void enterBackground();
    void enterForeground();

    virtual bool applicationDidFinishLaunching() = 0;
    virtual void applicationDidEnterBackground() {}
    virtual void applicationWillEnterForeground() {}

    bool isInBackground() const { return inBackground_; }

protected:
    Application();

private:
    bool inBackground_ = false;
};

}  // namespace engine
