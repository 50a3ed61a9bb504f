// The director runs the frame loop and the scene stack. It owns the scheduler, the action manager and
// the touch dispatcher, and holds the scenes of the stack (the running one on top). There is one
// director, reached through getInstance(); destroyInstance() tears everything down so that the next
// getInstance() is a fresh one.
//
// Scene changes asked for during a frame take effect at its end, after timers and actions: a replaced
// scene leaves the tree (onExit), loses its timers and actions (cleanup) and is released. A fade
// transition is a scene of its own, so the running scene is the transition while it runs.
//
// One frame of mainLoop(dt): frame services, timers, actions, the pending scene change, the autorelease
// pool. Nothing here sleeps or starts a thread; the caller decides how fast frames come.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/base/Types.h"

namespace engine {

class ActionManager;
class EventDispatcher;
class Scene;
class Scheduler;
class TransitionScene;

class Director {
public:
    static constexpr double kDefaultAnimationInterval = 1.0 / 60.0;
    // The space the game's layouts and positions are given in; scenes scale it to the visible size.
    static constexpr float kDesignWidth = 1280;
    static constexpr float kDesignHeight = 768;
    static constexpr float kDefaultVisibleWidth = kDesignWidth;
    static constexpr float kDefaultVisibleHeight = kDesignHeight;

    static Director* getInstance();
    static void destroyInstance();

    ~Director();
    Director(const Director&) = delete;
    Director& operator=(const Director&) = delete;

    // Frame loop
    void setAnimationInterval(double seconds);
    double getAnimationInterval() const { return animationInterval_; }
    // Stops and restarts the loop (the app in the background): a stopped loop runs no frame.
    void stopAnimation() { animating_ = false; }
    void startAnimation() { animating_ = true; }
    bool isAnimating() const { return animating_; }
    // One frame of the animation interval, or of dt seconds.
    void mainLoop();
    void mainLoop(float dt);
    unsigned getTotalFrames() const { return totalFrames_; }
    double getSimulatedTime() const { return simulatedTime_; }
    float getDeltaTime() const { return deltaTime_; }

    // Called at the start of every animated frame with its dt; ids are never reused. isIdle tells
    // when a call would do nothing (no idle test: never).
    int addFrameService(std::function<void(float)> service, std::function<bool()> isIdle = nullptr);
    void removeFrameService(int id);

    // Idle frames, skipped exactly: an upcoming frame is quiet when no scene change waits, every frame
    // service and every per-frame call is idle, no timer fires (but for idle calls) and every action
    // is quiet or runs alone and self-contained on its node (Scheduler and ActionManager::quietFrames).
    // The frames up to the next one with something to do, at most limit.
    long quietFrames(long limit) const;
    // Advances as that many frames of mainLoop() would: the same frame count, simulated time, timer
    // clocks and action states; only the calls that would change nothing are left out. At most
    // quietFrames(frames) frames.
    void skipFrames(long frames);
    // Brings every node whose actions are stepped lazily to now (ActionManager): a node settles on
    // its own when read, so this is for whoever visits the whole tree at once, a drawing backend.
    void settle();

    // Scene stack
    void runWithScene(Scene* scene);
    void replaceScene(Scene* scene);
    void pushScene(Scene* scene);
    void popScene();
    // Leaves every scene at the end of the frame and stops the loop.
    void end();
    bool isEnded() const { return ended_; }
    Scene* getRunningScene() const { return runningScene_.get(); }
    size_t getSceneCount() const { return scenes_.size(); }
    // True while a scene change waits for the end of the frame.
    bool hasPendingScene() const { return static_cast<bool>(nextScene_); }

    // Screen. The visible size comes from the configuration ("visibleSize.width"/"visibleSize.height")
    // when the director is created; the window is the visible area.
    Size getVisibleSize() const { return visibleSize_; }
    Vec2 getVisibleOrigin() const { return visibleOrigin_; }
    Size getWinSize() const { return visibleSize_; }
    void setVisibleSize(const Size& size);

    Scheduler* getScheduler() const { return scheduler_.get(); }
    ActionManager* getActionManager() const { return actionManager_.get(); }
    EventDispatcher* getEventDispatcher() const { return eventDispatcher_.get(); }

private:
    Director();
    void purge();
    void setNextScene();
    void settleTransition(TransitionScene* transition);
    void purgeScenes();
    void dropPendingScene();

    static Director* instance_;

    std::unique_ptr<Scheduler> scheduler_;
    std::unique_ptr<ActionManager> actionManager_;
    std::unique_ptr<EventDispatcher> eventDispatcher_;

    std::vector<RefPtr<Scene>> scenes_;
    RefPtr<Scene> runningScene_;
    RefPtr<Scene> nextScene_;
    bool sendCleanupToScene_ = false;
    bool ended_ = false;
    bool endPending_ = false;

    double animationInterval_ = kDefaultAnimationInterval;
    bool animating_ = true;
    unsigned totalFrames_ = 0;
    double simulatedTime_ = 0;
    float deltaTime_ = 0;

    struct FrameService {
        int id;
        std::function<void(float)> call;
        std::function<bool()> isIdle;
    };
    std::vector<FrameService> frameServices_;
    int nextFrameServiceId_ = 1;

    Size visibleSize_{kDefaultVisibleWidth, kDefaultVisibleHeight};
    Vec2 visibleOrigin_;
};

}  // namespace engine
