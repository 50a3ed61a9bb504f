// Pictures of the running game without a display: the scene drawn onto a surface in memory by
// SDL's software renderer, at the design size times a scale, and written as PNG.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Types.h"

struct SDL_Renderer;
struct SDL_Surface;

namespace engine {

class Node;
class SdlCanvas;

class SdlOffscreen {
public:
    // Needs a live SdlLibrary. The design size is the director's visible size.
    SdlOffscreen(const Size& designSize, float scale = 1);
    ~SdlOffscreen();
    SdlOffscreen(const SdlOffscreen&) = delete;
    SdlOffscreen& operator=(const SdlOffscreen&) = delete;

    // The fault when the surface or its renderer could not be made; nothing draws then.
    const std::optional<std::string>& fault() const { return fault_; }

    void draw(const Node& scene);
    // Writes what was drawn last; the fault, if any.
    std::optional<std::string> writePng(const std::string& path) const;

    int width() const;
    int height() const;
    // The colour at a pixel of what was drawn last (0, 0 the top left), as 0xRRGGBBAA.
    uint32_t pixel(int x, int y) const;

private:
    std::optional<std::string> fault_;
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<SdlCanvas> canvas_;
};

}  // namespace engine
