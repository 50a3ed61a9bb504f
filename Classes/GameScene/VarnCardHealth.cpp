// Health: changes shown on the health badge and stored at its midpoint, and damage counted down one
// point per step, with the force shield and survivability in front of it.
#include <algorithm>
#include <string>

#include "Classes/GameScene/VarnCard.h"
#include "Classes/GameScene/VarnStatistics.h"
#include "data/VarnCardData.h"
#include "engine/actions/Actions.h"
#include "engine/platform/Log.h"
#include "engine/render/Label.h"

namespace {

constexpr float kHealthRestScale = 1.0f;
constexpr engine::Color3B kWhite{255, 255, 255};
constexpr engine::Color3B kHurtColor{255, 0, 0};
// Each point of a count-down flashes the red light.
constexpr float kDamageFlashTime = 0.005f;

}  // namespace

// Without a battle state this is false, so health changes are then gathered as tactical ones.
bool VarnCard::_isActionPhase() const {
    return m_statistics && m_statistics->getGamePhase() == VarnStatistics::kPhaseAction;
}

// Takes a signed change, positive for healing. The damage counter moves at once, before the badge
// change runs its callback and the health follows: with 3 on the counter, a heal of 2 leaves 1.
void VarnCard::_setAddHealth(int delta) {
    m_cardData->setCardDamageHeal(m_cardData->getCardDamageHeal() - delta);
    _runBadgeChange(kTagHealth, kHealthRestScale, [this, delta] { _callbackAddHealth(delta); });
}

// In the action phase the change goes into the health, held between 0 and the start value: at 3 of
// 5, +4 gives 5, and -4 gives 0 and death. In other phases it only adds to the tactical total,
// which setChangeHealthOnTacticalPhase later moves into the health.
void VarnCard::_callbackAddHealth(int delta) {
    VarnCardData& record = *m_cardData;
    int shown = 0;
    if (_isActionPhase()) {
        int health = std::min(record.getHealth() + delta, record.getHealthStart());
        if (health < 1) {
            health = 0;
            setCardDead(true);
        }
        // A record already at 0 is not written, so a heal whose callback comes after death does
        // not raise it.
        if (record.getHealth() != 0) record.setHealth(health);
        shown = health;
    } else {
        record.setHealthChangeTactical(record.getHealthChangeTactical() + delta);
        shown = std::max(0, record.getHealth() + record.getHealthChangeTactical());
    }
    const int start = record.getHealthStart();
    const int standard = record.getHealthStandart();
    // Picks the value the badge colour is judged against. At 7 of 7 with a standard of 5 the base
    // is 5, so the raise counts as one; at 4 of 7 the base is 7, so the loss does.
    const int base = record.getHealth() >= start && record.getHealth() > standard ? standard : start;
    _showBadgeValue(kTagHealth, shown, _getValueColor(shown, base, kWhite));
}

// Moves the start value together with the health. A loss is cut to what the card has: at health 3,
// -5 becomes -3 for both. Outside the action phase the uncut change goes to the tactical total and
// the start value waits.
void VarnCard::setCardChangeHealth(int delta) {
    VarnCardData& record = *m_cardData;
    const int cut = record.getHealth() + delta < 0 ? -record.getHealth() : delta;
    if (_isActionPhase()) {
        // The start value goes first because the callback caps the health at it: at 5 of 5, +2
        // must find a start of 7 to reach 7.
        record.setHealthStart(record.getHealthStart() + cut);
        _setAddHealth(cut);
    } else {
        _setAddHealth(delta);
    }
    record.setCardDamageHeal(0);
}

// The smallest of three limits counts: with an amount of 5, 2 points missing and a target heal of
// 3, the card gets 2. A target heal of 0 refuses healing altogether.
void VarnCard::setCardHealHealth(int amount) {
    const VarnCardData& record = *m_cardData;
    if (record.getTargetHeal() == 0 || record.getHealth() == record.getHealthStart()) return;
    _setAddHealth(std::min({amount, record.getHealthStart() - record.getHealth(), record.getTargetHeal()}));
}

// The amount is not cut to the missing points here; in the action phase _callbackAddHealth caps
// it.
void VarnCard::setRegenerationHealth() {
    const VarnCardData& record = *m_cardData;
    if (record.getTypeRegeneration() == 0 || record.getHealth() == record.getHealthStart()) return;
    _setAddHealth(record.getTypeRegeneration());
}

void VarnCard::setPoisonedHealth() {
    if (m_cardData->getPoisoned() != 0) _setAddHealth(-m_cardData->getPoisoned());
}

// Heals by the card's current attack, with the same cap in the callback.
void VarnCard::setBloodthirstHealth() {
    const VarnCardData& record = *m_cardData;
    if (!record.isTypeBloodthirst() || record.getHealth() == record.getHealthStart()) return;
    _setAddHealth(record.getAttack());
}

// Takes the variance out of both the health and the start value, then clears it, so a repeated
// call changes nothing.
void VarnCard::setResetChangeHealth() {
    VarnCardData& record = *m_cardData;
    const int variance = record.getHealthVariance();
    if (variance == 0) return;
    _setAddHealth(-variance);
    record.setHealthStart(record.getHealthStart() - variance);
    record.setHealthVariance(0);
}

// Settles the total gathered outside the action phase. At 3 of 5 with a total of -4, the start
// becomes 1 and the health -1, and the card dies; only the start value is held at 0. The arrow is
// refreshed even when the total is 0.
void VarnCard::setChangeHealthOnTacticalPhase() {
    _updateGreenCardArrow();
    VarnCardData& record = *m_cardData;
    const int change = record.getHealthChangeTactical();
    if (change == 0) return;
    record.setHealthStart(std::max(0, record.getHealthStart() + change));
    record.setHealth(record.getHealth() + change);
    record.setHealthChangeTactical(0);
    if (record.getHealth() <= 0) setCardDead(true);
}

void VarnCard::setCardDamage(int damage) {
    if (damage == 0) return;
    if (damage < 0) {
        // A hit heals nothing; healing has its own operations.
        engine::log("VarnCard: damage %d on %s ignored", damage, m_cardData->getName());
        return;
    }
    VarnCardData& record = *m_cardData;
    const int shield = record.getTypeForceShield();
    if (shield > 0) {
        // The shield takes the whole hit, whatever its size.
        record.setTypeForceShield(shield - 1);
        // The last charge changes which icons the card has, so they are rebuilt; from 3 to 2 only
        // the number on the icon is rewritten.
        if (shield - 1 == 0) {
            reAddAnimationsIcon();
        } else if (engine::Node* icon = _child(kTagAbilityIcon)) {
            if (auto* count = dynamic_cast<engine::Label*>(icon->getChildByTag(kTagForceShieldCount)))
                count->setString(std::to_string(shield - 1));
        }
        return;
    }
    _setChildVisible(kTagRedLight, true);
    // A hit that lands during a count-down adds to the points still pending. Each hit raises the
    // change count once and starts one run of _callbackCardDamage, which ends in one
    // _endCardChange.
    m_damage += damage;
    ++m_cardChanges;
    m_cardAffectedEnd = false;
    record.setCardDamageHeal(record.getCardDamageHeal() + damage);
    _callbackCardDamage();
}

// Each pass shows the values, then takes at most one point. On the stage it returns after starting
// the flash, whose end calls it again. With health 2 and damage 3, two passes bring the health to
// 0 and the third finds it there with one point pending, which is dropped.
void VarnCard::_callbackCardDamage() {
    VarnCardData& record = *m_cardData;
    for (;;) {
        _showBadgeValue(kTagAttack, record.getAttack(), _badgeColor(kTagAttack));
        _showBadgeValue(kTagHealth, record.getHealth(),
                        record.getHealth() < record.getHealthStart() ? kHurtColor : kWhite);
        // Tested before death, so a charge is spent to bring the card back to 1. The rest of the
        // hit is dropped, or it would take that point again.
        if (record.getHealth() == 0 && record.getTypeSurvivability() > 0) {
            record.setTypeSurvivability(record.getTypeSurvivability() - 1);
            reAddAnimationsIcon();
            record.setHealth(1);
            m_damage = 0;
            _showBadgeValue(kTagHealth, 1, kHurtColor);
        } else if (record.getHealth() == 0) {
            // Nothing is left to count down on a dead card.
            m_damage = 0;
            setCardDead(true);
        } else if (m_damage > 0) {
            --m_damage;
            record.setHealth(record.getHealth() - 1);
            engine::Node* light = _child(kTagRedLight);
            if (light && isRunning()) {
                light->runAction(engine::Sequence::create(
                    engine::FadeOut::create(kDamageFlashTime), engine::FadeIn::create(kDamageFlashTime),
                    engine::CallFunc::create([this] { _callbackCardDamage(); })));
                return;
            }
            continue;  // off the stage the count-down runs through at once
        }
        // The count-down has taken every pending point off the health: none is pending any more, so
        // a later hit is not judged lethal by the points of this one.
        record.setCardDamageHeal(0);
        m_cardAffectedEnd = true;
        _endCardChange();
        return;
    }
}

// Gives back the colour the badge already has, so rewriting its number during a count-down does
// not recolour it.
engine::Color3B VarnCard::_badgeColor(int tag) const {
    engine::Label* label = _badgeLabel(tag);
    return label ? label->getColor() : kWhite;
}
