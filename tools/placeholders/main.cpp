// varn-placeholders: writes a small placeholder file for every picture and sound the media manifest
// lists, into the built app package, so that "the file exists" holds for them without committing
// art. Pictures are PNGs a reader can tell apart: the colour of their kind (card, button, background,
// icon), a lighter frame and, given a font, the picture's own name; shrunk so that the longer side is
// at most kMaxSide pixels (the manifest, not the picture, gives the size the engine uses). Sounds are
// a line of text. The list of the pictures written goes to "placeholders.txt" in the package, so a
// renderer can draw a placeholder sheet's frames readable too. Files already holding the same bytes
// are left alone. A path that would leave the package (absolute or with "..") is refused.
//
// Usage: varn-placeholders --package <dir> [--font <ttf file>]
#include <rapidjson/document.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#define STB_IMAGE_WRITE_IMPLEMENTATION
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#include <stb/stb_image_write.h>
#pragma GCC diagnostic pop

#define STB_TRUETYPE_IMPLEMENTATION
#define STBTT_STATIC
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#include <stb/stb_truetype.h>
#pragma GCC diagnostic pop

#include "engine/draw/PictureKind.h"
#include "engine/platform/JsonText.h"

namespace fs = std::filesystem;

namespace {

constexpr int kMaxSide = 256;
constexpr int kFrameWidth = 2;
constexpr int kLargestName = 12;
constexpr int kNameMargin = 4;
constexpr int kSmallestName = 6;
constexpr float kNameShare = 0.3f;  // of the height the name may take
constexpr const char* kManifest = "media.json";
constexpr const char* kPlaceholderList = "placeholders.txt";

bool readFile(const fs::path& path, std::string& out) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    out.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return true;
}

// Writes only when the bytes differ; false on a write error.
bool writeIfChanged(const fs::path& path, const std::string& bytes) {
    std::string existing;
    if (readFile(path, existing) && existing == bytes) return true;
    std::error_code ec;
    fs::create_directories(path.parent_path(), ec);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(out);
}

bool isSafeRelative(const std::string& name) {
    fs::path p(name);
    if (name.empty() || p.is_absolute()) return false;
    return std::none_of(p.begin(), p.end(), [](const fs::path& part) { return part == ".."; });
}

void appendBytes(void* context, void* data, int size) {
    static_cast<std::string*>(context)->append(static_cast<const char*>(data), static_cast<size_t>(size));
}

// The font names are written in; without one the pictures carry no name.
struct NameFont {
    std::string bytes;
    stbtt_fontinfo info{};
    bool ok = false;
};

struct Pixels {
    int w, h;
    std::vector<unsigned char> rgba;
    void set(int x, int y, const engine::Color3B& c, float alpha = 1) {
        if (x < 0 || y < 0 || x >= w || y >= h) return;
        unsigned char* p = &rgba[(static_cast<size_t>(y) * w + x) * 4];
        const unsigned char from[3] = {p[0], p[1], p[2]}, to[3] = {c.r, c.g, c.b};
        for (int i = 0; i < 3; ++i)
            p[i] = static_cast<unsigned char>(std::lround(from[i] + (to[i] - from[i]) * alpha));
        p[3] = 255;
    }
};

// The name in the top left corner, in the frame's colour, small enough to leave room for what a
// screen writes over the picture.
void writeName(Pixels& px, const NameFont& font, const std::string& name, const engine::Color3B& color) {
    if (!font.ok) return;
    const int size = std::min(kLargestName, static_cast<int>(static_cast<float>(px.h) * kNameShare));
    if (size < kSmallestName) return;
    float scale = stbtt_ScaleForPixelHeight(&font.info, static_cast<float>(size));
    auto widthAt = [&](float s) {
        float width = 0;
        for (unsigned char c : name) {
            int advance = 0, bearing = 0;
            stbtt_GetCodepointHMetrics(&font.info, c, &advance, &bearing);
            width += static_cast<float>(advance) * s;
        }
        return width;
    };
    const float room = static_cast<float>(px.w - 2 * kNameMargin);
    if (float width = widthAt(scale); width > room) scale *= room / width;
    int ascent = 0, descent = 0, gap = 0;
    stbtt_GetFontVMetrics(&font.info, &ascent, &descent, &gap);
    const float lineHeight = static_cast<float>(ascent - descent) * scale;
    if (lineHeight < kSmallestName) return;
    float x = kNameMargin;
    const int baseline = static_cast<int>(std::lround(kNameMargin + ascent * scale));
    for (unsigned char c : name) {
        int gw = 0, gh = 0, ox = 0, oy = 0;
        unsigned char* glyph = stbtt_GetCodepointBitmap(&font.info, scale, scale, c, &gw, &gh, &ox, &oy);
        for (int gy = 0; gy < gh; ++gy) {
            for (int gx = 0; gx < gw; ++gx) {
                const float coverage = glyph[gy * gw + gx] / 255.0f;
                if (coverage > 0) px.set(static_cast<int>(x) + ox + gx, baseline + oy + gy, color, coverage);
            }
        }
        stbtt_FreeBitmap(glyph, nullptr);
        int advance = 0, bearing = 0;
        stbtt_GetCodepointHMetrics(&font.info, c, &advance, &bearing);
        x += static_cast<float>(advance) * scale;
    }
}

// "images/cardface/bae_drone.png" -> "bae_drone".
std::string shortName(const std::string& name) {
    std::string base = fs::path(name).stem().string();
    return base.empty() ? name : base;
}

// A picture in its kind's colour with a lighter frame and its name.
std::string placeholderPng(const std::string& name, double width, double height, const NameFont& font) {
    double longer = std::max({width, height, 1.0});
    double shrink = std::min(1.0, kMaxSide / longer);
    int w = std::clamp(static_cast<int>(std::lround(width * shrink)), 1, kMaxSide);
    int h = std::clamp(static_cast<int>(std::lround(height * shrink)), 1, kMaxSide);
    const engine::PictureKind kind = engine::pictureKindOf(name);
    const engine::Color3B fill = engine::placeholderFill(kind), frame = engine::placeholderFrame(kind);
    Pixels px{w, h, std::vector<unsigned char>(static_cast<size_t>(w) * static_cast<size_t>(h) * 4)};
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const bool edge =
                x < kFrameWidth || y < kFrameWidth || x >= w - kFrameWidth || y >= h - kFrameWidth;
            px.set(x, y, edge ? frame : fill);
        }
    }
    writeName(px, font, shortName(name), frame);
    std::string png;
    stbi_write_png_to_func(appendBytes, &png, w, h, 4, px.rgba.data(), w * 4);
    return png;
}

std::string placeholderSound(double seconds) {
    std::ostringstream text;
    text << "placeholder sound, " << seconds << " s (length from " << kManifest << ")\n";
    return text.str();
}

}  // namespace

int main(int argc, char** argv) {
    const bool withFont = argc == 5 && std::string(argv[3]) == "--font";
    if ((argc != 3 && !withFont) || std::string(argv[1]) != "--package") {
        std::fprintf(stderr, "usage: varn-placeholders --package <dir> [--font <ttf file>]\n");
        return 2;
    }
    const fs::path package = argv[2];
    NameFont font;
    if (withFont && readFile(argv[4], font.bytes)) {
        const auto* data = reinterpret_cast<const unsigned char*>(font.bytes.data());
        const int offset = stbtt_GetFontOffsetForIndex(data, 0);
        font.ok = offset >= 0 && stbtt_InitFont(&font.info, data, offset);
    }
    if (withFont && !font.ok)
        std::fprintf(stderr, "varn-placeholders: %s is no font; pictures carry no name\n", argv[4]);
    std::string text;
    if (!readFile(package / kManifest, text)) {
        std::fprintf(stderr, "varn-placeholders: %s not found in %s\n", kManifest, package.c_str());
        return 1;
    }
    rapidjson::Document doc;
    if (auto parsed = engine::parseJson(text, doc); !parsed || !doc.IsObject()) {
        std::fprintf(stderr, "varn-placeholders: %s is not a JSON object (%s)\n", kManifest,
                     parsed.error.c_str());
        return 1;
    }
    int failures = 0;
    auto fail = [&failures](const char* what, const std::string& name) {
        std::fprintf(stderr, "varn-placeholders: %s \"%s\"\n", what, name.c_str());
        ++failures;
    };
    std::string written;
    if (auto images = doc.FindMember("images"); images != doc.MemberEnd() && images->value.IsObject()) {
        for (const auto& entry : images->value.GetObject()) {
            std::string name = entry.name.GetString();
            const auto& v = entry.value;
            if (!isSafeRelative(name)) {
                fail("refusing the path", name);
            } else if (!v.IsArray() || v.Size() != 2 || !v[0].IsNumber() || !v[1].IsNumber()) {
                fail("no [width, height] for", name);
            } else if (!writeIfChanged(package / name,
                                       placeholderPng(name, v[0].GetDouble(), v[1].GetDouble(), font))) {
                fail("cannot write", name);
            } else {
                written += name + "\n";
            }
        }
    }
    if (auto sounds = doc.FindMember("sounds"); sounds != doc.MemberEnd() && sounds->value.IsObject()) {
        for (const auto& entry : sounds->value.GetObject()) {
            std::string name = entry.name.GetString();
            if (!isSafeRelative(name)) {
                fail("refusing the path", name);
            } else if (!entry.value.IsNumber()) {
                fail("no length for", name);
            } else if (!writeIfChanged(package / name, placeholderSound(entry.value.GetDouble()))) {
                fail("cannot write", name);
            }
        }
    }
    if (!writeIfChanged(package / kPlaceholderList, written)) fail("cannot write", kPlaceholderList);
    return failures == 0 ? 0 : 1;
}
