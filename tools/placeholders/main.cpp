// varn-placeholders: writes a small placeholder file for every picture and sound the media manifest
// lists, into the built app package, so that "the file exists" holds for them without committing
// art. Pictures are PNGs of one colour, shrunk so that the longer side is at most kMaxSide pixels
// (the manifest, not the picture, gives the size the engine uses); sounds are a line of text.
// Files already holding the same bytes are left alone. A path that would leave the package (absolute
// or with "..") is refused.
//
// Usage: varn-placeholders --package <dir>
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

#include "engine/platform/JsonText.h"

namespace fs = std::filesystem;

namespace {

constexpr int kMaxSide = 64;
constexpr const char* kManifest = "media.json";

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

// A picture of one colour chosen from the name, so that neighbouring placeholders differ.
std::string placeholderPng(const std::string& name, double width, double height) {
    double longer = std::max({width, height, 1.0});
    double shrink = std::min(1.0, kMaxSide / longer);
    int w = std::clamp(static_cast<int>(std::lround(width * shrink)), 1, kMaxSide);
    int h = std::clamp(static_cast<int>(std::lround(height * shrink)), 1, kMaxSide);
    size_t hash = std::hash<std::string>{}(name);
    const unsigned char rgba[4] = {static_cast<unsigned char>(hash), static_cast<unsigned char>(hash >> 8),
                                   static_cast<unsigned char>(hash >> 16), 255};
    std::vector<unsigned char> pixels(static_cast<size_t>(w) * static_cast<size_t>(h) * 4);
    for (size_t i = 0; i < pixels.size(); ++i) pixels[i] = rgba[i % 4];
    std::string png;
    stbi_write_png_to_func(appendBytes, &png, w, h, 4, pixels.data(), w * 4);
    return png;
}

std::string placeholderSound(double seconds) {
    std::ostringstream text;
    text << "placeholder sound, " << seconds << " s (length from " << kManifest << ")\n";
    return text.str();
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3 || std::string(argv[1]) != "--package") {
        std::fprintf(stderr, "usage: varn-placeholders --package <dir>\n");
        return 2;
    }
    const fs::path package = argv[2];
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
    if (auto images = doc.FindMember("images"); images != doc.MemberEnd() && images->value.IsObject()) {
        for (const auto& entry : images->value.GetObject()) {
            std::string name = entry.name.GetString();
            const auto& v = entry.value;
            if (!isSafeRelative(name)) {
                fail("refusing the path", name);
            } else if (!v.IsArray() || v.Size() != 2 || !v[0].IsNumber() || !v[1].IsNumber()) {
                fail("no [width, height] for", name);
            } else if (!writeIfChanged(package / name,
                                       placeholderPng(name, v[0].GetDouble(), v[1].GetDouble()))) {
                fail("cannot write", name);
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
    return failures == 0 ? 0 : 1;
}
