// A pressable widget with a normal, a pressed and a disabled picture and an optional title. Its size
// is the normal picture's unless a custom size is kept. Press feedback beyond the pictures (a zoom)
// is the caller's business.
#pragma once

#include "engine/render/LabelTTF.h"
#include "engine/ui/ImageSource.h"

namespace engine::ui {

class Button : public Widget {
public:
    static Button* create();
    static Button* create(const std::string& normal, const std::string& pressed = "",
                          const std::string& disabled = "", TextureResType type = TextureResType::LOCAL);
    bool init() override;

    void loadTextures(const std::string& normal, const std::string& pressed, const std::string& disabled,
                      TextureResType type = TextureResType::LOCAL);
    bool loadTextureNormal(const std::string& image, TextureResType type = TextureResType::LOCAL);
    bool loadTexturePressed(const std::string& image, TextureResType type = TextureResType::LOCAL);
    bool loadTextureDisabled(const std::string& image, TextureResType type = TextureResType::LOCAL);
    const ImageSource& getNormalImage() const { return normal_; }
    const ImageSource& getPressedImage() const { return pressed_; }
    const ImageSource& getDisabledImage() const { return disabled_; }
    // The picture shown now: disabled when not enabled, pressed while highlighted, else normal.
    const ImageSource& getShownImage() const;

    void setTitleText(const std::string& text);
    const std::string& getTitleText() const;
    void setTitleColor(const Color3B& color);
    const Color3B& getTitleColor() const;
    void setTitleFontSize(float size);
    float getTitleFontSize() const;
    void setTitleFontName(const std::string& font);
    const std::string& getTitleFontName() const;
    LabelTTF* getTitleRenderer() const { return title_.get(); }

    void setScale9Enabled(bool enabled);
    bool isScale9Enabled() const { return scale9_; }
    void setPressedActionEnabled(bool enabled) { pressedAction_ = enabled; }
    bool isPressedActionEnabled() const { return pressedAction_; }

protected:
    Button() = default;
    Widget* createCloneInstance() override { return Button::create(); }
    void copySpecialProperties(Widget* model) override;
    Size getContentOwnSize() const override { return normal_.size; }

private:
    ImageSource normal_, pressed_, disabled_;
    RefPtr<LabelTTF> title_;
    bool scale9_ = false;
    bool pressedAction_ = false;
};

}  // namespace engine::ui
