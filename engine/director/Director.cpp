#include "engine/director/Director.h"

#include <algorithm>

#include "engine/actions/ActionManager.h"
#include "engine/director/TransitionScene.h"
#include "engine/nodes/Scene.h"
#include "engine/platform/Config.h"
#include "engine/platform/Log.h"
#include "engine/scheduler/Scheduler.h"
#include "engine/touch/EventDispatcher.h"

namespace engine {

namespace {

constexpr long kMostQuietFrames = 3600;

}  // namespace

Director* Director::instance_ = nullptr;

Director* Director::getInstance() {
    if (!instance_) instance_ = new Director();
    return instance_;
}

void Director::destroyInstance() {
    if (!instance_) return;
    // Torn down while getInstance() still answers this director: scene and node hooks reach it.
    instance_->purge();
    Director* director = instance_;
    instance_ = nullptr;
    delete director;
}

Director::Director()
    : scheduler_(std::make_unique<Scheduler>()),
      actionManager_(std::make_unique<ActionManager>()),
      eventDispatcher_(std::make_unique<EventDispatcher>()) {
    const Config& config = Config::shared();
    float width = static_cast<float>(config.getDouble("visibleSize.width", kDefaultVisibleWidth));
    float height = static_cast<float>(config.getDouble("visibleSize.height", kDefaultVisibleHeight));
    setVisibleSize(Size(width, height));
}

Director::~Director() = default;

void Director::purge() {
    purgeScenes();
    frameServices_.clear();
    AutoreleasePool::drain();
    eventDispatcher_->removeAllEventListeners();
    actionManager_->removeAllActions();
    scheduler_->unscheduleAll();
    AutoreleasePool::drain();
}

void Director::purgeScenes() {
    dropPendingScene();
    if (runningScene_) {
        RefPtr<Scene> running = runningScene_;
        // A transition cut short: its incoming scene has entered but belongs to no stack entry yet.
        RefPtr<Scene> incoming;
        if (auto* transition = dynamic_cast<TransitionScene*>(running.get()))
            incoming = transition->getInScene();
        if (running->isRunning()) {
            running->onExitTransitionDidStart();
            running->onExit();
        }
        running->cleanup();
        if (incoming) {
            if (incoming->isRunning()) incoming->onExit();
            incoming->cleanup();
        }
        runningScene_.reset();
    }
    std::vector<RefPtr<Scene>> scenes;
    scenes.swap(scenes_);
    for (auto& scene : scenes) scene->cleanup();
}

void Director::setAnimationInterval(double seconds) {
    if (seconds > 0) animationInterval_ = seconds;
}

void Director::setVisibleSize(const Size& size) {
    if (size.width <= 0 || size.height <= 0) {
        log("Director: visible size %gx%g ignored", size.width, size.height);
        return;
    }
    visibleSize_ = size;
}

int Director::addFrameService(std::function<void(float)> service, std::function<bool()> isIdle) {
    int id = nextFrameServiceId_++;
    frameServices_.push_back({id, std::move(service), std::move(isIdle)});
    return id;
}

void Director::removeFrameService(int id) {
    std::erase_if(frameServices_, [id](const FrameService& s) { return s.id == id; });
}

void Director::mainLoop() { mainLoop(static_cast<float>(animationInterval_)); }

void Director::mainLoop(float dt) {
    if (!animating_ || ended_) {
        AutoreleasePool::drain();
        return;
    }
    deltaTime_ = dt;
    // Copied: a service may add or remove services.
    std::vector<FrameService> services = frameServices_;
    for (auto& service : services) {
        bool live = std::any_of(frameServices_.begin(), frameServices_.end(),
                                [&](const FrameService& s) { return s.id == service.id; });
        if (live) service.call(dt);
    }
    scheduler_->update(dt);
    actionManager_->update(dt);
    if (endPending_) {
        endPending_ = false;
        ended_ = true;
        purgeScenes();
        animating_ = false;
    } else if (nextScene_) {
        setNextScene();
    }
    AutoreleasePool::drain();
    ++totalFrames_;
    simulatedTime_ += dt;
}

long Director::quietFrames(long limit) const {
    if (limit <= 0 || !animating_ || ended_ || endPending_ || nextScene_) return 0;
    // What waits to be released at the end of a frame would go in the first one.
    if (AutoreleasePool::size() > 0) return 0;
    for (const FrameService& service : frameServices_) {
        if (!service.isIdle || !service.isIdle()) return 0;
    }
    const auto dt = static_cast<float>(animationInterval_);
    // Counting costs a few operations per frame ahead: a minute at a time is plenty.
    long quiet = actionManager_->quietFrames(dt, std::min(limit, kMostQuietFrames));
    return quiet > 0 ? scheduler_->quietFrames(dt, quiet) : 0;
}

void Director::skipFrames(long frames) {
    if (frames <= 0) return;
    const auto dt = static_cast<float>(animationInterval_);
    deltaTime_ = dt;
    scheduler_->skipQuietFrames(dt, frames);
    actionManager_->skipQuietFrames(dt, frames);
    AutoreleasePool::drain();
    totalFrames_ += static_cast<unsigned>(frames);
    for (long frame = 0; frame < frames; ++frame) simulatedTime_ += dt;
}

void Director::settle() { actionManager_->settleAll(); }

// --- scene stack ------------------------------------------------------------------------------

void Director::runWithScene(Scene* scene) {
    if (!scene) {
        log("Director::runWithScene: scene is null");
        return;
    }
    if (runningScene_ || !scenes_.empty()) {
        log("Director::runWithScene: a scene is already running");
        return;
    }
    pushScene(scene);
    startAnimation();
}

void Director::replaceScene(Scene* scene) {
    if (!scene) {
        log("Director::replaceScene: scene is null");
        return;
    }
    if (scenes_.empty()) {
        pushScene(scene);
        return;
    }
    if (nextScene_ && nextScene_.get() == scenes_.back().get()) dropPendingScene();
    scenes_.back() = scene;
    nextScene_ = scene;
    sendCleanupToScene_ = true;
}

void Director::pushScene(Scene* scene) {
    if (!scene) {
        log("Director::pushScene: scene is null");
        return;
    }
    scenes_.push_back(scene);
    nextScene_ = scene;
    sendCleanupToScene_ = false;
}

void Director::popScene() {
    if (scenes_.empty()) return;
    scenes_.pop_back();
    if (scenes_.empty()) {
        end();
        return;
    }
    nextScene_ = scenes_.back();
    sendCleanupToScene_ = true;
}

void Director::end() { endPending_ = true; }

// A scene that was waiting to run and is replaced before it did: it never enters, and whatever
// was started on it (actions, timers, which hold or watch its nodes) goes now.
void Director::dropPendingScene() {
    RefPtr<Scene> pending = std::move(nextScene_);
    nextScene_.reset();
    if (!pending || pending.get() == runningScene_.get() || pending->isRunning()) return;
    pending->cleanup();
}

// Ends a transition at once: its outgoing scene leaves (and is cleaned up if it was replaced) and
// its incoming scene, already entered, takes the transition's place in the stack.
void Director::settleTransition(TransitionScene* transition) {
    RefPtr<TransitionScene> hold(transition);
    RefPtr<Scene> in = transition->getInScene();
    transition->onExitTransitionDidStart();
    transition->onExit();
    transition->cleanup();
    for (auto& scene : scenes_) {
        if (scene.get() == transition) scene = in;
    }
    runningScene_ = in;
}

void Director::setNextScene() {
    RefPtr<Scene> next = std::move(nextScene_);
    nextScene_.reset();
    if (auto* transition = dynamic_cast<TransitionScene*>(runningScene_.get())) settleTransition(transition);
    if (runningScene_.get() == next.get()) return;  // a transition handing over to its own incoming scene

    RefPtr<Scene> current = runningScene_;
    if (auto* incoming = dynamic_cast<TransitionScene*>(next.get())) {
        // The outgoing scene runs on under the fade; the transition ends it.
        incoming->setOutScene(current.get(), sendCleanupToScene_);
    } else if (current) {
        current->onExitTransitionDidStart();
        current->onExit();
        if (sendCleanupToScene_) current->cleanup();
    }
    runningScene_ = next;
    next->onEnter();
    next->onEnterTransitionDidFinish();
}

}  // namespace engine
