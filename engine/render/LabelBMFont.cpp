/*
 * Measures text with a bitmap font looked up by file name in the shared FontCache. The label
 * stores the name and not the font, so each relayout() asks the cache again through metrics().
 */
#include "engine/render/LabelBMFont.h"

#include "engine/render/Create.h"
#include "engine/render/FontCache.h"

namespace engine {
namespace {

// The cache owns the font; the label only borrows it.
struct BorrowedMetrics : FontMetrics {
    // Holds a reference, so it must not outlive the cached font it forwards to.
    explicit BorrowedMetrics(const FontMetrics& f) : font(f) {}
    float advance(char32_t cp) const override { return font.advance(cp); }
    float lineHeight() const override { return font.lineHeight(); }
    const FontMetrics& font;
};

}  // namespace

LabelBMFont* LabelBMFont::create() {
    return finishCreate(new (std::nothrow) LabelBMFont(),
                        [](LabelBMFont* l) { return l->initWithString("", ""); });
}

LabelBMFont* LabelBMFont::create(const std::string& text, const std::string& fntFile, float width,
                                 TextHAlignment alignment) {
    return finishCreate(new (std::nothrow) LabelBMFont(),
                        [&](LabelBMFont* l) { return l->initWithString(text, fntFile, width, alignment); });
}

bool LabelBMFont::initWithString(const std::string& text, const std::string& fntFile, float width,
                                 TextHAlignment alignment) {
    // The name must be set first, because the box and the text below each trigger a measurement
    // that uses it.
    fntFile_ = fntFile;
    setAlignment(alignment);
    setDimensions(Size(width, 0));
    setString(text);
    return true;
}

void LabelBMFont::setFntFile(const std::string& fntFile) {
    fntFile_ = fntFile;
    relayout();
}

std::shared_ptr<const FontMetrics> LabelBMFont::metrics() const {
    const BitmapFontMetrics* font =
        fntFile_.empty() ? nullptr : FontCache::getInstance()->bitmapFont(fntFile_);
    // An empty name skips the cache, so a label without a font gets the fallback without a lookup.
    if (!font) return std::make_shared<FixedFontMetrics>(kFallbackSize);
    // The wrapper lets a shared_ptr be returned without it ever deleting the cache's font.
    return std::make_shared<BorrowedMetrics>(*font);
}

}  // namespace engine
