// A widget showing one picture; its size is the picture's unless a custom size is kept.
#pragma once

#include "engine/ui/ImageSource.h"

namespace engine::ui {

class ImageView : public Widget {
public:
    static ImageView* create();
    static ImageView* create(const std::string& image, TextureResType type = TextureResType::LOCAL);
    bool init() override;

    // Returns false (logged) when the picture is missing; the previous picture is dropped.
    bool loadTexture(const std::string& image, TextureResType type = TextureResType::LOCAL);
    const ImageSource& getImage() const { return image_; }
    void setScale9Enabled(bool enabled);
    bool isScale9Enabled() const { return scale9_; }
    void setCapInsets(const Rect& insets) { capInsets_ = insets; }
    const Rect& getCapInsets() const { return capInsets_; }
    void setTextureRect(const Rect& rect) { textureRect_ = rect; }

protected:
    ImageView() = default;
    Widget* createCloneInstance() override { return ImageView::create(); }
    void copySpecialProperties(Widget* model) override;
    Size getContentOwnSize() const override { return image_.size; }

private:
    ImageSource image_;
    bool scale9_ = false;
    Rect capInsets_;
    Rect textureRect_;
};

}  // namespace engine::ui
