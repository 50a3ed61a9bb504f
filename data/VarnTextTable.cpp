/*
 * Fills a key/text map from one member of a JSON file and answers lookups from it, with a fixed
 * text for unknown keys. Loading checks the file, the JSON and the member in turn, and each failed
 * check logs and returns early. The two language helpers use no table state and can be called
 * before any load.
 */
#include "data/VarnTextTable.h"

#include <rapidjson/document.h>

#include "engine/platform/Device.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/JsonText.h"
#include "engine/platform/Log.h"

namespace {

constexpr const char* kStringsMember = "strings";

struct LanguageName {
    int code;
    const char* name;
};

constexpr LanguageName kLanguageNames[] = {
    {static_cast<int>(engine::LanguageType::ENGLISH), "EN"},
    {static_cast<int>(engine::LanguageType::CHINESE), "ZH"},
    {static_cast<int>(engine::LanguageType::FRENCH), "FR"},
    {static_cast<int>(engine::LanguageType::ITALIAN), "IT"},
    {static_cast<int>(engine::LanguageType::GERMAN), "GE"},
    {static_cast<int>(engine::LanguageType::SPANISH), "SP"},
    {static_cast<int>(engine::LanguageType::RUSSIAN), "RU"},
    {static_cast<int>(engine::LanguageType::KOREAN), "KO"},
    {static_cast<int>(engine::LanguageType::JAPANESE), "JP"},
    {static_cast<int>(engine::LanguageType::HUNGARIAN), "HU"},
    {static_cast<int>(engine::LanguageType::PORTUGUESE), "PT"},
    {static_cast<int>(engine::LanguageType::ARABIC), "AR"},
};

}  // namespace

void VarnTextTable::loadFile(const std::string& path) {
    // Cleared before the first check, so each early return leaves an empty table rather than the
    // texts of the previous file.
    m_strings.clear();
    auto text = engine::FileUtils::getInstance()->readFile(path);
    if (!text) {
        engine::log("text file %s not found", path.c_str());
        return;
    }
    rapidjson::Document doc;
    // A text is shown as its bytes are, even where they are not UTF-8.
    if (!engine::parseJson(*text, doc, engine::JsonEncoding::kBytesAsGiven) || !doc.IsObject()) {
        engine::log("text file %s is not a JSON object", path.c_str());
        return;
    }
    auto strings = doc.FindMember(kStringsMember);
    // The end test comes first because the end iterator must not be dereferenced.
    if (strings == doc.MemberEnd() || !strings->value.IsObject()) {
        engine::log("text file %s has no object \"%s\"", path.c_str(), kStringsMember);
        return;
    }
    for (const auto& member : strings->value.GetObject()) {
        if (!member.value.IsString()) continue;
        // emplace() leaves an existing key alone, which is what makes the first occurrence count.
        // The explicit lengths keep a text whole even when it contains a zero character.
        m_strings.emplace(std::string(member.name.GetString(), member.name.GetStringLength()),
                          std::string(member.value.GetString(), member.value.GetStringLength()));
    }
}

std::string VarnTextTable::getString(const std::string& key) const {
    auto it = m_strings.find(key);
    // A key stored with an empty text returns that empty text, not the fallback.
    if (it != m_strings.end()) return it->second;
    engine::log("String not found for key: %s", key.c_str());
    return kNotFound;
}

const char* VarnTextTable::languageSuffix(int languageCode) {
    // Coarser than languageName(): French is named "FR" there but reads the "en" file here.
    return languageCode == static_cast<int>(engine::LanguageType::RUSSIAN) ? "ru" : "en";
}

const char* VarnTextTable::languageName(int languageCode) {
    for (const auto& entry : kLanguageNames) {
        if (entry.code == languageCode) return entry.name;
    }
    return "EN";
}
