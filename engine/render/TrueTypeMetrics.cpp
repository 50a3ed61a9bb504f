/*
 * Measures text with the advances stored in a TrueType file. makeTrueTypeMetrics checks the table
 * directory before stb_truetype parses it, then builds a TrueTypeMetrics that shares ownership of
 * the bytes and converts font units to pixels with one scale.
 */
#include "engine/render/TrueTypeMetrics.h"

#include <cstdint>

#define STB_TRUETYPE_IMPLEMENTATION
#define STBTT_STATIC
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#include <stb/stb_truetype.h>
#pragma GCC diagnostic pop

namespace engine {
namespace {

constexpr size_t kMinimumFontBytes = 64;
constexpr size_t kDirectoryHeaderBytes = 12;
constexpr size_t kTableRecordBytes = 16;

// The caller checks that at + width lies inside the bytes. The unsigned cast stops bytes from 0x80
// up from sign-extending; 0x01 0x02 reads as 258.
uint32_t bigEndian(const std::string& bytes, size_t at, size_t width) {
    uint32_t value = 0;
    for (size_t i = 0; i < width; ++i) value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
    return value;
}

// The fewest bytes stb_truetype reads at fixed places of the tables it needs to measure.
struct TableMinimum {
    const char* tag;
    uint32_t bytes;
};
constexpr TableMinimum kTableMinimums[] = {{"head", 54}, {"hhea", 36}, {"maxp", 6}, {"cmap", 4}};

// stb_truetype trusts the offsets a font file gives; a truncated or damaged file would make it read
// past the bytes. So the table directory and every table it lists must lie inside them.
bool tablesInside(const std::string& bytes, size_t fontStart) {
    const size_t size = bytes.size();
    // Bounds are compared by subtraction after the larger side is known, so no sum can wrap
    // around.
    if (fontStart > size || size - fontStart < kDirectoryHeaderBytes) return false;
    const size_t count = bigEndian(bytes, fontStart + 4, 2);
    // Three tables, for example, need 48 bytes after the 12-byte header.
    if (count * kTableRecordBytes > size - fontStart - kDirectoryHeaderBytes) return false;
    for (size_t i = 0; i < count; ++i) {
        const size_t record = fontStart + kDirectoryHeaderBytes + i * kTableRecordBytes;
        const uint32_t offset = bigEndian(bytes, record + 8, 4);
        const uint32_t length = bigEndian(bytes, record + 12, 4);
        // Table offsets count from the start of the file, not from fontStart.
        if (offset > size || length > size - offset) return false;
        for (const TableMinimum& table : kTableMinimums) {
            if (bytes.compare(record, 4, table.tag) == 0 && length < table.bytes) return false;
        }
    }
    return true;
}

class TrueTypeMetrics : public FontMetrics {
public:
    TrueTypeMetrics(std::shared_ptr<const std::string> bytes, const stbtt_fontinfo& info, float size)
        : bytes_(std::move(bytes)), info_(info) {
        // The scale makes ascent minus descent equal size. With ascent 800, descent -200, gap 100
        // and size 20 it is 0.02, and the line height is 1100 * 0.02 = 22.
        scale_ = stbtt_ScaleForPixelHeight(&info_, size);
        int ascent = 0, descent = 0, gap = 0;
        stbtt_GetFontVMetrics(&info_, &ascent, &descent, &gap);
        lineHeight_ = static_cast<float>(ascent - descent + gap) * scale_;
    }
    // A character the font does not map gets the advance of glyph 0, the missing-glyph shape.
    // Kerning is not applied.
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
    // The length test comes first because the offset lookup reads the header through a bare
    // pointer with no size.
    if (!bytes || bytes->size() < kMinimumFontBytes || size <= 0) return nullptr;
    const auto* data = reinterpret_cast<const unsigned char*>(bytes->data());
    int offset = stbtt_GetFontOffsetForIndex(data, 0);
    if (offset < 0 || !tablesInside(*bytes, static_cast<size_t>(offset))) return nullptr;
    stbtt_fontinfo info;
    if (!stbtt_InitFont(&info, data, offset)) return nullptr;
    // Moving the shared_ptr leaves the string where it is, so the data pointer inside info stays
    // valid.
    return std::make_shared<TrueTypeMetrics>(std::move(bytes), info, size);
}

}  // namespace engine
