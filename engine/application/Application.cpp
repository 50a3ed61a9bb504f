/*
 * Keeps the live app object in a file-level pointer and passes device events on to its delegate
 * methods. Launch runs in a fixed order, platform first, then the frame interval, then the
 * delegate, and the background flag lets through only real changes of state.
 */
#include "engine/application/Application.h"

#include "engine/director/Director.h"
#include "engine/platform/Config.h"
#include "engine/platform/Log.h"
#include "engine/platform/PlatformSetup.h"

namespace engine {
namespace {

Application* gInstance = nullptr;

}  // namespace

Application::Application() {
    if (gInstance) log("Application: a second app object replaces the first");
    gInstance = this;
}

Application::~Application() {
    // Only the registered object clears the pointer: when a second one has replaced the first,
    // destroying the first leaves the second reachable.
    if (gInstance == this) gInstance = nullptr;
}

Application* Application::getInstance() { return gInstance; }

bool Application::loadConfiguration(const std::string& defaultPath) {
    return Config::shared().loadFile(Config::pathFromEnvironment(defaultPath));
}

bool Application::launch() {
    if (!setUpPlatformFromConfig()) return false;
    Director::getInstance()->setAnimationInterval(kAnimationInterval);
    inBackground_ = false;
    return applicationDidFinishLaunching();
}

// A device sends each event once per change; repeats are ignored so the delegate's pause and resume
// stay paired.
void Application::enterBackground() {
    if (inBackground_) return;
    inBackground_ = true;
    applicationDidEnterBackground();
}

void Application::enterForeground() {
    if (!inBackground_) return;
    inBackground_ = false;
    applicationWillEnterForeground();
}

}  // namespace engine
