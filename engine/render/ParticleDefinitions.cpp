/*
 * Turns a particle file into a ParticleDefinition and remembers the result by full path. read()
 * looks there first, then parses the file field by field. The remembered copy contains the
 * infiniteDuration of the call that read it, so callers need to pass the same value each time.
 */
#include "engine/render/ParticleDefinitions.h"

#include <unordered_map>

#include "engine/platform/FileUtils.h"
#include "engine/render/JsonFile.h"

namespace engine {
namespace {

constexpr const char* kWhat = "ParticleSystem";

// By full path, so that another package's file of the same name is read anew.
std::unordered_map<std::string, ParticleDefinition>& remembered() {
    static std::unordered_map<std::string, ParticleDefinition> definitions;
    return definitions;
}

// A missing key quietly gives the default colour; a malformed one gives the same default but is
// reported.
Color4F readColor(const rapidjson::Value& doc, const char* key, const media::JsonReader& reader) {
    auto it = doc.FindMember(key);
    if (it == doc.MemberEnd()) return {};
    const auto& v = it->value;
    if (!v.IsArray() || v.Size() != 4 || !v[0].IsNumber() || !v[1].IsNumber() || !v[2].IsNumber() ||
        !v[3].IsNumber()) {
        reader.badField(key, "a colour [r, g, b, a]");
        return {};
    }
    auto c = [&v](rapidjson::SizeType i) { return static_cast<float>(v[i].GetDouble()); };
    return {c(0), c(1), c(2), c(3)};
}

}  // namespace

bool ParticleDefinitions::read(const std::string& file, float infiniteDuration, ParticleDefinition& out) {
    const std::string full = FileUtils::getInstance()->fullPathForFilename(file);
    auto& definitions = remembered();
    // An empty full path is neither matched here nor stored below, as different files could share
    // it.
    if (auto it = definitions.find(full); !full.empty() && it != definitions.end()) {
        out = it->second;
        return true;
    }
    rapidjson::Document doc;
    // On failure out is left untouched. Faults in single fields don't end the read: it still
    // returns true.
    if (!media::readJsonFile(file, kWhat, doc)) return false;
    media::JsonReader reader{file, kWhat};
    out.texture = reader.string(doc, "texture");
    out.duration = reader.number(doc, "duration", infiniteDuration);
    // Any negative length, -1 or -3 alike, becomes the one value that callers compare with
    // exactly.
    if (out.duration < 0) out.duration = infiniteDuration;
    out.life = reader.number(doc, "life");
    if (out.life < 0) out.life = 0;
    out.lifeVar = reader.number(doc, "lifeVar");
    out.startSize = reader.number(doc, "startSize");
    out.endSize = reader.number(doc, "endSize");
    out.totalParticles = reader.integer(doc, "maxParticles");
    out.startColor = readColor(doc, "startColor", reader);
    out.endColor = readColor(doc, "endColor", reader);
    if (!reader.faulty && !full.empty()) definitions.emplace(full, out);
    return true;
}

void ParticleDefinitions::purge() { remembered().clear(); }

}  // namespace engine
