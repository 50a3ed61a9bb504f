// The card file's 372 keys. The plain fields come from VarnCardDataFields.h; the rows below them are
// the keys that set several copies or have odd accessors.
#include "data/VarnCardDataKeys.h"

namespace {

using C = VarnCardData;
using Kind = VarnCardKeyKind;
using Hook = VarnCardKeyHook;

// The current field must come first, because copy reads the source through ints[0] and writes that
// value to each pointer that is set. A field without a start or standard copy leaves those
// pointers null, and copy skips them. The name is kept as a bare pointer, so it must outlive the
// row; the table passes string literals.
VarnCardKey integer(const char* name, int C::*current, int C::*start = nullptr, int C::*standard = nullptr,
                    Hook hook = Hook::None) {
    VarnCardKey key;
    key.name = name;
    key.kind = Kind::Integer;
    key.hook = hook;
    key.ints = {current, start, standard};
    return key;
}

// Without an aura-aware reading, copy takes flags[0] as it is stored. That parameter comes last,
// so rows that need it must spell out Hook::None before it.
VarnCardKey flag(const char* name, bool C::*current, bool C::*start = nullptr, Hook hook = Hook::None,
                 bool (C::*auraAware)() const = nullptr) {
    VarnCardKey key;
    key.name = name;
    key.kind = Kind::Flag;
    key.hook = hook;
    key.flags = {current, start};
    key.auraAware = auraAware;
    return key;
}

// The field must not be null, because copy uses the pointer without a check. Both text kinds are
// copied in the same way; the kind only marks the row for code that tells them apart.
VarnCardKey text(const char* name, std::string C::*field, Kind kind = Kind::Text) {
    VarnCardKey key;
    key.name = name;
    key.kind = kind;
    key.text = field;
    return key;
}

}  // namespace

// The table is built on the first call and shared by later ones; C++ makes the initialization of a
// local static happen once even if threads race for it. Building it inside a member function lets
// the rows name private fields of the record.
const std::vector<VarnCardKey>& VarnCardData::_keyTable() {
    static const std::vector<VarnCardKey> table = [] {
        // The field list expands here into one row per plain field, ahead of the rows written by
        // hand. The kind picks the helper macro, and the name gives both the key and the field: an
        // IntAura entry called X becomes the key "X", the field X_ and the hook AuraPresent. A new
        // kind in the list needs its own helper macro here, or the code does not compile. The
        // value argument is not used in this expansion.
        std::vector<VarnCardKey> rows = {
#define VARN_CARD_KEY_Int(name) integer(#name, &C::name##_)
#define VARN_CARD_KEY_IntSet(name) integer(#name, &C::name##_)
#define VARN_CARD_KEY_IntAura(name) integer(#name, &C::name##_, nullptr, nullptr, Hook::AuraPresent)
#define VARN_CARD_KEY_IntGain(name) integer(#name, &C::name##_, nullptr, nullptr, Hook::GainPresent)
#define VARN_CARD_KEY_IntInspire(name) integer(#name, &C::name##_, nullptr, nullptr, Hook::InspirePresent)
#define VARN_CARD_KEY_Flag(name) flag(#name, &C::name##_)
#define VARN_CARD_KEY_FlagSet(name) flag(#name, &C::name##_)
#define VARN_CARD_KEY_FlagAura(name) flag(#name, &C::name##_, nullptr, Hook::AuraPresent)
#define VARN_CARD_KEY_FlagGain(name) flag(#name, &C::name##_, nullptr, Hook::GainPresent)
#define VARN_CARD_KEY(kind, name, value) VARN_CARD_KEY_##kind(name),
            VARN_CARD_PLAIN_FIELDS(VARN_CARD_KEY)
#undef VARN_CARD_KEY
#undef VARN_CARD_KEY_FlagGain
#undef VARN_CARD_KEY_FlagAura
#undef VARN_CARD_KEY_FlagSet
#undef VARN_CARD_KEY_Flag
#undef VARN_CARD_KEY_IntInspire
#undef VARN_CARD_KEY_IntGain
#undef VARN_CARD_KEY_IntAura
#undef VARN_CARD_KEY_IntSet
#undef VARN_CARD_KEY_Int

                integer("Initiative", &C::Initiative_, &C::InitiativeStart_, &C::InitiativeStandart_),
            integer("VictoryPoints", &C::VictoryPoints_),
            integer("Attack", &C::Attack_, &C::AttackStart_, &C::AttackStandart_),
            integer("Health", &C::Health_, &C::HealthStart_, &C::HealthStandart_),
            integer("Rarity", &C::Rarity_),
            flag("Worthless", &C::Worthless_),
            text("CardName", &C::CardName_, Kind::LocalizedText),
            text("CardText", &C::CardText_, Kind::LocalizedText),
            text("Fraction", &C::Fraction_),
            flag("TypeFlying", &C::TypeFlying_, &C::TypeFlyingStart_, Hook::None, &C::isTypeFlying),
            flag("TypeStealth", &C::TypeStealth_, &C::TypeStealthStart_, Hook::None, &C::isTypeStealth),
            flag("TypeInvincible", &C::TypeInvincible_, &C::TypeInvincibleStart_, Hook::None,
                 &C::isTypeInvincible),
            flag("TypeBloodthirst", &C::TypeBloodthirst_, &C::TypeBloodthirstStart_, Hook::None,
                 &C::isTypeBloodthirst),
            flag("TypeCounterAttack", &C::TypeCounterAttack_, &C::TypeCounterAttackStart_, Hook::None,
                 &C::isTypeCounterAttack),
            integer("TypeMultiAttack", &C::TypeMultiAttack_, &C::TypeMultiAttackStart_, nullptr,
                    Hook::ClearMultiAttackChange),
            integer("TypeRegeneration", &C::TypeRegeneration_, &C::TypeRegenerationStart_),
            integer("TypeSplashDamage", &C::TypeSplashDamage_, &C::TypeSplashDamageStart_),
            integer("TypeDeathStrike", &C::TypeDeathStrike_, &C::TypeDeathStrikeStart_),
            integer("TypeExplosive", &C::TypeExplosive_, &C::TypeExplosiveStart_),
            flag("TypeAttackNullDamage", &C::TypeAttackNullDamage_),
            text("TypeTransformCard", &C::TypeTransformCard_),
            flag("TargetFlying", &C::TargetFlying_, &C::TargetFlyingStart_, Hook::None, &C::isTargetFlying),
            text("TargetName", &C::TargetName_),
            text("ChangeDeathCardER", &C::ChangeDeathCardER_),
            text("AuraCardName", &C::AuraCardName_),
            text("GainCardName", &C::GainCardName_),
        };
        // The local vector is not const, so it can be moved into the table without copying the
        // rows.
        return rows;
    }();
    // The reference stays valid until static objects are destroyed at exit, and the rows are
    // const, so callers can walk them without taking a copy.
    return table;
}
