/*
 * Turns a mission's JSON rules and the deck files they name into values and lists, then judges the
 * destroy and save goals against the cards in play. Numbers in the rules go to fields, while a
 * text is either stored or taken as a deck file whose lines are appended to the lists. The goal
 * checks see the lent card array only through the registered reader, so setArrayCards() and
 * setCardReader() must come first for cards in play to count. isDeckDestroy() shortens its list
 * for good, whereas isDeckSave() counts afresh on each call.
 */
#include "data/VarnCampaignSetting.h"

#include <rapidjson/document.h>

#include <algorithm>
#include <string_view>

#include "data/VarnCardDataNumber.h"
#include "data/VarnCryptoPath.h"
#include "data/VarnGameSetting.h"
#include "data/VarnLineList.h"
#include "data/VarnWorkingCrypto.h"
#include "engine/base/Array.h"
#include "engine/nodes/Node.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/JsonText.h"
#include "engine/platform/Log.h"

namespace {

constexpr const char* kPlainDeckExtension = "cvarn";
constexpr size_t kCryptoLetterFromEnd = 5;  // the "c" of ".cvarn"

// Being a function-local static, the reader exists from its first use, so it can be registered at
// any point of start-up. All mission records share it.
VarnCampaignSetting::CardReader& cardReader() {
    static VarnCampaignSetting::CardReader reader;
    return reader;
}

// Fills the pattern's placeholders in order: "%s" takes the next text, "%d" the number. The values
// never pass through a format string, so a "%" inside a name stays a plain character.
std::string fillPattern(const std::string& pattern, const std::vector<std::string>& texts, int number = 0) {
    // With the text "tutorilal/" and the number 2, "%ssetting%d.json" becomes
    // "tutorilal/setting2.json". A "%s" beyond the last text yields nothing, each "%d" yields the
    // same number, and a "%" before another character is copied.
    std::string out;
    size_t nextText = 0;
    for (size_t i = 0; i < pattern.size(); ++i) {
        if (pattern[i] == '%' && i + 1 < pattern.size() && (pattern[i + 1] == 's' || pattern[i + 1] == 'd')) {
            if (pattern[i + 1] == 's') {
                if (nextText < texts.size()) out += texts[nextText++];
            } else {
                out += std::to_string(number);
            }
            ++i;
        } else {
            out += pattern[i];
        }
    }
    return out;
}

// A snapshot with its own copy of the name, so the goal checks need not go back to the card's
// record.
struct CardState {
    std::string name;
    int health = 0;
    bool opponent = false;
};

// The cards of the battle's array that the registered reader knows, as this record needs them.
std::vector<CardState> cardStates(const engine::Array* cards) {
    std::vector<CardState> states;
    // Without an array or a reader the result is empty: isDeckDestroy() then strikes nothing, and
    // isDeckSave() has only the passed names to search.
    if (!cards || !cardReader()) return states;
    for (engine::Ref* object : cards->data()) {
        const VarnCampaignSetting::CardInPlay card = cardReader()(object);
        if (!card.record) continue;
        states.push_back({card.record->getName(), card.record->getHealth(), card.opponent});
    }
    return states;
}

// Removes the first entry equal to name; true when there was one.
bool removeFirst(std::vector<std::string>& list, const std::string& name) {
    // Only one entry goes, so a name listed twice needs two matches. Both goal checks count
    // duplicates this way.
    const auto found = std::find(list.begin(), list.end(), name);
    if (found == list.end()) return false;
    list.erase(found);
    return true;
}

void append(std::vector<std::string>& to, const std::vector<std::string>& from) {
    to.insert(to.end(), from.begin(), from.end());
}

}  // namespace

void VarnCampaignSetting::setCardReader(CardReader reader) { cardReader() = std::move(reader); }

VarnCampaignSetting::VarnCampaignSetting() { engine::log("VarnCampaignSetting()"); }

VarnCampaignSetting::~VarnCampaignSetting() { engine::log("~VarnCampaignSetting()"); }

void VarnCampaignSetting::loadMissionInfo(const char* path, VarnGameSetting* setting) {
    _loadMissionSettingFromFile(path ? path : "", setting);
}

void VarnCampaignSetting::_loadMissionSettingFromFile(const std::string& path, VarnGameSetting* setting) {
    const int difficulty = setting ? setting->getDifficultTag() : 0;
    std::string text;
    std::string file;
    // rfind with position 0 can match only at the start, which makes this a prefix test without
    // searching the rest of the path.
    if (path.rfind(kTutorialDir, 0) == 0) {
        file = fillPattern("%ssetting%d.json", {path}, difficulty);
        text = engine::FileUtils::getInstance()->readFile(file).value_or("");
    } else {
        file = fillPattern(VarnCryptoPath::sharedCryptoPath()->getCryptoPath(kCryptoPathMissionSetting),
                           {path}, difficulty);
        engine::RefPtr<VarnWorkingCrypto> reader(VarnWorkingCrypto::create());
        text = reader->getFileData(file);
    }

    rapidjson::Document document;
    // On failure the fields keep what they held; in a fresh record that is 10 command points for
    // the player, 0 for the opponent and no round limits.
    if (text.empty() || !engine::parseJson(text, document)) {
        engine::log("VarnCampaignSetting: cannot read mission rules %s", file.c_str());
        return;
    }
    // Members are applied in file order, and the deck lists grow by appending, so the order of the
    // keys decides the order of the cards. Members that are neither number nor text, booleans
    // included, are passed over: LosePriority must be written as a number.
    auto applyObject = [this, &path, setting](const rapidjson::Value& object) {
        if (!object.IsObject()) return;
        for (const auto& member : object.GetObject()) {
            const std::string key(member.name.GetString(), member.name.GetStringLength());
            if (member.value.IsNumber()) {
                _applyNumber(key, member.value.GetDouble(), setting);
            } else if (member.value.IsString()) {
                _applyText(path, key, std::string(member.value.GetString(), member.value.GetStringLength()));
            }
        }
    };
    // The rules objects may be the elements of an array or the values of an outer object; the
    // names in that outer object are ignored.
    if (document.IsArray()) {
        for (const auto& element : document.GetArray()) applyObject(element);
    } else if (document.IsObject()) {
        for (const auto& member : document.GetObject()) applyObject(member.value);
    }
}

void VarnCampaignSetting::_applyNumber(const std::string& key, double value, VarnGameSetting* setting) {
    // Pairs each key with a pointer to its field, so a further plain number needs only a new row
    // here.
    static const std::pair<const char*, int VarnCampaignSetting::*> kNumbers[] = {
        {"PlayerCP", &VarnCampaignSetting::m_playerCP}, {"EnemyCP", &VarnCampaignSetting::m_enemyCP},
        {"PlayerVP", &VarnCampaignSetting::m_playerVP}, {"EnemyVP", &VarnCampaignSetting::m_enemyVP},
        {"WinRound", &VarnCampaignSetting::m_winRound}, {"LoseRound", &VarnCampaignSetting::m_loseRound},
    };
    for (const auto& [name, field] : kNumbers) {
        if (key == name) {
            this->*field = varnTruncateToInt(value);
            return;
        }
    }
    if (key == "LosePriority") {
        m_losePriority = value != 0.0;
    } else if (key == "BackgroundTag") {
        if (setting) setting->setBackgroundTag(varnTruncateToInt(value));
    }
}

void VarnCampaignSetting::_applyText(const std::string& missionPath, const std::string& key,
                                     const std::string& value) {
    // These texts replace the stored value, unlike the deck keys below, which add to lists.
    static const std::pair<const char*, std::string VarnCampaignSetting::*> kTexts[] = {
        {"EnemyCardBack", &VarnCampaignSetting::m_enemyCardBack},
        {"PlayerFractionFilter", &VarnCampaignSetting::m_playerFractionFilter},
        {"EnemyFractionFilter", &VarnCampaignSetting::m_enemyFractionFilter},
    };
    for (const auto& [name, field] : kTexts) {
        if (key == name) {
            this->*field = value;
            return;
        }
    }

    // Every other text key names a deck file of the mission.
    struct DeckKey {
        const char* name;
        void (*apply)(VarnCampaignSetting&, const std::vector<std::string>&);
    };
    using S = VarnCampaignSetting;
    // The "OnTable" keys put their cards into the start lists, the plain destroy and save keys
    // into the decks. Either way the cards also join the goal list, so the goal checks need not
    // know where a card began.
    static const DeckKey kDeckKeys[] = {
        {"DeckDestroy",
         [](S& s, const std::vector<std::string>& ids) {
             s.m_destroyGoal = true;
             append(s.m_destroyList, ids);
             append(s.m_enemyDeck, s.m_destroyList);
         }},
        {"DeckSave",
         [](S& s, const std::vector<std::string>& ids) {
             append(s.m_saveList, ids);
             append(s.m_playerDeck, s.m_saveList);
         }},
        {"PlayerDeckStart", [](S& s, const std::vector<std::string>& ids) { append(s.m_playerStart, ids); }},
        {"EnemyDeckStart", [](S& s, const std::vector<std::string>& ids) { append(s.m_enemyStart, ids); }},
        {"DeckDestroyOnTable",
         [](S& s, const std::vector<std::string>& ids) {
             s.m_destroyGoal = true;
             append(s.m_enemyStart, ids);
             append(s.m_destroyList, ids);
         }},
        {"DeckSaveOnTable",
         [](S& s, const std::vector<std::string>& ids) {
             append(s.m_playerStart, ids);
             append(s.m_saveList, ids);
         }},
        {"PlayerDeck", [](S& s, const std::vector<std::string>& ids) { append(s.m_playerDeck, ids); }},
        {"EnemyDeck", [](S& s, const std::vector<std::string>& ids) { append(s.m_enemyDeck, ids); }},
    };
    for (const DeckKey& deckKey : kDeckKeys) {
        // The file is read only once a key has matched, so an unknown text key is ignored without
        // touching any file.
        if (key != deckKey.name) continue;
        const std::string pattern = VarnCryptoPath::sharedCryptoPath()->getCryptoPath(kCryptoPathMissionDeck);
        std::vector<std::string> ids;
        _loadDeckFromFile(ids, fillPattern(pattern, {missionPath, value}));
        deckKey.apply(*this, ids);
        return;
    }
}

void VarnCampaignSetting::_loadDeckFromFile(std::vector<std::string>& list, const std::string& path) const {
    std::string text;
    // Here the tutorial directory may stand anywhere in the path, because the deck pattern has
    // already been filled around it.
    if (path.find(kTutorialDir) != std::string::npos) {
        std::string plain = path;
        if (plain.find(kPlainDeckExtension) != std::string::npos && plain.size() >= kCryptoLetterFromEnd) {
            // Drops the "c" of the extension, which is the fifth letter from the end: "a.cvarn"
            // has 7 characters, index 2 goes and "a.varn" is left.
            plain.erase(plain.size() - kCryptoLetterFromEnd, 1);
        }
        text = engine::FileUtils::getInstance()->readFile(plain).value_or("");
    } else {
        engine::RefPtr<VarnWorkingCrypto> reader(VarnWorkingCrypto::create());
        text = reader->getFileData(path);
    }
    if (text.empty()) engine::log("VarnCampaignSetting: cannot read deck %s", path.c_str());
    append(list, VarnLineList::split(text));
}

void VarnCampaignSetting::addPlayerDeckStart(std::vector<std::string>& deck) const {
    // With start cards A, B and a deck holding C, the result is B, A, C. The caller's deck is
    // changed, the record's lists are not.
    for (const std::string& id : m_playerStart) deck.insert(deck.begin(), id);
}

void VarnCampaignSetting::addEnemyDeckStart(std::vector<std::string>& deck) const {
    for (const std::string& id : m_enemyStart) deck.insert(deck.begin(), id);
}

bool VarnCampaignSetting::isDeckDestroy() {
    // An empty list also describes a mission without this goal, so the flag must be asked first;
    // otherwise such a mission would count as won at once.
    if (!m_destroyGoal) return false;
    for (const CardState& card : cardStates(m_arrayCards)) {
        // The list itself shrinks, so progress outlasts the dead card's stay in the array. With A
        // and B listed, a dead A leaves B and the answer is false; a dead B in a later call
        // empties the list.
        if (card.health == 0 && card.opponent) removeFirst(m_destroyList, card.name);
    }
    return m_destroyList.empty();
}

bool VarnCampaignSetting::isDeckSave(const std::vector<std::string>& names, int start) const {
    // With nothing to save the goal holds, even without an array or a reader.
    if (m_saveList.empty()) return true;
    std::vector<std::string> working;
    for (const CardState& card : cardStates(m_arrayCards)) {
        if (card.health != 0 && !card.opponent) working.push_back(card.name);
    }
    // A negative start counts as 0, and a start at or past the end adds no names, which keeps the
    // iterator range below valid.
    const size_t first = static_cast<size_t>(std::max(start, 0));
    if (first < names.size())
        working.insert(working.end(), names.begin() + static_cast<long>(first), names.end());
    size_t found = 0;
    for (const std::string& id : m_saveList) {
        // Each match uses up its card, so copies count separately: if A is to be saved twice and
        // only one A is left, found is 1 against 2 and the answer is false.
        if (removeFirst(working, id)) ++found;
    }
    return found == m_saveList.size();
}

bool VarnCampaignSetting::isCardInListForSaveDestroy(bool save, const char* id) const {
    return save ? _isCardInListForSave(id) : _isCardInListForDestroy(id);
}

bool VarnCampaignSetting::_isCardInListForSave(const char* id) const {
    // The null test must come first, since comparing a std::string with a null pointer is
    // undefined.
    return id && std::find(m_saveList.begin(), m_saveList.end(), id) != m_saveList.end();
}

// Looks in the list that isDeckDestroy() shortens, so a card whose entries are all struck off is
// no longer reported.
bool VarnCampaignSetting::_isCardInListForDestroy(const char* id) const {
    return id && std::find(m_destroyList.begin(), m_destroyList.end(), id) != m_destroyList.end();
}
