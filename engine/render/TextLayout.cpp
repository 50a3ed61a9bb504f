/*
 * Turns UTF-8 text into measured lines for a given font. layoutText decodes the whole string,
 * splits it at line feeds and passes each paragraph to wrapParagraph, which appends its lines to
 * the one list in the layout. Widths come from the FontMetrics argument, so wrapping works the
 * same for fixed and glyph-based advances.
 */
#include "engine/render/TextLayout.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/render/Utf8.h"

namespace engine {
namespace {

struct Range {
    char32_t first, last;
};
// Hangul, CJK ideographs and punctuation, kana, full-width forms.
constexpr Range kWideRanges[] = {{0x1100, 0x115F}, {0x2E80, 0x303E}, {0x3041, 0x33FF}, {0x3400, 0x4DBF},
                                 {0x4E00, 0x9FFF}, {0xA000, 0xA4CF}, {0xAC00, 0xD7A3}, {0xF900, 0xFAFF},
                                 {0xFE30, 0xFE4F}, {0xFF00, 0xFF60}, {0xFFE0, 0xFFE6}};

float widthOf(const std::vector<char32_t>& text, size_t from, size_t to, const FontMetrics& font) {
    float w = 0;
    for (size_t i = from; i < to; ++i) w += font.advance(text[i]);
    return w;
}

// Breaks one paragraph (no '\n') into lines no wider than maxWidth.
void wrapParagraph(const std::vector<char32_t>& text, const FontMetrics& font, float maxWidth,
                   std::vector<TextLine>& out) {
    // An empty paragraph still adds one empty line, so blank lines count towards the height.
    if (maxWidth <= 0 || text.empty()) {
        out.push_back({text, widthOf(text, 0, text.size(), font)});
        return;
    }
    size_t start = 0;
    while (start < text.size()) {
        float width = 0;
        size_t end = start;
        size_t lastSpace = std::string::npos;
        while (end < text.size()) {
            float a = font.advance(text[end]);
            // The end > start test lets the first character through even when it alone is wider
            // than maxWidth; without it the loop would never advance.
            if (width + a > maxWidth && end > start) break;
            if (text[end] == U' ') lastSpace = end;
            width += a;
            ++end;
        }
        size_t next = end;
        // With advances of 5 and maxWidth 25, "aa bbb" stops at index 5; the space at 2 moves the
        // break back, giving "aa" and then "bbb". A space at the line's own start is no break
        // point, as it would leave an empty line.
        if (end < text.size() && lastSpace != std::string::npos && lastSpace > start) {
            end = lastSpace;  // the space that broke the line is dropped
            next = lastSpace + 1;
        }
        std::vector<char32_t> line(text.begin() + static_cast<long>(start),
                                   text.begin() + static_cast<long>(end));
        while (!line.empty() && line.back() == U' ') line.pop_back();
        // Measured again because the running width may include stripped spaces or the word moved
        // to the next line.
        float w = widthOf(line, 0, line.size(), font);
        out.push_back({std::move(line), w});
        start = next;
        while (start < text.size() && text[start] == U' ' && start != 0) ++start;
    }
}

}  // namespace

bool isWideCharacter(char32_t cp) {
    return std::any_of(std::begin(kWideRanges), std::end(kWideRanges),
                       [cp](const Range& r) { return cp >= r.first && cp <= r.last; });
}

// At size 20 a narrow character advances 10 and a wide one 20.
float FixedFontMetrics::advance(char32_t cp) const {
    return size_ * (isWideCharacter(cp) ? kWideAdvance : kNarrowAdvance);
}

TextLayout layoutText(std::string_view utf8, const FontMetrics& font, float maxWidth) {
    TextLayout layout;
    std::vector<char32_t> all = decodeUtf8(utf8);
    std::vector<char32_t> paragraph;
    // Runs one step past the end to flush the last paragraph, so "a\n" gives two lines, the second
    // empty.
    for (size_t i = 0; i <= all.size(); ++i) {
        if (i == all.size() || all[i] == U'\n') {
            wrapParagraph(paragraph, font, maxWidth, layout.lines);
            paragraph.clear();
        } else if (all[i] != U'\r') {
            paragraph.push_back(all[i]);
        }
    }
    float width = 0;
    for (const auto& line : layout.lines) width = std::max(width, line.width);
    // Empty input has produced one empty line by now; dropping it makes the height zero.
    if (utf8.empty()) layout.lines.clear();
    layout.size =
        Size(std::ceil(width), std::ceil(font.lineHeight() * static_cast<float>(layout.lines.size())));
    return layout;
}

}  // namespace engine
