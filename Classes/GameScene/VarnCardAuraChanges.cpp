// The aura and gain change values as one table: per row the aura's and the gain's value, the aura
// counter it moves and what the card shows afterwards.
#include "Classes/GameScene/VarnCardAuraChanges.h"

#include "Classes/GameScene/VarnAbilityLinks.h"
#include "Classes/GameScene/VarnCard.h"
#include "data/VarnCardData.h"

namespace {

using Value = int (VarnCardData::*)() const;
using Counter = void (VarnCardData::*)(int);

// How a row's value reaches the card: through a setter of the record, through the card's own
// health change, or through the commander setter, which needs a side as well as an amount.
enum class Kind { Counter, Health, Commander };
using Show = enumVarnShownValue;

// Ties a change value to its setter and to what is shown afterwards. The counter is null in the
// Health and Commander rows, where the switch in setChanges does not read it; a row of the Counter
// kind must have one.
struct Row {
    VarnCardAuraChanges::Rows rows;
    Value aura;
    Value gain;
    Kind kind;
    Counter counter;
    Show show;
};

using Rows = VarnCardAuraChanges::Rows;
using C = VarnCardData;

// clang-format off
constexpr Row kRows[] = {
    {Rows::Growth, &C::getAuraChangeAttack, &C::getGainChangeAttack, Kind::Counter,
     &C::setWithAuraAttackChange, Show::Attack},
    {Rows::Growth, &C::getAuraChangeHealth, &C::getGainChangeHealth, Kind::Health, nullptr, Show::Nothing},
    {Rows::Growth, &C::getAuraChangeInitiative, &C::getGainChangeInitiative, Kind::Counter,
     &C::setWithAuraInitiativeChange, Show::Initiative},
    {Rows::Growth, &C::getAuraChangeStealth, &C::getGainChangeStealth, Kind::Counter,
     &C::setWithAuraStealthChange, Show::Icons},
    {Rows::Growth, &C::getAuraChangeMultiAttack, &C::getGainChangeMultiAttack, Kind::Counter,
     &C::setWithAuraMultiAttackChange, Show::Icons},
    {Rows::Growth, &C::getAuraChangeInvincible, &C::getGainChangeInvincible, Kind::Counter,
     &C::setWithAuraInvincibleChange, Show::Icons},
    {Rows::Growth, &C::getAuraChangeSplashDamage, &C::getGainChangeSplashDamage, Kind::Counter,
     &C::setWithAuraSplashDamageChange, Show::Icons},
    {Rows::Growth, &C::getAuraChangeHeal, &C::getGainChangeHeal, Kind::Counter,
     &C::setWithAuraHealChange, Show::Icons},
    {Rows::Growth, &C::getAuraChangeRegeneration, &C::getGainChangeRegeneration, Kind::Counter,
     &C::setWithAuraRegenerationChange, Show::Icons},
    {Rows::Growth, &C::getAuraChangeBloodthirst, &C::getGainChangeBloodthirst, Kind::Counter,
     &C::setWithAuraBloodthirstChange, Show::Icons},
    {Rows::Growth, &C::getAuraChangeDeathStrike, &C::getGainChangeDeathStrike, Kind::Counter,
     &C::setWithAuraDeathStrikeChange, Show::Icons},
    {Rows::Growth, &C::getAuraChangeCounterAttack, &C::getGainChangeCounterAttack, Kind::Counter,
     &C::setWithAuraCounterAttackChange, Show::Icons},
    {Rows::Growth, &C::getAuraChangeFlying, &C::getGainChangeFlying, Kind::Counter,
     &C::setWithAuraFlyingChange, Show::Icons},
    {Rows::Growth, &C::getAuraChangeAntiAir, &C::getGainChangeAntiAir, Kind::Counter,
     &C::setWithAuraAntiAirChange, Show::Icons},
    {Rows::Growth, &C::getAuraChangeCommandPoints, &C::getGainChangeCommandPoints, Kind::Counter,
     &C::setWithAuraCommandPointsChange, Show::CommandPoints},
    {Rows::Growth, &C::getAuraChangeVictoryPoints, &C::getGainChangeVictoryPoints, Kind::Counter,
     &C::setWithAuraVictoryPointsChange, Show::Nothing},
    {Rows::Side, &C::getAuraChangeCommander, &C::getGainChangeCommander, Kind::Commander, nullptr, Show::Icons},
    {Rows::Side, &C::getAuraChangeExplosive, &C::getGainChangeExplosive, Kind::Counter,
     &C::setWithAuraExplosiveChange, Show::Icons},
};
// clang-format on

// An aura or a gain never brings a card back to life: a card whose health with the change would
// fall below 0 loses its survivability, and only a card that outlives the damage it is taking has
// its health changed.
void changeHealth(VarnCard* card, int value, int delta) {
    VarnCardData& record = *card->getCardData();
    // The test is strictly below 0: health 3 with a value of -4 clears the survivability, with -3
    // it stays.
    if (record.getHealth() + value < 0) record.setTypeSurvivability(0);
    // Health 5 with damage 4 leaves 1 and takes the change; with damage 5 it leaves 0 and the
    // change is skipped.
    if (record.getHealth() - card->getDamage() > 0) card->setCardChangeHealth(delta);
}

}  // namespace

// Walks the table for one group of rows and reads each value from the source at that moment.
// Removing negates the value as it stands now, so it balances the earlier call only while the
// source's value is the same. An attack value of 2 calls setWithAuraAttackChange with 2 when on
// and with -2 when off.
void VarnCardAuraChanges::setChanges(VarnCard* card, const VarnCardData& source, Values values, Rows rows,
                                     bool on, bool health) {
    if (!card) return;
    VarnCardData& record = *card->getCardData();
    const int sign = on ? 1 : -1;
    for (const Row& row : kRows) {
        if (row.rows != rows) continue;
        const int value = (source.*(values == Values::Aura ? row.aura : row.gain))();
        // A zero value also skips showValue, so nothing is shown anew for a row that changes
        // nothing.
        if (value == 0) continue;
        switch (row.kind) {
            case Kind::Counter:
                (record.*row.counter)(sign * value);
                break;
            case Kind::Health:
                // changeHealth gets the plain value for its survivability test and the signed one
                // for the change itself.
                if (health) changeHealth(card, value, sign * value);
                break;
            case Kind::Commander:
                // The side passed is the source's, not that of the card being changed.
                record.setWithAuraCommanderChange(source.isTypeAlly(), sign * value);
                break;
        }
        // Comes after the switch, so that what is shown takes in the change just made.
        VarnAbilityLinks::showValue(card, row.show);
    }
}
