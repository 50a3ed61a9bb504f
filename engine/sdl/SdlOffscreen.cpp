/*
 * Draws a scene into a memory surface through a software renderer and a canvas on top of it, then
 * saves the surface or reads single pixels from it. If the surface or renderer cannot be made
 * there is no canvas, and draw() does nothing.
 */
#include "engine/sdl/SdlOffscreen.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <algorithm>
#include <cmath>

#include "engine/draw/SceneDrawer.h"
#include "engine/sdl/SdlCanvas.h"

namespace engine {

SdlOffscreen::SdlOffscreen(const Size& designSize, float scale) {
    // Rounded to whole pixels and kept at 1 or more: a width of 333 at scale 0.5 gives 167.
    const int w = std::max(1, static_cast<int>(std::lround(designSize.width * scale)));
    const int h = std::max(1, static_cast<int>(std::lround(designSize.height * scale)));
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    renderer_ = surface_ ? SDL_CreateSoftwareRenderer(surface_) : nullptr;
    if (!renderer_) {
        fault_ = std::string("no offscreen surface: ") + SDL_GetError();
        return;
    }
    canvas_ = std::make_unique<SdlCanvas>(renderer_, designSize);
}

SdlOffscreen::~SdlOffscreen() {
    canvas_.reset();  // its textures belong to the renderer
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
}

void SdlOffscreen::draw(const Node& scene) {
    if (!canvas_) return;
    SceneDrawer(*canvas_).drawScene(scene);
    // SDL may hold drawing calls back in a queue; presenting carries them out, so the surface is
    // complete before it is read.
    SDL_RenderPresent(renderer_);
}

std::optional<std::string> SdlOffscreen::writePng(const std::string& path) const {
    if (!surface_) return fault_;
    if (IMG_SavePNG(surface_, path.c_str()) != 0) return "cannot write " + path + ": " + IMG_GetError();
    return std::nullopt;
}

int SdlOffscreen::width() const { return surface_ ? surface_->w : 0; }
int SdlOffscreen::height() const { return surface_ ? surface_->h : 0; }

uint32_t SdlOffscreen::pixel(int x, int y) const {
    // Outside the surface the answer is 0, the same as for a fully transparent black pixel.
    if (!surface_ || x < 0 || y < 0 || x >= surface_->w || y >= surface_->h) return 0;
    const auto* row =
        static_cast<const uint8_t*>(surface_->pixels) + static_cast<size_t>(y) * surface_->pitch;
    const uint8_t* p = row + static_cast<size_t>(x) * 4;
    // RGBA32 keeps the bytes in the order red, green, blue, alpha on any machine, so they are read
    // one by one.
    return (uint32_t{p[0]} << 24) | (uint32_t{p[1]} << 16) | (uint32_t{p[2]} << 8) | p[3];
}

}  // namespace engine
