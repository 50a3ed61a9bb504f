// A filter button of the collection viewer: a picture with a label (child tag 1) whose opacity is
// its state, 255 on and 100 off, on the picture and the label alike.
#pragma once

#include <string>

#include "engine/ui/ImageView.h"

class VarnCollectionSprite : public engine::ui::ImageView {
public:
    static constexpr int kTagLabel = 1;
    static constexpr int kOpacityOn = 255;
    static constexpr int kOpacityOff = 100;

    // Autoreleased and off, with an empty label; null when the widget cannot be initialised.
    static VarnCollectionSprite* create(const char* image);
    ~VarnCollectionSprite() override;

    void setTouchSpriteStatus(bool on);
    bool getTouchSpriteStatus() const;
    void changeTouchSpriteStatus() { setTouchSpriteStatus(!getTouchSpriteStatus()); }
    void setSpriteText(const std::string& text);
    void setSpriteTextVisible(bool visible);

protected:
    VarnCollectionSprite();
};
