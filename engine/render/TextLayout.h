// Deterministic text measuring shared by the labels: lines broken at '\n' and, with a width limit,
// at spaces (a word longer than the limit is broken between characters). The font supplies the
// advance of each character and the line height.
#pragma once

#include <string_view>
#include <vector>

#include "engine/base/Types.h"

namespace engine {

class FontMetrics {
public:
    virtual ~FontMetrics() = default;
    virtual float advance(char32_t codePoint) const = 0;
    virtual float lineHeight() const = 0;
};

// The metric for a TrueType font that gives no glyph metrics (headless placeholders): half the
// font size per character, the full size for wide (CJK) characters, lines 1.2 times the size.
class FixedFontMetrics : public FontMetrics {
public:
    static constexpr float kNarrowAdvance = 0.5f;
    static constexpr float kWideAdvance = 1.0f;
    static constexpr float kLineSpacing = 1.2f;

    explicit FixedFontMetrics(float fontSize) : size_(fontSize) {}
    float advance(char32_t codePoint) const override;
    float lineHeight() const override { return size_ * kLineSpacing; }

private:
    float size_;
};

bool isWideCharacter(char32_t codePoint);

struct TextLine {
    std::vector<char32_t> text;
    float width = 0;
};

struct TextLayout {
    std::vector<TextLine> lines;
    // Widest line by line count times the line height.
    Size size;
};

// maxWidth <= 0: no wrapping.
TextLayout layoutText(std::string_view utf8, const FontMetrics& font, float maxWidth);

}  // namespace engine
