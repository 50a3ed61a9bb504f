// The numbers by which every layer names a sound effect or a music track; VarnSoundTable turns them
// into files. The card record names its shield sound too, so the names live at the lowest layer that
// uses one.
#pragma once

namespace VarnSound {

// Effects, in table order.
enum Effect : int {
    kCardTake = 0,
    kCardPut,
    kCardZoom,
    kCardDeath,
    kCardBurn,
    kCardAttack1,
    kCardAttack2,
    kCardHeal,
    kCardHealImpact,
    kCardDamage1,
    kCardDamage2,
    kActionShield,
    kActionStun,
    kKeyPress,
    kKeyRelease,
    kButton,
    kTip,
    kElementMove,
    kElementDrop,
    kNextCard,
    kLowTime,
    kTacticsPhase,
    kActionPhase,
    kElectric,
    kElectricLoop,
    kEmote1,
    kEmote2,
    kEffectCount
};

// Music tracks, numbered from one.
enum Music : int {
    kBattle1 = 1,
    kBattle2,
    kBattle3,
    kBattle4,
    kBattle5,
    kLose,
    kMenu,
    kWin,
    kJingle,  // the studio jingle at start-up, which never loops
    kMusicEnd
};
constexpr int kBattleMusicCount = kBattle5 - kBattle1 + 1;

}  // namespace VarnSound
