// Copies of a card record: a card in play takes a copy of its catalogue record, so that play never
// changes the catalogue; renewal copies again but keeps what auras did.
#include "data/VarnCardDataKeys.h"

// Start and standard copies take the source's current value, not its own start values. Fields that
// have no key and no line here keep what they held.
VarnCardData* VarnCardData::copy(const VarnCardData* source) {
    // A null source leaves the record as it is. Copying onto itself must stop here too, or the
    // start copies would be overwritten with current values.
    if (source == nullptr || source == this) return this;
    Name_ = source->Name_;
    ErrorKey_ = source->ErrorKey_;  // not a key of the card file, but a copy of a bad record stays bad
    for (const VarnCardKey& key : _keyTable()) {
        switch (key.kind) {
            case VarnCardKeyKind::Integer:
                for (int VarnCardData::*copy : key.ints) {
                    if (copy) this->*copy = source->*key.ints[0];
                }
                // The start count was just replaced, so an old recorded change no longer belongs
                // to it: a leftover -3 would make the next reset add 3.
                if (key.hook == VarnCardKeyHook::ClearMultiAttackChange) TypeMultiAttackChange_ = 0;
                break;
            case VarnCardKeyKind::Flag: {
                // Read from the source once, so both copies get the same value.
                const bool value = key.auraAware ? (source->*key.auraAware)() : source->*key.flags[0];
                for (bool VarnCardData::*copy : key.flags) {
                    if (copy) this->*copy = value;
                }
                break;
            }
            case VarnCardKeyKind::Text:
            case VarnCardKeyKind::LocalizedText:
                this->*key.text = source->*key.text;
                break;
        }
    }
    copyCardAuraGainInspire(source);
    return this;
}

std::unique_ptr<VarnCardData> VarnCardData::clone() const {
    auto record = std::make_unique<VarnCardData>();
    record->copy(this);
    return record;
}

// Goes through the copy constructor instead of the key table, so start copies are not overwritten
// by current values as in copy.
std::unique_ptr<VarnCardData> VarnCardData::cloneInPlay() const {
    return std::unique_ptr<VarnCardData>(new VarnCardData(*this));
}

void VarnCardData::copyCardAuraGainInspire(const VarnCardData* source) {
    if (source == nullptr) return;
    clearAuraActGainCardArray();
    AuraPresent_ = source->AuraPresent_;
    AuraPresentBlue_ = source->AuraPresentBlue_;
    AuraPresentRed_ = source->AuraPresentRed_;
    GainPresent_ = source->GainPresent_;
    InspirePresent_ = source->InspirePresent_;
}

// With a null source, copy does nothing, yet poison and damage are still cleared and the shadows
// still applied.
void VarnCardData::reloadCardData(const VarnCardData* source) {
    Poisoned_ = 0;
    CardDamageHeal_ = 0;
    copy(source);

    struct Shadow {
        int VarnCardData::*shadow;
        int VarnCardData::*current;
        int VarnCardData::*start;
    };
    static const Shadow kShadows[] = {
        {&VarnCardData::WithAuraAttack_, &VarnCardData::Attack_, &VarnCardData::AttackStart_},
        {&VarnCardData::WithAuraInitiative_, &VarnCardData::Initiative_, &VarnCardData::InitiativeStart_},
        {&VarnCardData::WithAuraHeal_, &VarnCardData::TypeHeal_, nullptr},
        {&VarnCardData::WithAuraMultiAttack_, &VarnCardData::TypeMultiAttack_,
         &VarnCardData::TypeMultiAttackStart_},
        {&VarnCardData::WithAuraSplashDamage_, &VarnCardData::TypeSplashDamage_,
         &VarnCardData::TypeSplashDamageStart_},
        {&VarnCardData::WithAuraRegeneration_, &VarnCardData::TypeRegeneration_,
         &VarnCardData::TypeRegenerationStart_},
        {&VarnCardData::WithAuraDeathStrike_, &VarnCardData::TypeDeathStrike_,
         &VarnCardData::TypeDeathStrikeStart_},
        {&VarnCardData::WithAuraCommandPoints_, &VarnCardData::CommandPoints_, nullptr},
        {&VarnCardData::WithAuraVictoryPoints_, &VarnCardData::VictoryPoints_, nullptr},
        {&VarnCardData::WithAuraExplosive_, &VarnCardData::TypeExplosive_,
         &VarnCardData::TypeExplosiveStart_},
    };
    for (const Shadow& s : kShadows) {
        // A shadow holds the whole total, so it is assigned and not added: attack 5 with an aura
        // of +2 has shadow 7. Zero means there is no total, and the copied value stays.
        const int value = this->*s.shadow;
        if (value == 0) continue;
        this->*s.current = value;
        if (s.start) this->*s.start = value;
    }
    // Needed when copy returned early and so did not clear the change, although the start count
    // was replaced above.
    if (WithAuraMultiAttack_ != 0) TypeMultiAttackChange_ = 0;
    // The shadow stores no side, so the sign works on TypeAlly_ as it stands after the copy: a
    // negative shadow flips it.
    if (WithAuraCommander_ != 0) setTypeCommanderChange(TypeAlly_, WithAuraCommander_);
}
