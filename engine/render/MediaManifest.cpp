/*
 * Answers size and length queries from two maps that the constructor fills through load(). Lookups
 * never change the maps. A file that can't be read leaves both empty, so every lookup then gives
 * nullopt.
 */
#include "engine/render/MediaManifest.h"

#include <memory>

#include "engine/platform/Log.h"
#include "engine/render/JsonFile.h"

namespace engine {
namespace {

constexpr const char* kWhat = "MediaManifest";

}  // namespace

MediaManifest* MediaManifest::getInstance() { return SharedInstance<MediaManifest>::get(); }

void MediaManifest::destroyInstance() { SharedInstance<MediaManifest>::destroy(); }

MediaManifest::MediaManifest() { load(); }

void MediaManifest::load() {
    rapidjson::Document doc;
    if (!media::readJsonFile(kFileName, kWhat, doc)) return;
    const std::string file = kFileName;
    media::JsonReader reader{file, kWhat};
    auto images = doc.FindMember("images");
    // A section that is missing or not an object is passed over without a report, unlike a faulty
    // entry inside it.
    if (images != doc.MemberEnd() && images->value.IsObject()) {
        for (const auto& entry : images->value.GetObject()) {
            float w = 0, h = 0;
            const auto& v = entry.value;
            // The order matters: v[0] and v[1] may be touched only once v is known to be an array
            // of two. [64, 32] becomes Size(64, 32), while [64] or [64, "32"] is reported and
            // skipped, and the entries after it are still read.
            if (!v.IsArray() || v.Size() != 2 || !v[0].IsNumber() || !v[1].IsNumber()) {
                reader.badField(entry.name.GetString(), "a [width, height] pair");
                continue;
            }
            w = static_cast<float>(v[0].GetDouble());
            h = static_cast<float>(v[1].GetDouble());
            // If a name occurs twice, the later entry wins.
            images_[entry.name.GetString()] = Size(w, h);
        }
    }
    auto sounds = doc.FindMember("sounds");
    if (sounds != doc.MemberEnd() && sounds->value.IsObject()) {
        for (const auto& entry : sounds->value.GetObject()) {
            // IsNumber() has to be tested before GetDouble(), which requires a number. A length of
            // 0 is accepted.
            if (!entry.value.IsNumber() || entry.value.GetDouble() < 0) {
                reader.badField(entry.name.GetString(), "a length in seconds");
                continue;
            }
            sounds_[entry.name.GetString()] = static_cast<float>(entry.value.GetDouble());
        }
    }
}

std::optional<Size> MediaManifest::imageSize(const std::string& path) {
    auto it = images_.find(path);
    if (it == images_.end()) {
        log("%s: no size for image \"%s\"", kWhat, path.c_str());
        return std::nullopt;
    }
    return it->second;
}

std::optional<Size> MediaManifest::findImageSize(const std::string& path) {
    auto it = images_.find(path);
    if (it == images_.end()) return std::nullopt;
    return it->second;
}

std::optional<float> MediaManifest::soundDuration(const std::string& path) {
    auto it = sounds_.find(path);
    if (it == sounds_.end()) {
        log("%s: no length for sound \"%s\"", kWhat, path.c_str());
        return std::nullopt;
    }
    return it->second;
}

}  // namespace engine
