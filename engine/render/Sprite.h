// A picture on screen: a whole image file or one sprite frame of a sheet. The content size is the
// frame's or the image's. Creation from a file or frame that does not exist logs and gives nullptr.
#pragma once

#include <string>

#include "engine/nodes/Node.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/Texture2D.h"

namespace engine {

class Sprite : public Node {
public:
    static Sprite* create();
    static Sprite* create(const std::string& file);
    static Sprite* createWithSpriteFrameName(const std::string& frameName);
    static Sprite* createWithSpriteFrame(SpriteFrame* frame);
    static Sprite* createWithTexture(Texture2D* texture);
    ~Sprite() override;

    bool init() override { return true; }
    bool initWithFile(const std::string& file);
    bool initWithSpriteFrameName(const std::string& frameName);
    bool initWithSpriteFrame(SpriteFrame* frame);
    bool initWithTexture(Texture2D* texture);

    // Shows the frame (or picture) from now on; the content size follows it.
    void setSpriteFrame(SpriteFrame* frame);
    bool setSpriteFrame(const std::string& frameName);
    void setDisplayFrame(SpriteFrame* frame) { setSpriteFrame(frame); }
    // The frame and what follows it are set by frame animations: read settled (Node::settle).
    SpriteFrame* getSpriteFrame() const {
        settle();
        return frame_.get();
    }
    SpriteFrame* displayFrame() const { return getSpriteFrame(); }
    bool isFrameDisplayed(SpriteFrame* frame) const { return frame && frame == getSpriteFrame(); }
    void setTexture(Texture2D* texture);
    bool setTexture(const std::string& file);
    Texture2D* getTexture() const {
        settle();
        return texture_.get();
    }
    // The frame's name or the image file: what a renderer would draw.
    const std::string& getImageName() const {
        settle();
        return imageName_;
    }
    const Rect& getTextureRect() const {
        settle();
        return textureRect_;
    }
    void setTextureRect(const Rect& rect);

    void setFlipX(bool flip) { flipX_ = flip; }
    void setFlipY(bool flip) { flipY_ = flip; }
    void setFlippedX(bool flip) { flipX_ = flip; }
    void setFlippedY(bool flip) { flipY_ = flip; }
    bool isFlipX() const { return flipX_; }
    bool isFlipY() const { return flipY_; }
    bool isFlippedX() const { return flipX_; }
    bool isFlippedY() const { return flipY_; }

protected:
    Sprite() { setAnchorPoint(Vec2::ANCHOR_MIDDLE); }

private:
    RefPtr<SpriteFrame> frame_;
    RefPtr<Texture2D> texture_;
    std::string imageName_;
    Rect textureRect_;
    bool flipX_ = false;
    bool flipY_ = false;
};

}  // namespace engine
