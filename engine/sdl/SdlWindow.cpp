/*
 * Opens a resizable window with a renderer and canvas, feeds its SDL events to the game and shows
 * the running scene. The constructor stops at the first failure and leaves a fault; pollEvents()
 * then returns false and present() does nothing. pressed_ carries the single touch from event to
 * event, so began, moved and ended arrive in order, and closed_ ends the polling for good.
 */
#include "engine/sdl/SdlWindow.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cstdlib>

#include "engine/application/Application.h"
#include "engine/application/BackKey.h"
#include "engine/application/TextInput.h"
#include "engine/director/Director.h"
#include "engine/draw/SceneDrawer.h"
#include "engine/nodes/Scene.h"
#include "engine/platform/Log.h"
#include "engine/sdl/SdlCanvas.h"
#include "engine/touch/EventDispatcher.h"

namespace engine {
namespace {

constexpr int kTouchId = 0;

EventDispatcher* dispatcher() { return Director::getInstance()->getEventDispatcher(); }

}  // namespace

SdlWindow::SdlWindow(Application& app, const Size& designSize, const std::string& title)
    : app_(app), design_(designSize) {
    // Without a display SDL's probing of its video drivers fails only after it has allocated what it
    // never frees; asked for no driver by name, there is nothing to probe.
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY") && !std::getenv("SDL_VIDEODRIVER")) {
        fault_ = "no display to open a window on (neither DISPLAY nor WAYLAND_DISPLAY is set)";
        return;
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        fault_ = std::string("no display to open a window on (") + SDL_GetError() + ")";
        return;
    }
    // Tells the destructor that the video part has to be stopped, even when the window or renderer
    // fails below.
    videoStarted_ = true;
    window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                               static_cast<int>(designSize.width), static_cast<int>(designSize.height),
                               SDL_WINDOW_RESIZABLE);
    if (window_) renderer_ = SDL_CreateRenderer(window_, -1, 0);
    // Without an accelerated driver (a virtual display) the software one still draws.
    if (window_ && !renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    // Covers both failures, as without a window no renderer was tried.
    if (!renderer_) {
        fault_ = std::string("the window did not open (") + SDL_GetError() + ")";
        return;
    }
    canvas_ = std::make_unique<SdlCanvas>(renderer_, designSize);
    SDL_StartTextInput();
    log("window: open at %dx%d", static_cast<int>(designSize.width), static_cast<int>(designSize.height));
}

SdlWindow::~SdlWindow() {
    // Goes from the inside out: the canvas's textures belong to the renderer, and the renderer to
    // the window.
    canvas_.reset();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    if (videoStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Vec2 SdlWindow::toDesign(int x, int y) const {
    int w = 1, h = 1;
    // Mouse positions come in window units, which on a high-density display differ from output
    // pixels, so the window's size is the one to divide by.
    SDL_GetWindowSize(window_, &w, &h);
    // Window y runs down and design y up. For a 960x640 design in a 1920x1280 window, a click at
    // (480, 320) becomes (240, 480).
    return {static_cast<float>(x) * design_.width / static_cast<float>(std::max(w, 1)),
            design_.height - static_cast<float>(y) * design_.height / static_cast<float>(std::max(h, 1))};
}

bool SdlWindow::pollEvents() {
    // Without a renderer a loop that runs on this result ends at once.
    if (!renderer_) return false;
    SDL_Event event;
    while (!closed_ && SDL_PollEvent(&event)) handle(event);
    return !closed_;
}

void SdlWindow::handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
            // A second press before the release is ignored, so a touch never begins twice.
            if (event.button.button != SDL_BUTTON_LEFT || pressed_) break;
            pressed_ = true;
            dispatcher()->dispatchTouchBegan(toDesign(event.button.x, event.button.y), kTouchId);
            break;
        case SDL_MOUSEMOTION:
            if (pressed_)
                dispatcher()->dispatchTouchMoved(toDesign(event.motion.x, event.motion.y), kTouchId);
            break;
        case SDL_MOUSEBUTTONUP:
            // A release whose press was not taken as a touch ends nothing.
            if (event.button.button != SDL_BUTTON_LEFT || !pressed_) break;
            pressed_ = false;
            dispatcher()->dispatchTouchEnded(toDesign(event.button.x, event.button.y), kTouchId);
            break;
        case SDL_TEXTINPUT:
            TextInput::type(event.text.text);
            break;
        case SDL_KEYDOWN:
            // A held Escape counts as one press, while a held Backspace goes on deleting with each
            // key repeat.
            if (event.key.keysym.sym == SDLK_ESCAPE && !event.key.repeat) BackKey::press();
            if (event.key.keysym.sym == SDLK_BACKSPACE) TextInput::deleteBackward();
            break;
        case SDL_WINDOWEVENT:
            // The check on the app's state keeps it from being told twice that it entered the
            // background; restoring has the matching check.
            if (event.window.event == SDL_WINDOWEVENT_MINIMIZED && !app_.isInBackground())
                app_.enterBackground();
            if (event.window.event == SDL_WINDOWEVENT_RESTORED && app_.isInBackground())
                app_.enterForeground();
            break;
        case SDL_QUIT:
            // The home button: the app hears it goes to the background, and the run ends.
            if (pressed_) dispatcher()->dispatchTouchCancelled(Vec2(), kTouchId);
            pressed_ = false;
            if (!app_.isInBackground()) app_.enterBackground();
            log("window: closed");
            // Stops the loop in pollEvents, so events still queued behind this one are not
            // handled.
            closed_ = true;
            break;
        default:
            break;
    }
}

void SdlWindow::present() {
    if (!canvas_) return;
    if (Scene* scene = Director::getInstance()->getRunningScene()) {
        SceneDrawer(*canvas_).drawScene(*scene);
    } else {
        // With no running scene the window shows the plain backdrop, since SDL does not promise to
        // keep the last frame's contents after presenting.
        canvas_->clear();
    }
    SDL_RenderPresent(renderer_);
}

}  // namespace engine
