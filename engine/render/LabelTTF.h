// A label in a TrueType font at a point size. Measured with the file's glyph advances when it is a
// real font, with FixedFontMetrics otherwise (see TextLayout.h).
#pragma once

#include "engine/render/Label.h"

namespace engine {

class LabelTTF : public Label {
public:
    static LabelTTF* create();
    static LabelTTF* create(const std::string& text, const std::string& fontFile, float fontSize);
    static LabelTTF* create(const std::string& text, const std::string& fontFile, float fontSize,
                            const Size& dimensions, TextHAlignment hAlignment,
                            TextVAlignment vAlignment = TextVAlignment::TOP);
    bool initWithString(const std::string& text, const std::string& fontFile, float fontSize,
                        const Size& dimensions = Size::ZERO, TextHAlignment hAlignment = TextHAlignment::LEFT,
                        TextVAlignment vAlignment = TextVAlignment::TOP);

    void setFontName(const std::string& fontFile);
    const std::string& getFontName() const { return fontFile_; }
    void setFontSize(float size);
    float getFontSize() const { return fontSize_; }

protected:
    LabelTTF() = default;
    std::shared_ptr<const FontMetrics> metrics() const override;

private:
    std::string fontFile_;
    float fontSize_ = 12;
    mutable std::shared_ptr<const FontMetrics> metrics_;
};

}  // namespace engine
