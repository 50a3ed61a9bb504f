/*
 * Holds one JSON object in memory and answers typed lookups by dotted path, with the caller's
 * fallback when a step is missing or the value has another type. loadFile passes the text to
 * loadText, which replaces the document only once the new one has parsed to an object, so a failed
 * load keeps the earlier values. Setters write into the same tree, and getPath resolves relative
 * values against the directory given at load.
 */
#include "engine/platform/Config.h"

#include <rapidjson/document.h>

#include <cstdlib>
#include <filesystem>
#include <vector>

#include "engine/platform/FileUtils.h"
#include "engine/platform/JsonText.h"
#include "engine/platform/Log.h"

namespace engine {

struct Config::Document {
    rapidjson::Document json;
    // A default rapidjson value is null; starting as an object lets lookups in an empty
    // configuration simply find nothing.
    Document() { json.SetObject(); }
};

namespace {

// "a.b" gives "a" and "b". An empty path gives one empty part, and a trailing dot adds one, so a
// key that contains a dot cannot be reached.
std::vector<std::string> splitPath(std::string_view path) {
    std::vector<std::string> parts;
    size_t start = 0;
    while (start <= path.size()) {
        size_t dot = path.find('.', start);
        if (dot == std::string_view::npos) dot = path.size();
        parts.emplace_back(path.substr(start, dot - start));
        start = dot + 1;
    }
    return parts;
}

// Only objects are walked, not arrays. A member whose value is null counts as found, so has() is
// true for it.
const rapidjson::Value* find(const rapidjson::Value& root, std::string_view path) {
    const rapidjson::Value* node = &root;
    for (const auto& part : splitPath(path)) {
        if (!node->IsObject()) return nullptr;
        auto it = node->FindMember(part.c_str());
        if (it == node->MemberEnd()) return nullptr;
        node = &it->value;
    }
    return node;
}

rapidjson::Value& findOrCreate(rapidjson::Document& doc, std::string_view path) {
    rapidjson::Value* node = &doc;
    auto& alloc = doc.GetAllocator();
    for (const auto& part : splitPath(path)) {
        // A plain value in the way is replaced: setting "a.b" while "a" is 5 discards the 5.
        if (!node->IsObject()) node->SetObject();
        auto it = node->FindMember(part.c_str());
        if (it == node->MemberEnd()) {
            node->AddMember(rapidjson::Value(part.c_str(), alloc), rapidjson::Value(), alloc);
            // Searched again because adding a member may move the storage and leave the old
            // iterator stale. The new null becomes an object in the next round or takes the
            // setter's value.
            it = node->FindMember(part.c_str());
        }
        node = &it->value;
    }
    return *node;
}

}  // namespace

Config::Config() : doc_(std::make_unique<Document>()) {}
Config::~Config() = default;

Config& Config::shared() {
    static Config instance;
    return instance;
}

std::string Config::pathFromEnvironment(const std::string& defaultPath) {
    const char* env = std::getenv("VARN_CONFIG");
    // A variable that is set but empty counts as unset.
    return (env && *env) ? std::string(env) : defaultPath;
}

bool Config::loadFile(const std::string& path) {
    auto text = FileUtils::getInstance()->readFile(std::filesystem::absolute(path).string());
    if (!text) {
        log("config: cannot read %s", path.c_str());
        return false;
    }
    // Made absolute, so that later lookups do not depend on the working directory.
    std::string dir = std::filesystem::absolute(path).parent_path().string();
    if (!loadText(*text, dir)) {
        log("config: %s is not a valid configuration file", path.c_str());
        return false;
    }
    return true;
}

bool Config::loadText(std::string_view json, const std::string& directory) {
    auto fresh = std::make_unique<Document>();
    if (auto parsed = parseJson(json, fresh->json); !parsed) {
        log("config: %s", parsed.error.c_str());
        return false;
    }
    if (!fresh->json.IsObject()) {
        log("config: the top level must be an object");
        return false;
    }
    doc_ = std::move(fresh);
    directory_ = directory;
    return true;
}

bool Config::has(std::string_view path) const { return find(doc_->json, path) != nullptr; }

std::string Config::getString(std::string_view path, const std::string& fallback) const {
    const auto* v = find(doc_->json, path);
    // The length is passed so that a string with a null character inside is kept whole.
    return (v && v->IsString()) ? std::string(v->GetString(), v->GetStringLength()) : fallback;
}

int Config::getInt(std::string_view path, int fallback) const {
    const auto* v = find(doc_->json, path);
    // 3.0 or a number beyond int's range gives the fallback, whereas getDouble accepts integers as
    // well.
    return (v && v->IsInt()) ? v->GetInt() : fallback;
}

double Config::getDouble(std::string_view path, double fallback) const {
    const auto* v = find(doc_->json, path);
    return (v && v->IsNumber()) ? v->GetDouble() : fallback;
}

bool Config::getBool(std::string_view path, bool fallback) const {
    const auto* v = find(doc_->json, path);
    return (v && v->IsBool()) ? v->GetBool() : fallback;
}

void Config::setString(std::string_view path, const std::string& value) {
    findOrCreate(doc_->json, path)
        .SetString(value.c_str(), static_cast<rapidjson::SizeType>(value.size()), doc_->json.GetAllocator());
}

void Config::setInt(std::string_view path, int value) { findOrCreate(doc_->json, path).SetInt(value); }

std::string Config::getPath(std::string_view path) const {
    std::string value = getString(path);
    if (value.empty()) return {};
    std::filesystem::path p(value);
    // With directory /app/conf, "../data/x" becomes /app/data/x. The normalising works on the text
    // alone, so the target need not exist. With no directory a relative value stays relative.
    if (p.is_relative() && !directory_.empty()) p = std::filesystem::path(directory_) / p;
    return p.lexically_normal().string();
}

void Config::reset() {
    doc_ = std::make_unique<Document>();
    directory_.clear();
}

}  // namespace engine
