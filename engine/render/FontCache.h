// Font metrics by file, loaded once: bitmap fonts (".fnt", JSON of our own format carrying each
// glyph's advance) and TrueType fonts (glyph advances read from the file when it is a real font;
// FixedFontMetrics when the file is a placeholder). A missing file is logged and measured with the
// fixed metric, so a label still has a size.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/base/SharedInstance.h"
#include "engine/render/TextLayout.h"

namespace engine {

class BitmapFontMetrics : public FontMetrics {
public:
    float advance(char32_t codePoint) const override;
    float lineHeight() const override { return lineHeight_; }

    float lineHeight_ = 0;
    float defaultAdvance_ = 0;
    std::map<char32_t, float> advances_;
};

class FontCache {
public:
    static FontCache* getInstance();
    static void destroyInstance();

    // nullptr (logged) when the file is missing or malformed.
    const BitmapFontMetrics* bitmapFont(const std::string& fntFile);
    // Never null: a font without metrics falls back to FixedFontMetrics of the size.
    std::shared_ptr<const FontMetrics> trueTypeFont(const std::string& ttfFile, float size);

private:
    friend class SharedInstance<FontCache>;
    FontCache() = default;
    std::map<std::string, std::unique_ptr<BitmapFontMetrics>> bitmapFonts_;
    // File bytes, shared with the metrics made from them (labels may outlive the cache).
    std::map<std::string, std::shared_ptr<const std::string>> ttfData_;
};

}  // namespace engine
