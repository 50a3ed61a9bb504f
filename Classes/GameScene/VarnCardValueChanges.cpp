// Animated changes of the value badges. The record takes a new value at the animation's midpoint,
// when the number on screen changes, so the battle reads it only from then on; cardChanges counts
// the animations still running and the battle waits for 0.
#include <algorithm>
#include <functional>
#include <string>

#include "Classes/GameScene/VarnCard.h"
#include "data/VarnCardData.h"
#include "engine/actions/Actions.h"
#include "engine/render/Label.h"

namespace {

// One badge change: grow, number out, store, number in, shrink back.
constexpr float kBadgeStepTime = 0.1f;
constexpr float kBadgeGrowScale = 2.5f;

// What each badge's number may hold and the scale it rests at.
struct BadgeRule {
    int tag;
    float restScale;
    int min;
    int max;
};
constexpr BadgeRule kInitiativeRule{VarnCard::kTagInitiative, 1.0f, 0, 100};
constexpr BadgeRule kCommandPointsRule{VarnCard::kTagCommandPoints, 0.8f, 0, 10};
constexpr BadgeRule kAttackRule{VarnCard::kTagAttack, 1.0f, 0, 100};

constexpr engine::Color3B kInitiativeColor{39, 197, 250};
constexpr engine::Color3B kWhite{255, 255, 255};
constexpr engine::Color3B kAboveColor{0, 255, 0};
constexpr engine::Color3B kBelowColor{255, 0, 0};

}  // namespace

engine::Color3B VarnCard::_getValueColor(int value, int base, const engine::Color3B& color) {
    if (value > base) return kAboveColor;
    if (value < base) return kBelowColor;
    return color;
}

engine::Label* VarnCard::_badgeLabel(int tag) const {
    engine::Node* badge = _child(tag);
    return badge ? dynamic_cast<engine::Label*>(badge->getChildByTag(kTagBadgeLabel)) : nullptr;
}

void VarnCard::_showBadgeValue(int tag, int value, const engine::Color3B& color) {
    if (engine::Label* label = _badgeLabel(tag)) {
        label->setString(std::to_string(value));
        label->setColor(color);
    }
}

void VarnCard::_runBadgeChange(int tag, float restScale, std::function<void()> store) {
    engine::Node* badge = _child(tag);
    engine::Label* label = _badgeLabel(tag);
    // Off the stage no action would ever end, and the count would never return to 0: store at once.
    if (!badge || !label || !isRunning()) {
        store();
        return;
    }
    ++m_cardChanges;
    badge->runAction(engine::Sequence::create(
        engine::EaseBackOut::create(engine::ScaleTo::create(kBadgeStepTime, kBadgeGrowScale)),
        engine::TargetedAction::create(label, engine::FadeOut::create(kBadgeStepTime)),
        engine::CallFunc::create(std::move(store)),
        engine::TargetedAction::create(label, engine::FadeIn::create(kBadgeStepTime)),
        engine::EaseBackOut::create(engine::ScaleTo::create(kBadgeStepTime, restScale)),
        engine::CallFunc::create([this] { _endCardChange(); })));
}

void VarnCard::_endCardChange() {
    if (m_cardChanges > 0) --m_cardChanges;
}

void VarnCard::cleanup() {
    engine::Sprite::cleanup();
    // The actions that would have ended them are gone with the cleanup.
    m_cardChanges = 0;
    m_cardAffectedEnd = true;
}

void VarnCard::setCardInitiative(int value) {
    const int initiative = std::clamp(value, kInitiativeRule.min, kInitiativeRule.max);
    _runBadgeChange(kInitiativeRule.tag, kInitiativeRule.restScale, [this, initiative] {
        m_cardData->setInitiative(initiative);
        _showBadgeValue(kTagInitiative, initiative,
                        _getValueColor(initiative, m_cardData->getInitiativeStandart(), kInitiativeColor));
    });
}

void VarnCard::setCardCommandPoints(int value) {
    const int points = std::clamp(value, kCommandPointsRule.min, kCommandPointsRule.max);
    _runBadgeChange(kCommandPointsRule.tag, kCommandPointsRule.restScale, [this, points] {
        m_cardData->setCommandPoints(points);
        engine::Label* label = _badgeLabel(kTagCommandPoints);
        _showBadgeValue(kTagCommandPoints, points, label ? label->getColor() : kWhite);
    });
}

void VarnCard::setCardAttack(int value) {
    if (m_cardData->isTypeFixedAttack()) return;
    const int attack = std::clamp(value, kAttackRule.min, kAttackRule.max);
    _runBadgeChange(kAttackRule.tag, kAttackRule.restScale, [this, attack] {
        m_cardData->setAttack(attack);
        _showBadgeValue(kTagAttack, attack, _getValueColor(attack, m_cardData->getAttackStandart(), kWhite));
    });
}

void VarnCard::setResetCardInitiative() {
    if (m_cardData->isSetResetInitiative()) setCardInitiative(m_cardData->getInitiative());
}

void VarnCard::setResetCardAttack() {
    if (m_cardData->isSetResetAttack()) setCardAttack(m_cardData->getAttack());
}

void VarnCard::setResetCardAbility() {
    if (m_cardData->isSetResetAbilities()) reAddAnimationsIcon();
}
