// A label in a bitmap font (".fnt"), measured with the font's own glyph advances. A missing font is
// logged and measured with FixedFontMetrics of kFallbackSize, so the label still shows.
#pragma once

#include "engine/render/Label.h"

namespace engine {

class LabelBMFont : public Label {
public:
    static constexpr float kFallbackSize = 20;

    static LabelBMFont* create();
    static LabelBMFont* create(const std::string& text, const std::string& fntFile, float width = 0,
                               TextHAlignment alignment = TextHAlignment::LEFT);
    bool initWithString(const std::string& text, const std::string& fntFile, float width = 0,
                        TextHAlignment alignment = TextHAlignment::LEFT);

    void setFntFile(const std::string& fntFile);
    const std::string& getFntFile() const { return fntFile_; }

protected:
    LabelBMFont() = default;
    std::shared_ptr<const FontMetrics> metrics() const override;

private:
    std::string fntFile_;
};

}  // namespace engine
