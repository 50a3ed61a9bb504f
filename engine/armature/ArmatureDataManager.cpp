/*
 * Reads armature descriptions from JSON and keeps them by name, each marked with the file it came
 * from so that a file can be removed as a whole. A file is read, parsed, and then taken apart from
 * armatures down to movements and events. A faulty entry is reported through the reader and
 * usually dropped alone, so its good neighbours still load. Lookups hand out pointers into the
 * stored descriptions.
 */
#include "engine/armature/ArmatureDataManager.h"

#include <algorithm>
#include <memory>

#include "engine/platform/FileUtils.h"
#include "engine/platform/Log.h"
#include "engine/render/JsonFile.h"

namespace engine {
namespace {

constexpr const char* kWhat = "ArmatureDataManager";

// False makes the caller drop this movement only. A faulty event is skipped by itself, but an
// events field that is not a list rejects the whole movement.
bool readMovement(const rapidjson::Value& v, const media::JsonReader& reader, MovementData& out) {
    if (!v.IsObject()) {
        reader.badField("animations", "a list of objects");
        return false;
    }
    out.name = reader.string(v, "name");
    out.duration = reader.integer(v, "duration");
    out.loop = reader.boolean(v, "loop");
    if (out.name.empty() || out.duration <= 0) {
        reader.badField("animations", "animations with a name and a positive duration in frames");
        return false;
    }
    auto events = v.FindMember("events");
    if (events != v.MemberEnd()) {
        if (!events->value.IsArray()) {
            reader.badField("events", "a list");
            return false;
        }
        for (const auto& e : events->value.GetArray()) {
            if (!e.IsObject()) {
                reader.badField("events", "a list of objects");
                continue;
            }
            FrameEventData event{reader.integer(e, "frame"), reader.string(e, "bone"),
                                 reader.string(e, "name")};
            // Frames count from 0, so a duration of 30 accepts 0 to 29; playback never reaches a
            // frame past the last one.
            if (event.frame < 0 || event.frame >= out.duration || event.name.empty()) {
                reader.badField("events", "events with a name and a frame inside the animation");
                continue;
            }
            out.events.push_back(std::move(event));
        }
        // Playback sends events in the order stored, so they must be sorted by frame; the stable
        // sort keeps events on the same frame in the file's order.
        std::stable_sort(out.events.begin(), out.events.end(),
                         [](const auto& a, const auto& b) { return a.frame < b.frame; });
    }
    return true;
}

bool readArmature(const rapidjson::Value& v, const media::JsonReader& reader, ArmatureData& out) {
    if (!v.IsObject()) {
        reader.badField("armatures", "a list of objects");
        return false;
    }
    out.name = reader.string(v, "name");
    if (out.name.empty()) {
        reader.badField("name", "a non-empty string");
        return false;
    }
    out.frameRate = reader.number(v, "frameRate", ArmatureData::kDefaultFrameRate);
    if (out.frameRate <= 0) {
        reader.badField("frameRate", "a positive number");
        // Playback divides by the rate, so a zero or negative one is replaced by the default
        // instead of being kept.
        out.frameRate = ArmatureData::kDefaultFrameRate;
    }
    auto bones = v.FindMember("bones");
    // Bones are optional: a missing list leaves the armature without any, and entries that are not
    // strings are passed over.
    if (bones != v.MemberEnd() && bones->value.IsArray()) {
        for (const auto& b : bones->value.GetArray()) {
            if (b.IsString()) out.bones.emplace_back(b.GetString());
        }
    }
    auto movements = v.FindMember("animations");
    if (movements == v.MemberEnd() || !movements->value.IsArray()) {
        reader.badField("animations", "a list");
        return false;
    }
    for (const auto& m : movements->value.GetArray()) {
        MovementData movement;
        // A rejected movement leaves no gap, so the ones after it move up by one index, which
        // matters to callers that play by index.
        if (readMovement(m, reader, movement)) out.movements.push_back(std::move(movement));
    }
    return true;
}

}  // namespace

ArmatureDataManager* ArmatureDataManager::getInstance() { return SharedInstance<ArmatureDataManager>::get(); }

void ArmatureDataManager::destroyInstance() { SharedInstance<ArmatureDataManager>::destroy(); }

bool ArmatureDataManager::addArmatureFileInfo(const std::string& file) {
    // A file already registered is not read again, so calling this repeatedly is cheap and keeps
    // the descriptions as they are.
    if (isFileRegistered(file)) return true;
    auto text = FileUtils::getInstance()->readFile(file);
    if (!text) {
        log("%s: file \"%s\" not found", kWhat, file.c_str());
        return false;
    }
    return addArmatureFileInfoFromText(*text, file);
}

bool ArmatureDataManager::addArmatureFileInfoFromText(const std::string& text, const std::string& file) {
    rapidjson::Document doc;
    if (!media::parseJsonText(text, file, kWhat, doc)) return false;
    media::JsonReader reader{file, kWhat};
    auto list = doc.FindMember("armatures");
    if (list == doc.MemberEnd() || !list->value.IsArray()) {
        reader.badField("armatures", "a list");
        return false;
    }
    bool ok = true;
    for (const auto& a : list->value.GetArray()) {
        ArmatureData data;
        data.file = file;
        if (!readArmature(a, reader, data)) {
            // The loop goes on after a bad armature: the good ones are still registered, and the
            // false result tells that at least one was dropped.
            ok = false;
            continue;
        }
        std::string name = data.name;
        // A later armature of the same name replaces the earlier one together with its file mark.
        // If files A and B both define it and B is added last, removing A leaves it in place and
        // removing B takes it away.
        armatures_[name] = std::move(data);
    }
    files_.insert(file);
    return ok;
}

void ArmatureDataManager::removeArmatureFileInfo(const std::string& file) {
    std::erase_if(armatures_, [&file](const auto& a) { return a.second.file == file; });
    files_.erase(file);
}

const ArmatureData* ArmatureDataManager::getArmatureData(const std::string& name) const {
    auto it = armatures_.find(name);
    // The pointer leads into the manager's own storage, so a caller that needs the data after the
    // file is removed must copy it, as Armature::init does.
    return it == armatures_.end() ? nullptr : &it->second;
}

}  // namespace engine
