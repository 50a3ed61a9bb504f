/*
 * Resolves a picture name to a sprite, a widget texture or a size, asking the sprite frame cache
 * first and the file system second. A frame therefore hides a file of the same name, and all three
 * methods keep this order so that they agree on which picture a name means.
 */
#include "Classes/GameEffects/VarnArt.h"

#include "engine/platform/FileUtils.h"
#include "engine/platform/Log.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"

namespace {

bool isFile(const std::string& picture) {
    return !picture.empty() && engine::FileUtils::getInstance()->isFileExist(picture);
}

void logMissing(const std::string& picture) {
    engine::log("VarnArt: picture \"%s\" not found", picture.c_str());
}

}  // namespace

engine::Sprite* VarnArt::createSprite(const std::string& picture) {
    if (auto* frame = engine::SpriteFrameCache::getInstance()->findSpriteFrame(picture)) {
        return engine::Sprite::createWithSpriteFrame(frame);
    }
    // A file that exists but yields no sprite falls through to the same log line and empty sprite
    // as a missing one.
    if (isFile(picture)) {
        if (auto* sprite = engine::Sprite::create(picture)) return sprite;
    }
    logMissing(picture);
    return engine::Sprite::create();
}

bool VarnArt::loadImage(engine::ui::ImageView* view, const std::string& picture) {
    if (!view) return false;
    if (engine::SpriteFrameCache::getInstance()->findSpriteFrame(picture)) {
        return view->loadTexture(picture, engine::ui::TextureResType::PLIST);
    }
    // When the file exists, the result is that of loadTexture, and a failure there is not logged
    // here.
    if (isFile(picture)) return view->loadTexture(picture, engine::ui::TextureResType::LOCAL);
    logMissing(picture);
    return false;
}

engine::Size VarnArt::pictureSize(const std::string& picture) {
    if (auto* frame = engine::SpriteFrameCache::getInstance()->findSpriteFrame(picture)) {
        return frame->getOriginalSize();
    }
    if (isFile(picture)) {
        if (auto* texture = engine::TextureCache::getInstance()->addImage(picture)) {
            return texture->getContentSize();
        }
    }
    logMissing(picture);
    return engine::Size::ZERO;
}
