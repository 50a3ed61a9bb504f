/*
 * Starts SDL, then SDL_image with PNG support, then SDL_ttf, keeping the first failure as the
 * fault; the destructor stops the add-on libraries that did start, in reverse order, before SDL.
 */
#include "engine/sdl/SdlLibrary.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <SDL2/SDL_ttf.h>

namespace engine {

SdlLibrary::SdlLibrary() {
    if (SDL_Init(0) != 0) {
        fault_ = std::string("SDL did not start: ") + SDL_GetError();
        return;
    }
    image_ = (IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) != 0;
    if (!image_) fault_ = std::string("SDL_image did not start: ") + IMG_GetError();
    ttf_ = TTF_Init() == 0;
    if (!ttf_ && !fault_) fault_ = std::string("SDL_ttf did not start: ") + TTF_GetError();
}

SdlLibrary::~SdlLibrary() {
    if (ttf_) TTF_Quit();
    if (image_) IMG_Quit();
    SDL_Quit();
}

}  // namespace engine
