// The record of one card: identity, statistics, unit types and the flags, filters and change values
// of every ability, plus the state a card in play keeps on it (turn flags, poison, aura and gain
// bookkeeping). The catalogue owns one record per card, loaded from its card file; every card in
// play owns a copy, so play never changes the catalogue. The record owns its texts and lists, never
// the card nodes it refers to.
//
// One class, defined across files by role: VarnCardData.cpp (construction, derived queries, presence
// flags, object lists), VarnCardDataKeys.cpp (the card file's key table), VarnCardDataLoader.cpp
// (reading a card file), VarnCardDataChanges.cpp (bounded changes, resets, aura shadows, side,
// poison, force shield) and VarnCardDataCopy.cpp (copies and renewal). The plain fields come from the
// table in VarnCardDataFields.h.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/VarnCardDataFields.h"
#include "engine/base/Types.h"

namespace engine {
class Node;
}

struct VarnCardKey;

class VarnCardData {
public:
    VarnCardData();
    virtual ~VarnCardData();
    VarnCardData& operator=(const VarnCardData&) = delete;

    // The force shield's sound goes through the sound player, which lives above this layer; the game
    // registers it at launch. Empty until then, and the shield is stored silently.
    static void setSoundPlayer(std::function<void(int)> playSound);

    // What getCardType answers.
    static constexpr int kActionCardType = 0;
    static constexpr int kUnitCardType = 1;

    // ----- plain fields (accessors generated from VarnCardDataFields.h) -----
#define VARN_CARD_GETTER_Int(name) \
    int get##name() const { return name##_; }
#define VARN_CARD_GETTER_Flag(name) \
    bool is##name() const { return name##_; }
#define VARN_CARD_ACCESSORS_Int(name) VARN_CARD_GETTER_Int(name)
#define VARN_CARD_ACCESSORS_IntAura(name) VARN_CARD_GETTER_Int(name)
#define VARN_CARD_ACCESSORS_IntGain(name) VARN_CARD_GETTER_Int(name)
#define VARN_CARD_ACCESSORS_IntInspire(name) VARN_CARD_GETTER_Int(name)
#define VARN_CARD_ACCESSORS_IntSet(name) \
    VARN_CARD_GETTER_Int(name) void set##name(int value) { name##_ = value; }
#define VARN_CARD_ACCESSORS_Flag(name) VARN_CARD_GETTER_Flag(name)
#define VARN_CARD_ACCESSORS_FlagAura(name) VARN_CARD_GETTER_Flag(name)
#define VARN_CARD_ACCESSORS_FlagGain(name) VARN_CARD_GETTER_Flag(name)
#define VARN_CARD_ACCESSORS_FlagSet(name) \
    VARN_CARD_GETTER_Flag(name) void set##name(bool value) { name##_ = value; }
#define VARN_CARD_ACCESSORS(kind, name, value) VARN_CARD_ACCESSORS_##kind(name)
    VARN_CARD_PLAIN_FIELDS(VARN_CARD_ACCESSORS)
#undef VARN_CARD_ACCESSORS
#undef VARN_CARD_ACCESSORS_FlagSet
#undef VARN_CARD_ACCESSORS_FlagGain
#undef VARN_CARD_ACCESSORS_FlagAura
#undef VARN_CARD_ACCESSORS_Flag
#undef VARN_CARD_ACCESSORS_IntSet
#undef VARN_CARD_ACCESSORS_IntInspire
#undef VARN_CARD_ACCESSORS_IntGain
#undef VARN_CARD_ACCESSORS_IntAura
#undef VARN_CARD_ACCESSORS_Int
#undef VARN_CARD_GETTER_Flag
#undef VARN_CARD_GETTER_Int

    // ----- identity, statistics and turn state -----
    int getInitiative() const { return Initiative_; }
    void setInitiative(int value) { Initiative_ = value; }
    int getInitiativeStandart() const { return InitiativeStandart_; }
    int getVictoryPoints() const { return VictoryPoints_; }
    void setVictoryPoints(int value) { VictoryPoints_ = value < 0 ? 0 : value; }
    int getAttack() const { return Attack_; }
    int getAttackStart() const { return AttackStart_; }
    int getAttackStandart() const { return AttackStandart_; }
    void setAttack(int value);
    int getHealth() const { return Health_; }
    void setHealth(int value) { Health_ = value; }
    int getHealthStart() const { return HealthStart_; }
    void setHealthStart(int value) { HealthStart_ = value; }
    int getHealthStandart() const { return HealthStandart_; }
    int getHealthVariance() const { return HealthVariance_; }
    void setHealthVariance(int value) { HealthVariance_ = value; }
    int getHealthChangeTactical() const { return HealthChangeTactical_; }
    void setHealthChangeTactical(int value) { HealthChangeTactical_ = value; }
    int getPoisoned() const { return Poisoned_; }
    void setResetPoisoned() { Poisoned_ = 0; }
    void setAddPoisoned(int amount);
    int getRarityInt() const { return Rarity_; }
    engine::Color3B getRarity() const;
    bool isCardMadeMove() const { return CardMadeMove_; }
    void setCardMadeMove(bool value);
    bool isCardMadeAttack() const { return CardMadeAttack_; }
    void setCardMadeAttack(bool value) { CardMadeAttack_ = value; }
    bool isCardNotTarget() const { return CardNotTarget_; }
    void setCardNotTarget(bool value) { CardNotTarget_ = value; }
    bool isCardSurvivor() const { return CardSurvivor_; }
    void setCardSurvivor(bool value) { CardSurvivor_ = value; }
    bool isCardPassWaitX() const { return CardPassWaitX_; }
    void setCardPassWaitX(bool value) { CardPassWaitX_ = value; }
    bool isCardWorthless() const { return Worthless_; }
    void setCardWorthless(bool value) { Worthless_ = value; }
    bool isCardActivateNow() const { return CardActivateNow_; }
    void setCardActivateNow(bool value) { CardActivateNow_ = value; }
    const char* getName() const { return Name_.c_str(); }
    bool isCardCompare(const std::string& name) const { return Name_ == name; }
    const char* getCardName() const { return CardName_.c_str(); }
    const char* getCardBack() const { return CardBack_.c_str(); }
    void setCardBack(const char* back) { CardBack_ = back ? back : ""; }
    const char* getCardText() const { return CardText_.c_str(); }
    const char* getCardFraction() const { return Fraction_.c_str(); }
    int getCardDamageHeal() const { return CardDamageHeal_; }
    void setCardDamageHeal(int value) { CardDamageHeal_ = value; }
    bool isTypeAlly() const { return TypeAlly_; }
    void setTypeAllyStart(bool value) { TypeAlly_ = TypeAllyStart_ = value; }
    bool isTypeEnemy() const { return TypeEnemy_; }
    void setTypeEnemyStart(bool value) { TypeEnemy_ = TypeEnemyStart_ = value; }

    // ----- unit types and abilities with special rules -----
    void setTypeLight(bool value);
    void setTypeHeavy(bool value);
    void setTypesWeightReset() { TypeLight_ = TypeHeavy_ = false; }
    void setTypeOrganic(bool value);
    void setTypeMechanical(bool value);
    void setTypeCybernetic(bool value);
    void setTypesContentReset() { TypeOrganic_ = TypeMechanical_ = TypeCybernetic_ = false; }
    // Aura-aware: a positive aura counter forces the flag on, a negative one off.
    bool isTypeFlying() const { return _auraAware(WithAuraFlying_, TypeFlying_); }
    void setTypeFlying(bool value) { TypeFlying_ = value; }
    bool isTypeStealth() const { return _auraAware(WithAuraStealth_, TypeStealth_); }
    void setTypeStealth(bool value) { TypeStealth_ = value; }
    bool isTypeInvincible() const { return _auraAware(WithAuraInvincible_, TypeInvincible_); }
    void setTypeInvincible(bool value) { TypeInvincible_ = value; }
    bool isTypeBloodthirst() const { return _auraAware(WithAuraBloodthirst_, TypeBloodthirst_); }
    void setTypeBloodthirst(bool value) { TypeBloodthirst_ = value; }
    bool isTypeCounterAttack() const { return _auraAware(WithAuraCounterAttack_, TypeCounterAttack_); }
    void setTypeCounterAttack(bool value) { TypeCounterAttack_ = value; }
    int getTypeMultiAttack() const { return TypeMultiAttack_; }
    void setTypeMultiAttack(int value) { TypeMultiAttack_ = value; }
    int getTypeMultiAttackStart() const { return TypeMultiAttackStart_; }
    int getTypeRegeneration() const { return TypeRegeneration_; }
    void setTypeRegeneration(int value) { TypeRegeneration_ = value; }
    int getTypeSplashDamage() const { return TypeSplashDamage_; }
    void setTypeSplashDamage(int value) { TypeSplashDamage_ = value; }
    void setTypeForceShield(int value);
    int getTypeDeathStrike() const { return TypeDeathStrike_; }
    void setTypeDeathStrike(int value) { TypeDeathStrike_ = value; }
    int getTypeDeathStrikeStart() const { return TypeDeathStrikeStart_; }
    int getTypeExplosive() const { return TypeExplosive_; }
    void setTypeExplosive(int value) { TypeExplosive_ = value; }
    bool isTypeAttackNullDamageCopy() const { return TypeAttackNullDamage_; }
    // False only for a card that can neither hurt nor heal: the battle lets it not act.
    bool isTypeAttackNullDamage() const { return TypeAttackNullDamage_ || Attack_ != 0 || TypeHeal_ != 0; }
    const char* getTypeTransformCardName() const { return TypeTransformCard_.c_str(); }
    bool isTypeTransformCard() const { return !TypeTransformCard_.empty(); }

    // ----- target filters with special rules -----
    bool isTargetFlying() const { return _auraAware(WithAuraAntiAir_, TargetFlying_); }
    void setTargetFlying(bool value) { TargetFlying_ = value; }
    void setTargetFlyingStart(bool value) { TargetFlying_ = TargetFlyingStart_ = value; }
    engine::Node* getTargetDuelist() const { return TargetDuelist_; }
    void setTargetDuelist(engine::Node* node) { TargetDuelist_ = node; }
    const char* getTargetName() const { return TargetName_.c_str(); }
    // True when no name filter is set (the opposite sense of the other name tests).
    bool isTargetName() const { return TargetName_.empty(); }

    // ----- texts of the ER, aura and gain families -----
    const char* getChangeDeathCardER() const { return ChangeDeathCardER_.c_str(); }
    bool isChangeDeathCardER() const { return !ChangeDeathCardER_.empty(); }
    const char* getAuraCardName() const { return AuraCardName_.c_str(); }
    bool isAuraCardName() const { return !AuraCardName_.empty(); }
    bool isAuraCardCompare(const std::string& name) const { return AuraCardName_ == name; }
    const char* getGainCardName() const { return GainCardName_.c_str(); }
    bool isGainCardName() const { return !GainCardName_.empty(); }
    bool isGainCardCompare(const std::string& name) const { return GainCardName_ == name; }
    const char* getErrorKey() const { return ErrorKey_.c_str(); }
    bool isErrorKey() const { return !ErrorKey_.empty(); }

    // ----- presence flags -----
    void setAuraPresent(int value);
    bool isAuraPresentCopy() const { return AuraPresent_; }
    bool isAuraPresent() const { return AuraPresent_ && AuraActActive_; }
    bool isAuraPresentBlue() const { return AuraPresentBlue_; }
    bool isAuraPresentRed() const { return AuraPresentRed_; }
    void setGainPresent(int value);
    bool isGainPresent() const { return GainPresent_; }
    void setInspirePresent(int value);
    bool isInspirePresent() const { return InspirePresent_; }

    // ----- object lists: the nodes an aura or gain card affects now -----
    void setAddAuraActCardArray(engine::Node* node);
    void setRemoveAuraActCardArray(engine::Node* node);
    bool isAuraActCardArray(engine::Node* node) const;
    int getAuraActCardArrayCount() const;
    engine::Node* getAuraActCardArray(int index) const;
    void setAddAuraActPlayerCPHArray(int value);
    void setRemoveAuraActPlayerCPHArray(int value);
    bool isAuraActPlayerCPHArray(int value) const;
    void setAddGainCardArray(engine::Node* node);
    void setRemoveGainCardArray(engine::Node* node);
    bool isGainCardArray(engine::Node* node) const;
    int getGainCardArrayCount() const;
    engine::Node* getGainCardArray(int index) const;
    void clearAuraActGainCardArray();

    // ----- attack-unique tags: the last TypeAttackUnique targets, oldest first -----
    void setTypeAttackUniqueAddCardTag(int tag);
    bool isTypeAttackUniqueCardTagPresent(int tag) const;
    void setTypeAttackUniqueReset();

    // ----- loading (VarnCardDataLoader.cpp) -----
    void setName(const std::string& name);
    void _loadCardDataFromJson(const char* text, size_t length);

    // ----- changes bounded to 0..100 (VarnCardDataChanges.cpp) -----
    void setInitiativeStartChange(int delta);
    void setAttackStartChange(int delta);
    // ----- changes with a floor of 0, current value only -----
    void setCommandPointsChange(int delta);
    void setVictoryPointsChange(int delta);
    void setTypeHealChange(int delta);
    void setTypeRegenerationChange(int delta);
    void setTypeSplashDamageChange(int delta);
    void setTypeDeathStrikeChange(int delta);
    void setTypeExplosiveChange(int delta);
    // ----- start changes with a floor of 0 -----
    void setTypeRegenerationStartChange(int delta);
    void setTypeSplashDamageStartChange(int delta);
    void setTypeDeathStrikeStartChange(int delta);
    void setTypeExplosiveStartChange(int delta);
    // ----- flag changes by the sign of delta -----
    void setTypeInvincibleChange(int delta);
    void setTypeBloodthirstChange(int delta);
    void setTypeCounterAttackChange(int delta);
    void setTypeFlyingStartChange(int delta);
    void setTypeStealthStartChange(int delta);
    void setTypeInvincibleStartChange(int delta);
    void setTypeBloodthirstStartChange(int delta);
    void setTypeCounterAttackStartChange(int delta);
    // ----- resets: the current value takes the start value; true when it changed -----
    bool isSetResetInitiative();
    bool isSetResetAttack();
    bool isSetResetFlying();
    bool isSetResetStealth();
    bool isSetResetInvincible();
    bool isSetResetBloodthirst();
    bool isSetResetCounterAttack();
    bool isSetResetRegeneration();
    bool isSetResetSplashDamage();
    bool isSetResetAntiAir();
    bool isSetResetDeathStrike();
    bool isSetResetExplosive();
    bool isSetResetCommander();
    bool isSetResetMultiAttack();
    // Every ability's reset above but initiative, attack and side, each asked whatever the ones
    // before answered; true when any changed.
    bool isSetResetAbilities();
    // ----- aura changes of values, remembered in the aura shadows -----
    void setWithAuraAttackChange(int delta);
    void setWithAuraHealChange(int delta);
    void setWithAuraInitiativeChange(int delta);
    void setWithAuraMultiAttackChange(int delta);
    void setWithAuraSplashDamageChange(int delta);
    void setWithAuraRegenerationChange(int delta);
    void setWithAuraDeathStrikeChange(int delta);
    void setWithAuraCommandPointsChange(int delta);
    void setWithAuraVictoryPointsChange(int delta);
    void setWithAuraExplosiveChange(int delta);
    void setWithAuraCommanderChange(bool side, int delta);
    // ----- aura counters of flags -----
    void setWithAuraFlyingChange(int delta) { WithAuraFlying_ += delta; }
    void setWithAuraStealthChange(int delta) { WithAuraStealth_ += delta; }
    void setWithAuraInvincibleChange(int delta) { WithAuraInvincible_ += delta; }
    void setWithAuraBloodthirstChange(int delta) { WithAuraBloodthirst_ += delta; }
    void setWithAuraCounterAttackChange(int delta) { WithAuraCounterAttack_ += delta; }
    void setWithAuraAntiAirChange(int delta) { WithAuraAntiAir_ += delta; }
    // ----- multi-attack, where Worthless is one step below 0 -----
    void setTypeMultiAttackStartChange(int delta);
    void setTypeMultiAttackChange(int delta);
    void setResetTypeMultiAttack();
    // ----- side of a card in play -----
    void setTypeCommanderChange(bool side, int delta);
    void setTypeCommanderStartChange(bool side, int delta);

    // ----- copies (VarnCardDataCopy.cpp) -----
    VarnCardData* copy(const VarnCardData* source);
    // A new record the caller owns.
    std::unique_ptr<VarnCardData> clone() const;
    // A new record with everything this one holds, the state of play too (a battle state's copy).
    std::unique_ptr<VarnCardData> cloneInPlay() const;
    void reloadCardData(const VarnCardData* source);
    void copyCardAuraGainInspire(const VarnCardData* source);

    // The card file's keys; walked by the loader and by copy (VarnCardDataKeys.cpp).
    static const std::vector<VarnCardKey>& _keyTable();

private:
    // Only through cloneInPlay: a plain copy would be too easy to make by mistake.
    VarnCardData(const VarnCardData&) = default;

    static bool _auraAware(int counter, bool value) { return counter > 0 || (counter == 0 && value); }
    // One aura change of a value: the shadow starts from the statistic and follows it as if no bound
    // existed, so removing the aura gives back what the bound cut off.
    void _withAuraChange(int& shadow, int current, int delta, void (VarnCardData::*apply)(int));

#define VARN_CARD_MEMBER_Int(name, value) int name##_ = value;
#define VARN_CARD_MEMBER_Flag(name, value) bool name##_ = value;
#define VARN_CARD_MEMBER_IntSet VARN_CARD_MEMBER_Int
#define VARN_CARD_MEMBER_IntAura VARN_CARD_MEMBER_Int
#define VARN_CARD_MEMBER_IntGain VARN_CARD_MEMBER_Int
#define VARN_CARD_MEMBER_IntInspire VARN_CARD_MEMBER_Int
#define VARN_CARD_MEMBER_FlagSet VARN_CARD_MEMBER_Flag
#define VARN_CARD_MEMBER_FlagAura VARN_CARD_MEMBER_Flag
#define VARN_CARD_MEMBER_FlagGain VARN_CARD_MEMBER_Flag
#define VARN_CARD_MEMBER(kind, name, value) VARN_CARD_MEMBER_##kind(name, value)
    VARN_CARD_PLAIN_FIELDS(VARN_CARD_MEMBER)
#undef VARN_CARD_MEMBER
#undef VARN_CARD_MEMBER_FlagGain
#undef VARN_CARD_MEMBER_FlagAura
#undef VARN_CARD_MEMBER_FlagSet
#undef VARN_CARD_MEMBER_IntInspire
#undef VARN_CARD_MEMBER_IntGain
#undef VARN_CARD_MEMBER_IntAura
#undef VARN_CARD_MEMBER_IntSet
#undef VARN_CARD_MEMBER_Flag
#undef VARN_CARD_MEMBER_Int

    // Statistics with a current, a start and a standard copy.
    int Initiative_ = 10;
    int InitiativeStart_ = 10;
    int InitiativeStandart_ = 10;
    int VictoryPoints_ = 4;
    int Attack_ = 7;
    int AttackStart_ = 7;
    int AttackStandart_ = 7;
    int Health_ = 10;
    int HealthStart_ = 10;
    int HealthVariance_ = 0;
    int HealthStandart_ = 10;
    int HealthChangeTactical_ = 0;
    int Poisoned_ = 0;
    int Rarity_ = 0;
    bool CardMadeMove_ = false;
    bool CardMadeAttack_ = false;
    bool CardNotTarget_ = false;
    bool CardSurvivor_ = false;
    bool CardPassWaitX_ = false;
    bool Worthless_ = false;
    bool CardActivateNow_ = false;
    std::string Name_;
    std::string CardName_;
    std::string CardBack_;
    std::string CardText_;
    std::string Fraction_;
    int CardDamageHeal_ = 0;
    bool TypeAlly_ = false;
    bool TypeEnemy_ = false;
    bool TypeAllyStart_ = false;
    bool TypeEnemyStart_ = false;

    // Flags and values with a start copy that resets restore.
    bool TypeFlying_ = false;
    bool TypeFlyingStart_ = false;
    bool TypeStealth_ = false;
    bool TypeStealthStart_ = false;
    bool TypeInvincible_ = false;
    bool TypeInvincibleStart_ = false;
    bool TypeBloodthirst_ = false;
    bool TypeBloodthirstStart_ = false;
    bool TypeCounterAttack_ = false;
    bool TypeCounterAttackStart_ = false;
    int TypeMultiAttack_ = 0;
    int TypeMultiAttackChange_ = 0;  // the sum of the changes a reset undoes
    int TypeMultiAttackStart_ = 0;
    int TypeRegeneration_ = 0;
    int TypeRegenerationStart_ = 0;
    int TypeSplashDamage_ = 0;
    int TypeSplashDamageStart_ = 0;
    int TypeDeathStrike_ = 0;
    int TypeDeathStrikeStart_ = 0;
    int TypeExplosive_ = 0;
    int TypeExplosiveStart_ = 0;
    bool TypeAttackNullDamage_ = false;
    std::string TypeTransformCard_;
    bool TargetFlying_ = false;
    bool TargetFlyingStart_ = false;
    engine::Node* TargetDuelist_ = nullptr;  // not owned
    std::string TargetName_;
    std::string ChangeDeathCardER_;
    std::string AuraCardName_;
    std::string GainCardName_;

    // Lists and presence flags of a card in play; the nodes are not owned.
    std::vector<int> attackUniqueTags_;
    std::vector<engine::Node*> AuraActCardArray_;
    std::vector<int> AuraActPlayerCPHArray_;
    std::vector<engine::Node*> GainCardArray_;
    bool AuraPresent_ = false;
    bool AuraPresentBlue_ = false;
    bool AuraPresentRed_ = false;
    bool GainPresent_ = false;
    bool InspirePresent_ = false;

    // Aura shadows: the six of flags are counters read by the aura-aware getters, the others follow
    // their statistic unbounded.
    int WithAuraAttack_ = 0;
    int WithAuraHeal_ = 0;
    int WithAuraInitiative_ = 0;
    int WithAuraStealth_ = 0;
    int WithAuraMultiAttack_ = 0;
    int WithAuraSplashDamage_ = 0;
    int WithAuraRegeneration_ = 0;
    int WithAuraInvincible_ = 0;
    int WithAuraBloodthirst_ = 0;
    int WithAuraDeathStrike_ = 0;
    int WithAuraCounterAttack_ = 0;
    int WithAuraFlying_ = 0;
    int WithAuraAntiAir_ = 0;
    int WithAuraCommandPoints_ = 0;
    int WithAuraVictoryPoints_ = 0;
    int WithAuraCommander_ = 0;
    int WithAuraExplosive_ = 0;

    std::string ErrorKey_;
};
