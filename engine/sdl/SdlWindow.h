// The game in a real window: each frame the running scene is drawn and shown, and what the player
// does comes in as a device's input: the left mouse button as the one touch (press, move while
// held, release), typed text and Backspace to the attached text receiver, Escape as the back key.
// Minimising the window sends the app to the background and restoring it brings it back; closing
// the window is the home button: the app goes to the background and the window reports closed.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/base/Types.h"

struct SDL_Renderer;
struct SDL_Window;
union SDL_Event;

namespace engine {

class Application;
class SdlCanvas;

class SdlWindow {
public:
    // Needs a live SdlLibrary. The design size is the director's visible size; the window opens at it.
    SdlWindow(Application& app, const Size& designSize, const std::string& title);
    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    // Why the window did not open (no display, most often); nothing works then.
    const std::optional<std::string>& fault() const { return fault_; }

    // Hands on the input that came since the last call; false once the window was closed.
    bool pollEvents();
    // Draws the running scene and shows it.
    void present();
    bool isClosed() const { return closed_; }

private:
    void handle(const SDL_Event& event);
    Vec2 toDesign(int x, int y) const;

    Application& app_;
    Size design_;
    std::optional<std::string> fault_;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<SdlCanvas> canvas_;
    bool videoStarted_ = false;
    bool pressed_ = false;
    bool closed_ = false;
};

}  // namespace engine
