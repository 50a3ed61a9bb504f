/*
 * Carries the game mode and battle set-up between scenes and fills the developer switches from a
 * JSON file. The constructor reads the file, and each number under a known name goes through
 * _applySwitch to the setter listed in kSwitches, so a switch from the file has the same side
 * effects as a direct call. Some setters reach further than their own field: bot states change the
 * game type, and the protection switch changes the shared path table. deleteOfScene clears the
 * scenes' pointers to the record before deleting it.
 */
#include "data/VarnGameSetting.h"

#include <rapidjson/document.h>

#include <cmath>
#include <iterator>
#include <limits>
#include <vector>

#include "data/VarnCryptoPath.h"
#include "engine/director/TransitionScene.h"
#include "engine/nodes/Node.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/JsonText.h"
#include "engine/platform/Log.h"
#include "engine/platform/WallClock.h"

namespace {

enum class SwitchKind { BotState, Flag };

// Only the setter that matches kind is filled in and the other is null, so kind must be checked
// before calling.
struct SwitchEntry {
    const char* name;
    SwitchKind kind;
    void (VarnGameSetting::*setBotState)(int);
    void (VarnGameSetting::*setFlag)(bool);
};

const SwitchEntry kSwitches[] = {
    {"MultiplayerBot", SwitchKind::BotState, &VarnGameSetting::setMultiplayerBotState, nullptr},
    {"TestFunctions", SwitchKind::Flag, nullptr, &VarnGameSetting::setAccessTestFunctions},
    {"DisableProtection", SwitchKind::Flag, nullptr, &VarnGameSetting::setDisableProtection},
    {"FullMenu", SwitchKind::Flag, nullptr, &VarnGameSetting::setFullMenu},
    {"CreateCryptoFiles", SwitchKind::Flag, nullptr, &VarnGameSetting::setCreateCryptoFiles},
};

// Tells whether truncation gives a value that an int can hold. The bounds are open and one beyond
// the int range: 2147483647.9 passes and truncates to 2147483647, while 2147483648.0 is refused,
// as are NaN and infinity.
bool fitsInt(double value) {
    return std::isfinite(value) && value > static_cast<double>(std::numeric_limits<int>::min()) - 1.0 &&
           value < static_cast<double>(std::numeric_limits<int>::max()) + 1.0;
}

bool isSwitchName(const std::string& name) {
    for (const auto& entry : kSwitches) {
        if (name == entry.name) return true;
    }
    return false;
}

}  // namespace

VarnGameSetting::VarnGameSetting() {
    engine::log("VarnGameSetting()");
    _loadDataFromFile(kSettingFile);
    // The data-file table follows the file on every start-up, also when the file says nothing.
    setDisableProtection(m_disableProtection);
}

VarnGameSetting::~VarnGameSetting() { engine::log("~VarnGameSetting()"); }

VarnGameSetting* VarnGameSetting::ofScene(const engine::Node* scene) {
    return scene ? static_cast<VarnGameSetting*>(scene->getUserData()) : nullptr;
}

void VarnGameSetting::deleteOfScene(engine::Node* scene) {
    if (!scene) return;
    std::vector<engine::Node*> holders = {scene};
    // The cast gives null for an ordinary scene, leaving the scene itself as the only holder.
    if (auto* fade = dynamic_cast<engine::TransitionScene*>(scene)) {
        holders.push_back(fade->getInScene());
        holders.push_back(fade->getOutScene());
    }
    VarnGameSetting* setting = nullptr;
    for (engine::Node* holder : holders) {
        if (!holder || !holder->getUserData()) continue;
        setting = ofScene(holder);
        // Every holder is cleared before the delete, so that no scene keeps a pointer to the dead
        // record. The holders are taken to share one record, which is why a single delete is
        // enough.
        holder->setUserData(nullptr);
    }
    delete setting;
}

const VarnGameSetting::GameTypeTraits& VarnGameSetting::traitsOf(int type) {
    // One row per game type, in type order: online, draft, bot, timed, keeps background, may concede.
    static constexpr GameTypeTraits kTraits[] = {
        {false, false, false, false, false, true},   // duel
        {true, false, false, true, true, true},      // online
        {false, false, false, true, false, true},    // unused
        {false, false, false, false, false, true},   // menu
        {false, false, false, false, false, false},  // demo
        {false, false, false, false, false, false},  // tutorial
        {false, false, false, false, false, true},   // shop
        {false, false, false, false, false, true},   // boosters
        {false, false, false, false, true, true},    // campaign
        {false, false, false, false, false, true},   // codes
        {true, false, true, true, true, true},       // online against the computer
        {true, true, false, true, true, true},       // draft
        {true, true, true, true, true, true},        // draft against the computer
    };
    // The type number is the row index, so 11 reads the draft row. A new last type fails to
    // compile until it has its row.
    static_assert(std::size(kTraits) == kGameTypeDraftBot + 1);
    static constexpr GameTypeTraits kOther = {false, false, false, false, false, true};
    if (type < 0 || type >= static_cast<int>(std::size(kTraits))) return kOther;
    return kTraits[type];
}

// Overwrites whatever setPlayerBot stored, so a caller who wants another value must set it after
// the type.
void VarnGameSetting::setGameType(int type) {
    m_gameType = type;
    m_playerBot = type == kGameTypeDemo || type == kGameTypeTutorial;
}

void VarnGameSetting::setDisableProtection(bool on) {
    m_disableProtection = on;
    VarnCryptoPath::sharedCryptoPath()->setDesableCrypto(on);
}

void VarnGameSetting::setMultiplayerBotState(int state) {
    m_multiplayerBotState = state;
    // State 0 leaves the game type alone. The type is written directly, not through setGameType,
    // so m_playerBot keeps its value.
    if (state != 0) m_gameType = kGameTypeOnlineBot;
}

void VarnGameSetting::setDraftplayerBotState(int state) {
    m_draftplayerBotState = state;
    if (state != 0) m_gameType = kGameTypeDraftBot;
}

// The stored reward is hidden in other modes, not erased; it shows again once the type is
// campaign.
std::string VarnGameSetting::getMissionReward() const {
    return m_gameType == kGameTypeCampaign ? m_missionReward : std::string();
}

void VarnGameSetting::setTimeEnterBackground() { m_timeEnterBackground = engine::WallClock::now(); }

void VarnGameSetting::setTimeEnterForeground() {
    const time_t now = engine::WallClock::now();
    // Zero means no stamp was taken. Using the present time makes the difference 0, so nothing is
    // added.
    if (m_timeEnterBackground == 0) m_timeEnterBackground = now;
    // A clock set back while in the background must not take time away.
    const double seconds = std::difftime(now, m_timeEnterBackground);
    // With 30 seconds counted, a stamp of 1000 and a clock of 1090, the total becomes 120. A clock
    // of 900 gives -100 and is ignored. A sum too large for an int leaves the total unchanged.
    if (seconds > 0 && fitsInt(seconds + m_timeBackground)) m_timeBackground += static_cast<int>(seconds);
}

// The second test keeps a demo locked even after setPlayerBot(false); a tutorial is locked through
// m_playerBot alone.
bool VarnGameSetting::isButtonTouchEnable() const { return !m_playerBot && m_gameType != kGameTypeDemo; }

// Returns false only for a bot state that does not fit an int, which the caller counts as
// misplaced. Names outside the table return true and change nothing.
bool VarnGameSetting::_applySwitch(const std::string& name, double value) {
    for (const auto& entry : kSwitches) {
        if (name != entry.name) continue;
        if (entry.kind == SwitchKind::BotState) {
            if (!fitsInt(value)) return false;
            (this->*entry.setBotState)(static_cast<int>(value));
        } else {
            (this->*entry.setFlag)(value != 0);
        }
        return true;
    }
    return true;  // other names are not switches and are meant to be ignored
}

// A missing or unusable file is logged and leaves the switches at their defaults. Entries are
// applied in file order, so for a repeated switch the later number wins.
void VarnGameSetting::_loadDataFromFile(const std::string& name) {
    auto text = engine::FileUtils::getInstance()->readFile(name);
    if (!text) {
        engine::log("%s not found: developer switches stay off", name.c_str());
        return;
    }
    rapidjson::Document doc;
    if (!engine::parseJson(*text, doc) || !(doc.IsArray() || doc.IsObject())) {
        engine::log("%s is not an array or object of settings: developer switches stay off", name.c_str());
        return;
    }
    // Switches live in the objects inside the top level; anything else there is misplaced.
    int misplaced = 0;
    auto applyObject = [&](const rapidjson::Value& element) {
        if (!element.IsObject()) {
            ++misplaced;
            return;
        }
        for (const auto& member : element.GetObject()) {
            const std::string key(member.name.GetString(), member.name.GetStringLength());
            // Only numbers set switches: 1 turns a flag on, while a JSON true counts as misplaced.
            // Text under an unknown name passes silently, so it can serve as a note; text under a
            // switch name is counted.
            if (member.value.IsNumber()) {
                if (!_applySwitch(key, member.value.GetDouble())) ++misplaced;
            } else if (!member.value.IsString() || isSwitchName(key)) {
                ++misplaced;
            }
        }
    };
    if (doc.IsArray()) {
        for (const auto& element : doc.GetArray()) applyObject(element);
    } else {
        // In a top-level object the outer names are ignored: {"dev": {"FullMenu": 1}} works like
        // [{"FullMenu": 1}], whereas {"FullMenu": 1} alone is counted as misplaced.
        for (const auto& member : doc.GetObject()) applyObject(member.value);
    }
    if (misplaced > 0)
        engine::log("%s: %d entries of the wrong shape or type ignored", name.c_str(), misplaced);
}
