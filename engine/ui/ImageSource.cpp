#include "engine/ui/ImageSource.h"

#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"

namespace engine::ui {

bool ImageSource::load(const std::string& imageName, TextureResType resType) {
    *this = ImageSource{};
    if (imageName.empty()) return false;
    if (resType == TextureResType::PLIST) {
        SpriteFrame* frame = SpriteFrameCache::getInstance()->getSpriteFrameByName(imageName);
        if (!frame) return false;
        size = frame->getOriginalSize();
    } else {
        Texture2D* texture = TextureCache::getInstance()->addImage(imageName);
        if (!texture) return false;
        size = texture->getContentSize();
    }
    name = imageName;
    type = resType;
    return true;
}

}  // namespace engine::ui
