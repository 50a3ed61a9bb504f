// A scene that stands between the outgoing scene and the incoming one for its duration, then hands
// over to the incoming scene. While it runs it is the running scene: both scenes are kept (retained)
// beside it rather than as its children, the incoming one already entered, and touches are off.
// The director gives it the outgoing scene when it starts and settles it when it is replaced.
#pragma once

#include "engine/nodes/Scene.h"

namespace engine {

class TransitionScene : public Scene {
public:
    ~TransitionScene() override;

    Scene* getInScene() const { return inScene_; }
    Scene* getOutScene() const { return outScene_; }
    float getDuration() const { return duration_; }
    float getElapsed() const { return static_cast<float>(elapsed_); }

    void onEnter() override;
    void onExit() override;
    void cleanup() override;
    void update(float dt) override;

protected:
    TransitionScene() = default;
    bool initWithDuration(float duration, Scene* scene);
    // Progress 0..1 of the transition, each frame.
    virtual void updateProgress(float progress) = 0;
    // Asks the director to run the incoming scene; called once when the time is up.
    void finish();

private:
    friend class Director;
    // The outgoing scene; cleaned up with the transition when it was replaced (not pushed over).
    void setOutScene(Scene* scene, bool cleanupOutScene);

    Scene* inScene_ = nullptr;   // retained
    Scene* outScene_ = nullptr;  // retained
    bool cleanupOutScene_ = true;
    float duration_ = 0;
    double elapsed_ = 0;
    bool finished_ = false;
};

}  // namespace engine
