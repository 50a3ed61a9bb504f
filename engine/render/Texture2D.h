// A picture of the package as the headless renderer knows it: its file name and its size in pixels
// (from the media manifest). Shared through the TextureCache.
#pragma once

#include <string>

#include "engine/base/Ref.h"
#include "engine/base/Types.h"

namespace engine {

class Texture2D : public Ref {
public:
    Texture2D(std::string path, Size size) : path_(std::move(path)), size_(size) {}
    const std::string& getPath() const { return path_; }
    const Size& getContentSize() const { return size_; }
    float getPixelsWide() const { return size_.width; }
    float getPixelsHigh() const { return size_.height; }

private:
    std::string path_;
    Size size_;
};

}  // namespace engine
