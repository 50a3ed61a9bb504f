/*
 * Shows either a sprite frame or a whole texture. Names and files are first resolved through the
 * caches, then the pointer setters do the work and end in setTextureRect(), which also sets the
 * content size. The setters call settle() before they overwrite anything, as the getters do before
 * they read.
 */
#include "engine/render/Sprite.h"

#include "engine/render/Create.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"

namespace engine {

Sprite* Sprite::create() {
    return finishCreate(new (std::nothrow) Sprite(), [](Sprite* s) { return s->init(); });
}

Sprite* Sprite::create(const std::string& file) {
    return finishCreate(new (std::nothrow) Sprite(), [&](Sprite* s) { return s->initWithFile(file); });
}

Sprite* Sprite::createWithSpriteFrameName(const std::string& frameName) {
    return finishCreate(new (std::nothrow) Sprite(),
                        [&](Sprite* s) { return s->initWithSpriteFrameName(frameName); });
}

Sprite* Sprite::createWithSpriteFrame(SpriteFrame* frame) {
    return finishCreate(new (std::nothrow) Sprite(),
                        [&](Sprite* s) { return s->initWithSpriteFrame(frame); });
}

Sprite* Sprite::createWithTexture(Texture2D* texture) {
    return finishCreate(new (std::nothrow) Sprite(), [&](Sprite* s) { return s->initWithTexture(texture); });
}

Sprite::~Sprite() = default;

bool Sprite::initWithFile(const std::string& file) { return setTexture(file); }

bool Sprite::initWithSpriteFrameName(const std::string& frameName) { return setSpriteFrame(frameName); }

bool Sprite::initWithSpriteFrame(SpriteFrame* frame) {
    // Checked here because the setter ignores null without telling, and creation has to fail
    // instead.
    if (!frame) return false;
    setSpriteFrame(frame);
    return true;
}

bool Sprite::initWithTexture(Texture2D* texture) {
    if (!texture) return false;
    setTexture(texture);
    return true;
}

void Sprite::setSpriteFrame(SpriteFrame* frame) {
    if (!frame) return;
    settle();
    frame_ = frame;
    // A sprite holds a frame or a texture, not both, so getTexture() is null while a frame is
    // shown.
    texture_.reset();
    imageName_ = frame->getName();
    // A frame with the rectangle (10, 20, 32, 48) gives a content size of 32 by 48.
    setTextureRect(frame->getRect());
}

bool Sprite::setSpriteFrame(const std::string& frameName) {
    SpriteFrame* frame = SpriteFrameCache::getInstance()->getSpriteFrameByName(frameName);
    // An unknown name leaves the present picture in place.
    if (!frame) return false;
    setSpriteFrame(frame);
    return true;
}

void Sprite::setTexture(Texture2D* texture) {
    if (!texture) return;
    settle();
    texture_ = texture;
    frame_.reset();
    imageName_ = texture->getPath();
    // The whole image, starting at its origin.
    setTextureRect(Rect(Vec2::ZERO, texture->getContentSize()));
}

bool Sprite::setTexture(const std::string& file) {
    Texture2D* texture = TextureCache::getInstance()->addImage(file);
    if (!texture) return false;
    setTexture(texture);
    return true;
}

void Sprite::setTextureRect(const Rect& rect) {
    settle();
    textureRect_ = rect;
    setContentSize(rect.size);
}

}  // namespace engine
