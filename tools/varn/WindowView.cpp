/*
 * Each shown frame polls the window's events before it draws, and a poll that returns false skips
 * the drawing.
 */
#include "tools/varn/WindowView.h"

#include "engine/director/Director.h"
#include "engine/sdl/SdlWindow.h"

namespace varn::runner {

WindowView::WindowView(engine::Application& app)
    : window_(std::make_unique<engine::SdlWindow>(app, engine::Director::getInstance()->getVisibleSize(),
                                                  "Varn")) {}

// Defined here because destroying the unique_ptr needs the complete SdlWindow, which the header
// only forward-declares.
WindowView::~WindowView() = default;

const std::optional<std::string>& WindowView::fault() const { return window_->fault(); }

bool WindowView::frameShown(long, bool) {
    if (!window_->pollEvents()) return false;
    window_->present();
    return true;
}

}  // namespace varn::runner
