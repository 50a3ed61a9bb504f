/*
 * Runs two scenes side by side for a set time and then asks the director for the handover. The
 * director sets the outgoing scene before onEnter(); update() then advances progress until
 * finish(), and the director's settling calls onExit() and cleanup() in that order.
 */
#include "engine/director/TransitionScene.h"

#include <algorithm>

#include "engine/director/Director.h"
#include "engine/platform/Log.h"
#include "engine/scheduler/Scheduler.h"
#include "engine/touch/EventDispatcher.h"

namespace engine {
namespace {

// Frame sums of float steps land a hair short of round durations.
constexpr double kTimeEpsilon = 1e-6;

}  // namespace

TransitionScene::~TransitionScene() {
    if (inScene_) inScene_->release();
    if (outScene_) outScene_->release();
}

bool TransitionScene::initWithDuration(float duration, Scene* scene) {
    if (!scene) {
        log("TransitionScene: the incoming scene is null");
        return false;
    }
    if (!Scene::init()) return false;
    // A negative duration becomes 0, which completes on the first update.
    duration_ = std::max(0.0f, duration);
    inScene_ = scene;
    inScene_->retain();
    return true;
}

void TransitionScene::setOutScene(Scene* scene, bool cleanupOutScene) {
    // Retained before the old one is released, so passing the scene already held cannot free it.
    if (scene) scene->retain();
    if (outScene_) outScene_->release();
    outScene_ = scene;
    cleanupOutScene_ = cleanupOutScene;
}

void TransitionScene::onEnter() {
    Scene::onEnter();
    Director::getInstance()->getEventDispatcher()->setEnabled(false);
    // The outgoing scene is only told that it is leaving; its onExit() waits for the transition's
    // own.
    if (outScene_) outScene_->onExitTransitionDidStart();
    inScene_->onEnter();
    elapsed_ = 0;
    finished_ = false;
    Director::getInstance()->getScheduler()->scheduleUpdate(this, 0, false);
    updateProgress(0);
}

void TransitionScene::onExit() {
    Scene::onExit();
    Director::getInstance()->getScheduler()->unscheduleUpdate(this);
    Director::getInstance()->getEventDispatcher()->setEnabled(true);
    // Both scenes leave the transition as they were before it.
    if (outScene_) {
        outScene_->setVisible(true);
        if (outScene_->isRunning()) outScene_->onExit();
    }
    inScene_->setVisible(true);
    if (inScene_->isRunning()) inScene_->onEnterTransitionDidFinish();
}

void TransitionScene::cleanup() {
    Scene::cleanup();
    // Must come before setOutScene() drops the reference and resets the flag.
    if (outScene_ && cleanupOutScene_) outScene_->cleanup();
    setOutScene(nullptr, false);
}

void TransitionScene::update(float dt) {
    if (finished_) return;
    elapsed_ += dt;
    // With a duration of 0.5, an elapsed 0.4999995 already counts as complete instead of costing
    // another frame.
    float progress =
        duration_ > 0 ? static_cast<float>(std::min(1.0, (elapsed_ + kTimeEpsilon) / duration_)) : 1.0f;
    updateProgress(progress);
    if (progress >= 1.0f) finish();
}

void TransitionScene::finish() {
    // Set first so that later updates return early and the handover is requested once.
    finished_ = true;
    // A scene change asked for meanwhile wins; the director settles this transition on its way.
    Director* director = Director::getInstance();
    if (!director->hasPendingScene()) director->replaceScene(inScene_);
}

}  // namespace engine
