#include "engine/render/TrueTypeMetrics.h"

#define STB_TRUETYPE_IMPLEMENTATION
#define STBTT_STATIC
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#include <stb/stb_truetype.h>
#pragma GCC diagnostic pop

namespace engine {
namespace {

constexpr size_t kMinimumFontBytes = 64;

class TrueTypeMetrics : public FontMetrics {
public:
    TrueTypeMetrics(std::shared_ptr<const std::string> bytes, const stbtt_fontinfo& info, float size)
        : bytes_(std::move(bytes)), info_(info) {
        scale_ = stbtt_ScaleForPixelHeight(&info_, size);
        int ascent = 0, descent = 0, gap = 0;
        stbtt_GetFontVMetrics(&info_, &ascent, &descent, &gap);
        lineHeight_ = static_cast<float>(ascent - descent + gap) * scale_;
    }
    float advance(char32_t cp) const override {
        int adv = 0, bearing = 0;
        stbtt_GetCodepointHMetrics(&info_, static_cast<int>(cp), &adv, &bearing);
        return static_cast<float>(adv) * scale_;
    }
    float lineHeight() const override { return lineHeight_; }

private:
    std::shared_ptr<const std::string> bytes_;  // info_ points into them
    stbtt_fontinfo info_;
    float scale_ = 1;
    float lineHeight_ = 0;
};

}  // namespace

std::shared_ptr<const FontMetrics> makeTrueTypeMetrics(std::shared_ptr<const std::string> bytes, float size) {
    if (!bytes || bytes->size() < kMinimumFontBytes || size <= 0) return nullptr;
    const auto* data = reinterpret_cast<const unsigned char*>(bytes->data());
    int offset = stbtt_GetFontOffsetForIndex(data, 0);
    if (offset < 0) return nullptr;
    stbtt_fontinfo info;
    if (!stbtt_InitFont(&info, data, offset)) return nullptr;
    return std::make_shared<TrueTypeMetrics>(std::move(bytes), info, size);
}

}  // namespace engine
