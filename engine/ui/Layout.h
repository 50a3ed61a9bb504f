// A panel: a sized container widget with an optional background (colour or picture) that may clip
// its children to its rectangle.
#pragma once

#include "engine/ui/ImageSource.h"

namespace engine::ui {

enum class LayoutBackGroundColorType { NONE, SOLID, GRADIENT };
enum class LayoutType { ABSOLUTE, LINEAR_VERTICAL, LINEAR_HORIZONTAL, RELATIVE };

class Layout : public Widget {
public:
    static Layout* create();
    bool init() override;

    void setClippingEnabled(bool enabled) { clipping_ = enabled; }
    // Overrides the base query, so this flag is the answer for panels and for the scroll and page
    // views that switch it on in init.
    bool isClippingEnabled() const override { return clipping_; }
    void setBackGroundColorType(LayoutBackGroundColorType type) { bgColorType_ = type; }
    LayoutBackGroundColorType getBackGroundColorType() const { return bgColorType_; }
    void setBackGroundColor(const Color3B& color) { bgColor_ = color; }
    const Color3B& getBackGroundColor() const { return bgColor_; }
    void setBackGroundColorOpacity(uint8_t opacity) { bgOpacity_ = opacity; }
    uint8_t getBackGroundColorOpacity() const { return bgOpacity_; }
    // Returns what the load reports. The colour settings are left alone, so a panel can hold a
    // colour and a picture at once.
    bool setBackGroundImage(const std::string& image, TextureResType type = TextureResType::LOCAL);
    const ImageSource& getBackGroundImage() const { return bgImage_; }
    void setBackGroundImageScale9Enabled(bool enabled) { bgScale9_ = enabled; }
    // Stores the type and moves no child.
    void setLayoutType(LayoutType type) { layoutType_ = type; }
    LayoutType getLayoutType() const { return layoutType_; }

protected:
    Layout() = default;
    // Subclasses override this with their own create(), so that a clone has the model's type
    // rather than being a plain Layout.
    Widget* createCloneInstance() override { return Layout::create(); }
    void copySpecialProperties(Widget* model) override;

private:
    // A setting added to these fields reaches clones only once copySpecialProperties copies it
    // too.
    bool clipping_ = false;
    LayoutBackGroundColorType bgColorType_ = LayoutBackGroundColorType::NONE;
    Color3B bgColor_;
    // 255 is fully opaque, the top of the uint8_t range.
    uint8_t bgOpacity_ = 255;
    ImageSource bgImage_;
    bool bgScale9_ = false;
    LayoutType layoutType_ = LayoutType::ABSOLUTE;
};

using Panel = Layout;

}  // namespace engine::ui
