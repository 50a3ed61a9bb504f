/*
 * Creates each texture on its first request and hands out the stored one afterwards, all through a
 * single map keyed by the path exactly as given.
 */
#include "engine/render/TextureCache.h"

#include <memory>

#include "engine/platform/FileUtils.h"
#include "engine/platform/Log.h"
#include "engine/render/MediaManifest.h"

namespace engine {

TextureCache* TextureCache::getInstance() { return SharedInstance<TextureCache>::get(); }

void TextureCache::destroyInstance() { SharedInstance<TextureCache>::destroy(); }

Texture2D* TextureCache::addImage(const std::string& path) {
    // Failures are not stored, so a path that was missing is checked again on the next call.
    if (auto* existing = getTextureForKey(path)) return existing;
    if (path.empty() || !FileUtils::getInstance()->isFileExist(path)) {
        log("TextureCache: image \"%s\" not found", path.c_str());
        return nullptr;
    }
    Size size = MediaManifest::getInstance()->imageSize(path).value_or(Size::ZERO);
    auto* texture = new Texture2D(path, size);
    // The map must take its reference before the release below, which gives up the creator's own.
    textures_[path] = texture;
    texture->release();  // the cache's RefPtr holds it
    return texture;
}

Texture2D* TextureCache::getTextureForKey(const std::string& path) const {
    auto it = textures_.find(path);
    return it == textures_.end() ? nullptr : it->second.get();
}

}  // namespace engine
