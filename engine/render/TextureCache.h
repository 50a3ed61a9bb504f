// Pictures by file name, loaded once. A missing file is logged and gives nullptr; a file the media
// manifest does not describe loads with size zero (logged by the manifest).
#pragma once

#include <map>
#include <string>

#include "engine/base/Ref.h"
#include "engine/base/SharedInstance.h"
#include "engine/render/Texture2D.h"

namespace engine {

class TextureCache {
public:
    static TextureCache* getInstance();
    static void destroyInstance();

    Texture2D* addImage(const std::string& path);
    Texture2D* getTextureForKey(const std::string& path) const;
    void removeAllTextures() { textures_.clear(); }

private:
    friend class SharedInstance<TextureCache>;
    TextureCache() = default;
    std::map<std::string, RefPtr<Texture2D>> textures_;
};

}  // namespace engine
