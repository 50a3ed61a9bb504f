/*
 * Parses a JSON array of objects and passes each numeric member to a callback, which decides what
 * keys it knows and where the values go.
 */
#include "Classes/BattleCore/BattleWeightFile.h"

#include <optional>

#include "engine/platform/FileUtils.h"
#include "engine/platform/JsonText.h"
#include "engine/platform/Log.h"

namespace varn_intellect {

bool readSettingFile(const std::string& path, const char* owner, const char* consequence,
                     const std::function<void(std::string_view key, double value)>& take) {
    const std::optional<std::string> text = engine::FileUtils::getInstance()->readFile(path);
    if (!text) {
        engine::log("%s: no weight file %s, %s", owner, path.c_str(), consequence);
        return false;
    }
    rapidjson::Document doc;
    if (!engine::parseJson(*text, doc, engine::JsonEncoding::kBytesAsGiven) || !doc.IsArray()) {
        engine::log("%s: %s is not a JSON array, %s", owner, path.c_str(), consequence);
        return false;
    }
    for (const auto& element : doc.GetArray()) {
        // Elements that are not objects and members that are not numbers are skipped without a log
        // line, so a return of true means the array was read, not that take was called.
        if (!element.IsObject()) continue;
        // The key handed over is a view into doc, which is destroyed on return, so take must copy
        // a key it wants to keep.
        for (const auto& member : element.GetObject())
            if (member.value.IsNumber())
                take(std::string_view(member.name.GetString(), member.name.GetStringLength()),
                     member.value.GetDouble());
    }
    return true;
}

}  // namespace varn_intellect
