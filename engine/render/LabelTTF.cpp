/*
 * Keeps a font file and size for a Label and supplies the metrics that go with them. The factories
 * all pass through initWithString(). Metrics are made on the first request and kept; changing the
 * font or the size drops them and lays the label out again.
 */
#include "engine/render/LabelTTF.h"

#include "engine/render/Create.h"
#include "engine/render/FontCache.h"

namespace engine {

LabelTTF* LabelTTF::create() {
    return finishCreate(new (std::nothrow) LabelTTF(),
                        [](LabelTTF* l) { return l->initWithString("", "", 12); });
}

LabelTTF* LabelTTF::create(const std::string& text, const std::string& fontFile, float fontSize) {
    return finishCreate(new (std::nothrow) LabelTTF(),
                        [&](LabelTTF* l) { return l->initWithString(text, fontFile, fontSize); });
}

LabelTTF* LabelTTF::create(const std::string& text, const std::string& fontFile, float fontSize,
                           const Size& dimensions, TextHAlignment hAlignment, TextVAlignment vAlignment) {
    return finishCreate(new (std::nothrow) LabelTTF(), [&](LabelTTF* l) {
        return l->initWithString(text, fontFile, fontSize, dimensions, hAlignment, vAlignment);
    });
}

bool LabelTTF::initWithString(const std::string& text, const std::string& fontFile, float fontSize,
                              const Size& dimensions, TextHAlignment hAlignment, TextVAlignment vAlignment) {
    fontFile_ = fontFile;
    fontSize_ = fontSize;
    setHorizontalAlignment(hAlignment);
    setVerticalAlignment(vAlignment);
    Label::setDimensions(dimensions);
    setString(text);
    return true;
}

void LabelTTF::setFontName(const std::string& fontFile) {
    fontFile_ = fontFile;
    // Has to come before relayout(), or a metrics() call made during it would still return the old
    // font's metrics.
    metrics_.reset();
    relayout();
}

void LabelTTF::setFontSize(float size) {
    fontSize_ = size;
    metrics_.reset();
    relayout();
}

std::shared_ptr<const FontMetrics> LabelTTF::metrics() const {
    // Filled from a const method, which is why metrics_ is mutable. With an empty font file name
    // the metrics depend on the size alone.
    if (!metrics_) {
        metrics_ = fontFile_.empty() ? std::make_shared<FixedFontMetrics>(fontSize_)
                                     : FontCache::getInstance()->trueTypeFont(fontFile_, fontSize_);
    }
    return metrics_;
}

}  // namespace engine
