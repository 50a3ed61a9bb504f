/*
 * Holds sprite frames by name, filled from JSON sheets or one at a time, and remembers which
 * sheets were read. Frames of all sheets share one set of names, so a later frame replaces an
 * earlier one of the same name.
 */
#include "engine/render/SpriteFrameCache.h"

#include <memory>

#include "engine/platform/Log.h"
#include "engine/render/JsonFile.h"

namespace engine {
namespace {

constexpr const char* kWhat = "SpriteFrameCache";

}  // namespace

SpriteFrameCache* SpriteFrameCache::getInstance() { return SharedInstance<SpriteFrameCache>::get(); }

void SpriteFrameCache::destroyInstance() { SharedInstance<SpriteFrameCache>::destroy(); }

bool SpriteFrameCache::addSpriteFramesWithFile(const std::string& sheetFile) {
    if (isSheetLoaded(sheetFile)) return true;
    rapidjson::Document doc;
    if (!media::readJsonFile(sheetFile, kWhat, doc)) return false;
    media::JsonReader reader{sheetFile, kWhat};
    const std::string texture = reader.string(doc, "texture");
    auto frames = doc.FindMember("frames");
    if (frames == doc.MemberEnd() || !frames->value.IsObject()) {
        reader.badField("frames", "an object of frames");
        return false;
    }
    bool ok = true;
    for (const auto& entry : frames->value.GetObject()) {
        const auto& v = entry.value;
        // [width, height] or [x, y, width, height] in the sheet's picture.
        bool numbers = v.IsArray() && (v.Size() == 2 || v.Size() == 4);
        // Starting from the array test keeps v.Size() from being called on a value that is not an
        // array.
        for (rapidjson::SizeType i = 0; numbers && i < v.Size(); ++i) numbers = v[i].IsNumber();
        if (!numbers) {
            reader.badField(entry.name.GetString(),
                            "a frame size [width, height] or rectangle [x, y, width, height]");
            // The faulty frame is left out and the result becomes false, but the remaining frames
            // are still added.
            ok = false;
            continue;
        }
        auto at = [&v](rapidjson::SizeType i) { return static_cast<float>(v[i].GetDouble()); };
        // [32, 48] becomes a rectangle at (0, 0); [10, 20, 32, 48] has the same size at (10, 20).
        Rect rect = v.Size() == 2 ? Rect(0, 0, at(0), at(1)) : Rect(at(0), at(1), at(2), at(3));
        std::string name = entry.name.GetString();
        addSpriteFrame(SpriteFrame::create(name, texture, rect), name);
    }
    // Recorded even if some frames were faulty, so a second call returns true without reading. A
    // sheet that failed earlier, above, is tried again.
    sheets_.insert(sheetFile);
    return ok;
}

void SpriteFrameCache::addSpriteFrame(SpriteFrame* frame, const std::string& name) {
    if (frame) frames_[name] = frame;
}

SpriteFrame* SpriteFrameCache::findSpriteFrame(const std::string& name) const {
    auto it = frames_.find(name);
    return it == frames_.end() ? nullptr : it->second.get();
}

SpriteFrame* SpriteFrameCache::getSpriteFrameByName(const std::string& name) const {
    SpriteFrame* frame = findSpriteFrame(name);
    if (!frame) log("%s: sprite frame \"%s\" not found", kWhat, name.c_str());
    return frame;
}

void SpriteFrameCache::removeSpriteFrames() {
    frames_.clear();
    // Cleared along with the frames; otherwise a sheet would count as loaded while its frames are
    // gone.
    sheets_.clear();
}

}  // namespace engine
