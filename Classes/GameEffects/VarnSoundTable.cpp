/*
 * Builds file paths from two constant tables by position: a row's place is its number, for music
 * counted from kBattle1. effectPath and musicPath check the range and join stem and extension, and
 * both preload lists are made through them. Moving a row changes which sound a number plays.
 */
#include "Classes/GameEffects/VarnSoundTable.h"

#include <array>
#include <iterator>

namespace {

constexpr const char* kCompressed = ".mp3";

// The extension sits in the row because effects differ in it: number 0 gives
// sounds/card/card_take.mp3, number 13 sounds/event/eventpress.wav.
struct SoundFile {
    const char* stem;
    const char* extension;
};

// Indexed by effect number.
constexpr std::array<SoundFile, VarnSound::kEffectCount> kEffects = {{
    {"sounds/card/card_take", kCompressed},
    {"sounds/card/card_put", kCompressed},
    {"sounds/card/card_zoom", kCompressed},
    {"sounds/card/card_death", kCompressed},
    {"sounds/card/card_burn", kCompressed},
    {"sounds/card/card_attack_1", kCompressed},
    {"sounds/card/card_attack_2", kCompressed},
    {"sounds/card/card_heal", kCompressed},
    {"sounds/card/card_healimpact", kCompressed},
    {"sounds/card/card_damage_1", kCompressed},
    {"sounds/card/card_damage_2", kCompressed},
    {"sounds/action/action_shield", kCompressed},
    {"sounds/action/action_stun", kCompressed},
    {"sounds/event/eventpress", ".wav"},
    {"sounds/event/eventunpress", ".wav"},
    {"sounds/ui/ui_button", kCompressed},
    {"sounds/ui/ui_tip", kCompressed},
    {"sounds/ui/ui_elementmove", kCompressed},
    {"sounds/ui/ui_elementdrop", kCompressed},
    {"sounds/ui/ui_nextcard", kCompressed},
    {"sounds/ui/ui_lowtime", kCompressed},
    {"sounds/ui/ui_tacticsphase", kCompressed},
    {"sounds/ui/ui_actionphase", kCompressed},
    {"sounds/ui/ui_electric", kCompressed},
    {"sounds/ui/ui_electric2", kCompressed},
    {"sounds/emote/emote1", kCompressed},
    {"sounds/emote/emote2", kCompressed},
}};

// Indexed by music number minus the first.
constexpr std::array<const char*, VarnSound::kMusicEnd - VarnSound::kBattle1> kMusic = {
    "music/Varn_battle_1", "music/Varn_battle_2", "music/Varn_battle_3",
    "music/Varn_battle_4", "music/Varn_battle_5", "music/Varn_lose",
    "music/Varn_menu",     "music/Varn_win",      "music/orvanhale",
};

using namespace VarnSound;
// An effect left out of this list still plays through effectPath, just without being loaded ahead.
constexpr Effect kEffectPreloadOrder[] = {
    kCardAttack1,  kCardAttack2, kCardBurn,    kCardDamage1,  kCardDamage2,  kCardDeath,
    kCardHeal,     kCardPut,     kCardTake,    kCardZoom,     kActionShield, kActionStun,
    kActionPhase,  kButton,      kElementDrop, kElementMove,  kLowTime,      kNextCard,
    kTacticsPhase, kTip,         kElectric,    kElectricLoop, kEmote1,       kEmote2};

}  // namespace

std::string VarnSoundTable::effectPath(int id) {
    if (id < 0 || id >= VarnSound::kEffectCount) return {};
    // The range check must come first, as the cast would turn a negative id into a huge index.
    // Each number below kEffectCount also needs its row, since a missing one would leave null
    // pointers to build the string from.
    const SoundFile& file = kEffects[static_cast<size_t>(id)];
    return std::string(file.stem) + file.extension;
}

std::string VarnSoundTable::musicPath(int id) {
    if (id < VarnSound::kBattle1 || id >= VarnSound::kMusicEnd) return {};
    // kBattle1 itself lands on index 0, music/Varn_battle_1.mp3, and kBattle1 + 5 on
    // music/Varn_lose.mp3.
    return std::string(kMusic[static_cast<size_t>(id - VarnSound::kBattle1)]) + kCompressed;
}

std::vector<std::string> VarnSoundTable::effectPreloadList() {
    std::vector<std::string> list;
    list.reserve(std::size(kEffectPreloadOrder));
    for (Effect id : kEffectPreloadOrder) list.push_back(effectPath(id));
    return list;
}

std::vector<std::string> VarnSoundTable::musicPreloadList() {
    std::vector<std::string> list;
    // Runs over the whole number range, so a new track is preloaded without being listed; a new
    // effect has to be added to kEffectPreloadOrder.
    for (int id = VarnSound::kBattle1; id < VarnSound::kMusicEnd; ++id) list.push_back(musicPath(id));
    return list;
}
