// Filling a card record from its card file: a JSON array of objects whose members name fields.
#include <rapidjson/document.h>

#include <string_view>
#include <unordered_map>
#include <vector>

#include "data/VarnCardDataKeys.h"
#include "data/VarnCardDataNumber.h"
#include "data/VarnCryptoPath.h"
#include "data/VarnLocalized.h"
#include "data/VarnWorkingCrypto.h"
#include "engine/platform/JsonText.h"

namespace {

constexpr const char* kBadFormatFile = "bad format file";

// Finds a key by its JSON name. The map is built once, on the first call, and holds views of the
// names and pointers into the key table rather than copies, so the table must stay in place. If
// two rows share a name, emplace keeps the first.
const std::unordered_map<std::string_view, const VarnCardKey*>& keyIndex() {
    static const std::unordered_map<std::string_view, const VarnCardKey*> index = [] {
        std::unordered_map<std::string_view, const VarnCardKey*> map;
        for (const VarnCardKey& key : VarnCardData::_keyTable()) map.emplace(key.name, &key);
        return map;
    }();
    return index;
}

// Fills the card-file pattern in use: with the enciphered one, "c12" gives
// "cryptodatacard/c12.cvarn". The name is pasted in as text, so a percent sign in it has no
// special meaning.
std::string cardFilePath(const std::string& name) {
    std::string path = VarnCryptoPath::sharedCryptoPath()->getCryptoPath(kCryptoPathCardFile);
    const size_t slot = path.find("%s");
    if (slot != std::string::npos) path.replace(slot, 2, name);
    return path;
}

}  // namespace

// Storing the name also reads the card's file at once. Fields that no member of the file sets keep
// the values they had.
void VarnCardData::setName(const std::string& name) {
    Name_ = name;
    engine::RefPtr<VarnWorkingCrypto> reader(VarnWorkingCrypto::create());
    unsigned long size = 0;
    const std::string contents = reader->getFileData(cardFilePath(name), &size);
    _loadCardDataFromJson(contents.data(), contents.size());
}

void VarnCardData::_loadCardDataFromJson(const char* text, size_t length) {
    rapidjson::Document document;
    if (text == nullptr || length == 0 || !engine::parseJson({text, length}, document)) {
        ErrorKey_ = kBadFormatFile;
        return;
    }
    // Valid JSON of another shape changes no field and leaves ErrorKey_ as it was.
    if (!document.IsArray()) return;

    const auto& index = keyIndex();
    const VarnCardKey* const firstKey = _keyTable().data();
    // Per object: each member's key (null when it names no field), and the last place of every key.
    std::vector<const VarnCardKey*> keys;
    // Not reset between objects: the second pass reads a place only for a key that the first pass
    // has just written for the same object.
    std::vector<rapidjson::SizeType> lastPlace(_keyTable().size());
    for (const auto& element : document.GetArray()) {
        if (!element.IsObject()) continue;
        keys.clear();
        // For members A, B, A the first pass leaves last places 2 for A and 1 for B. The second
        // pass then skips place 0 and applies B, then the later A.
        for (const auto& member : element.GetObject()) {
            const auto found =
                index.find(std::string_view(member.name.GetString(), member.name.GetStringLength()));
            // Unknown names get a null entry too, so that keys stays in step with the object's
            // members.
            keys.push_back(found == index.end() ? nullptr : found->second);
            if (keys.back())
                lastPlace[static_cast<size_t>(keys.back() - firstKey)] =
                    static_cast<rapidjson::SizeType>(keys.size() - 1);
        }
        rapidjson::SizeType place = 0;
        for (const auto& member : element.GetObject()) {
            // Counted before any continue, or a skipped member would shift the places of those
            // after it.
            const rapidjson::SizeType here = place++;
            const VarnCardKey* found = keys[here];
            // A key given twice counts once, with its later value, at its later place.
            if (!found || lastPlace[static_cast<size_t>(found - firstKey)] != here) continue;
            const VarnCardKey& key = *found;
            const rapidjson::Value& value = member.value;

            int hookValue = 0;
            switch (key.kind) {
                case VarnCardKeyKind::Integer: {
                    // This continue goes to the next member, so a value of the wrong type touches
                    // neither field nor hook. An earlier duplicate with a good number is not used
                    // in its place.
                    if (!value.IsNumber()) continue;
                    hookValue = varnTruncateToInt(value.GetDouble());
                    for (int VarnCardData::*copy : key.ints) {
                        if (copy) this->*copy = hookValue;
                    }
                    break;
                }
                case VarnCardKeyKind::Flag: {
                    if (!value.IsNumber()) continue;
                    // The flags test the untruncated number: 0.5 makes them true, while the hook
                    // receives 0.
                    const double number = value.GetDouble();
                    hookValue = varnTruncateToInt(number);
                    for (bool VarnCardData::*copy : key.flags) {
                        if (copy) this->*copy = number != 0.0;
                    }
                    break;
                }
                case VarnCardKeyKind::Text:
                    if (!value.IsString()) continue;
                    this->*key.text = std::string(value.GetString(), value.GetStringLength());
                    break;
                case VarnCardKeyKind::LocalizedText:
                    if (!value.IsString()) continue;
                    this->*key.text =
                        VarnLocalized::getString(std::string(value.GetString(), value.GetStringLength()));
                    break;
            }

            // Reached only with an accepted value, after the fields are set. For the text kinds
            // hookValue is still 0.
            switch (key.hook) {
                case VarnCardKeyHook::None:
                    break;
                case VarnCardKeyHook::AuraPresent:
                    setAuraPresent(hookValue);
                    break;
                case VarnCardKeyHook::GainPresent:
                    setGainPresent(hookValue);
                    break;
                case VarnCardKeyHook::InspirePresent:
                    setInspirePresent(hookValue);
                    break;
                case VarnCardKeyHook::ClearMultiAttackChange:
                    TypeMultiAttackChange_ = 0;
                    break;
            }
        }
    }
}
