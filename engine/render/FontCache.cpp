/*
 * Loads font files on first request and answers later requests from two maps keyed by file name.
 * Bitmap fonts are parsed once into advances that the cache owns and lends out as raw pointers.
 * For TrueType fonts only the bytes are kept, and metrics are made from them on each call, since
 * they depend on the size.
 */
#include "engine/render/FontCache.h"

#include "engine/platform/FileUtils.h"
#include "engine/platform/Log.h"
#include "engine/render/JsonFile.h"
#include "engine/render/TrueTypeMetrics.h"
#include "engine/render/Utf8.h"

namespace engine {
namespace {

constexpr const char* kWhat = "FontCache";

}  // namespace

float BitmapFontMetrics::advance(char32_t cp) const {
    auto it = advances_.find(cp);
    return it == advances_.end() ? defaultAdvance_ : it->second;
}

FontCache* FontCache::getInstance() { return SharedInstance<FontCache>::get(); }

void FontCache::destroyInstance() { SharedInstance<FontCache>::destroy(); }

const BitmapFontMetrics* FontCache::bitmapFont(const std::string& fntFile) {
    auto found = bitmapFonts_.find(fntFile);
    // The stored pointer may be null, which means an earlier load failed; the file is not tried
    // again.
    if (found != bitmapFonts_.end()) return found->second.get();
    rapidjson::Document doc;
    std::unique_ptr<BitmapFontMetrics> font;
    if (media::readJsonFile(fntFile, kWhat, doc)) {
        media::JsonReader reader{fntFile, kWhat};
        font = std::make_unique<BitmapFontMetrics>();
        font->lineHeight_ = reader.number(doc, "lineHeight");
        font->defaultAdvance_ = reader.number(doc, "advance");
        auto glyphs = doc.FindMember("glyphs");
        if (glyphs != doc.MemberEnd() && glyphs->value.IsObject()) {
            for (const auto& g : glyphs->value.GetObject()) {
                auto cps = decodeUtf8(std::string_view(g.name.GetString(), g.name.GetStringLength()));
                if (cps.size() != 1 || !g.value.IsNumber()) {
                    // A bad glyph entry costs just that glyph, which then gets the default
                    // advance; the font stays usable.
                    reader.badField(g.name.GetString(), "one character with a numeric advance");
                    continue;
                }
                font->advances_[cps[0]] = static_cast<float>(g.value.GetDouble());
            }
        }
        // An absent lineHeight reads as 0 and lands here too, so a font without one is rejected as
        // a whole.
        if (font->lineHeight_ <= 0) {
            reader.badField("lineHeight", "a positive number");
            font.reset();
        }
    }
    auto* result = font.get();
    bitmapFonts_[fntFile] = std::move(font);  // a failed font is remembered so it is logged once
    return result;
}

std::shared_ptr<const FontMetrics> FontCache::trueTypeFont(const std::string& ttfFile, float size) {
    auto found = ttfData_.find(ttfFile);
    if (found == ttfData_.end()) {
        auto bytes = FileUtils::getInstance()->readFile(ttfFile);
        if (!bytes) log("%s: font \"%s\" not found", kWhat, ttfFile.c_str());
        // A missing file is stored as empty bytes, so the message is logged once and later calls
        // go straight on to the metrics.
        found = ttfData_.emplace(ttfFile, std::make_shared<const std::string>(bytes.value_or(std::string())))
                    .first;
    }
    if (auto metrics = makeTrueTypeMetrics(found->second, size)) return metrics;
    return std::make_shared<FixedFontMetrics>(size);
}

}  // namespace engine
