// The status armatures of the card (force shield, poisoned, bloodthirst, invincible, change of side,
// flying) and the tutorial's demonstration hand.
#include <vector>

#include "Classes/GameEffects/VarnArt.h"
#include "Classes/GameEffects/VarnSoundPlayer.h"
#include "Classes/GameScene/VarnCard.h"
#include "Classes/GameScene/VarnOptionalChild.h"
#include "data/VarnCardData.h"
#include "data/VarnSoundId.h"
#include "engine/actions/Actions.h"
#include "engine/armature/Armature.h"
#include "engine/ui/ScrollView.h"

namespace {

constexpr const char* kForceShield = "ForceShield";
// This tag counts only inside the clipping holder. The card's own children use 1 for the command
// point badge, and the two do not clash because a tag is looked up among the children of one
// parent.
constexpr int kTagForceShieldArmature = 1;
constexpr int kZForceShieldArmature = 1;

// The status armatures that stand straight on the card: created while their condition holds,
// removed once it does not.
struct StatusArmature {
    // Presence is decided by looking this tag up on the card, so it must stay unique among the
    // card's children. A shared tag would make one armature pass for another, or remove it.
    int tag;
    const char* armature;
    int z;
};
constexpr StatusArmature kPoisoned{VarnCard::kTagPoisoned, "Poisoned", 0};
constexpr StatusArmature kBloodthirst{VarnCard::kTagBloodthirst, "Bloodthirst", 0};
constexpr StatusArmature kInvincible{VarnCard::kTagInvincible, "Invincible", 0};
// The order of -1 puts this armature below the marks that stand at 0.
constexpr StatusArmature kFlying{VarnCard::kTagFlying, "Flying", -1};
constexpr StatusArmature kChangeCommander{VarnCard::kTagChangeCommander, "ChangeCommander", 1};
constexpr int kZForceShieldHolder = 0;

// The row codes of each side. Hands and packs are not listed, so a card lying there never counts
// as having crossed.
constexpr int kPlayerRows[] = {2, 6, 8};
constexpr int kOpponentRows[] = {3, 7, 9};

bool isIn(const int (&rows)[3], int area) { return area == rows[0] || area == rows[1] || area == rows[2]; }

// The tutorial's hand and its shadow.
constexpr const char* kDemoHand = "demotutorial/demohand.png";
constexpr const char* kDemoHandShadow = "demotutorial/demohandshadow.png";
constexpr int kTagDemoHandShadow = 23;
constexpr int kZDemoHand = 10;
constexpr int kZDemoHandShadow = -1;
constexpr float kDemoHandFarScale = 5;
constexpr float kDemoHandTime = 0.2f;
// On the 0 to 255 scale this is about half opaque, so the table stays visible through the hand's
// shadow.
constexpr uint8_t kDemoHandShadowOpacity = 130;

}  // namespace

// In the order the card refreshes them after every rebuild of its ability icon.
void VarnCard::_updateStatusAnimations() {
    _updateAnimationForceShield();
    _updateAnimationPoisoned();
    _updateAnimationBloodthirst();
    _updateAnimationInvincible();
    _updateChangeCommanderAnim();
    _updateAnimationStealth();
    _updateAnimationFlying();
}

// The armature comes back without a parent, and the caller has to add it. Its position is half the
// content size, so it is centred only in a parent as large as the card.
engine::Armature* VarnCard::_createStatusArmature(const char* name) {
    engine::Armature* armature = engine::Armature::create(name);
    if (!armature) return nullptr;  // logged by the engine; the card goes on without it
    const engine::Size& size = getContentSize();
    armature->setPosition(engine::Vec2(size.width / 2, size.height / 2));
    armature->getAnimation()->playWithIndex(0);
    return armature;
}

// Repeated calls with the same condition change nothing: a running armature is neither restarted
// nor doubled. The card's face sets the visibility only at creation, and an armature that already
// stands keeps the visibility it has.
void VarnCard::_setStatusArmature(int tag, const char* name, int z, bool present) {
    engine::Node* existing = _child(tag);
    if (!present) {
        if (existing) removeChild(existing);
        return;
    }
    if (existing) return;
    if (engine::Armature* armature = _createStatusArmature(name)) {
        armature->setVisible(m_cardFace);
        addChild(armature, z, tag);
    }
}

void VarnCard::_updateAnimationForceShield() {
    const bool present = m_cardData->getTypeForceShield() != 0;
    engine::Node* existing = _child(kTagForceShieldHolder);
    if (!present) {
        if (existing) removeChild(existing);
        return;
    }
    if (existing) return;
    // The armature is made before its holder, so an unknown name leaves no empty holder behind.
    // Such a holder would pass for a present shield on the next call.
    engine::Armature* armature = _createStatusArmature(kForceShield);
    if (!armature) return;
    // The shield's glow stays inside the card's outline.
    engine::ui::ScrollView* holder = engine::ui::ScrollView::create();
    holder->setDirection(engine::ui::ScrollViewDir::NONE);
    holder->setClippingEnabled(true);
    holder->setTouchEnabled(false);
    // The holder clips at its own size, so it needs the card's size for the clip to match the
    // outline. Half the card's size is then also the holder's middle.
    holder->setSize(getContentSize());
    holder->addChild(armature, kZForceShieldArmature, kTagForceShieldArmature);
    holder->setVisible(m_cardFace);
    addChild(holder, kZForceShieldHolder, kTagForceShieldHolder);
}

void VarnCard::_updateAnimationPoisoned() {
    _setStatusArmature(kPoisoned.tag, kPoisoned.armature, kPoisoned.z, m_cardData->getPoisoned() != 0);
}

void VarnCard::_updateAnimationBloodthirst() {
    _setStatusArmature(kBloodthirst.tag, kBloodthirst.armature, kBloodthirst.z,
                       m_cardData->isTypeBloodthirst());
}

void VarnCard::_updateAnimationInvincible() {
    // The face is part of the condition here, so a face-down card loses this armature instead of
    // hiding it. The first refresh after it turns face up creates a new one, playing from the
    // start.
    _setStatusArmature(kInvincible.tag, kInvincible.armature, kInvincible.z,
                       m_cardData->isTypeInvincible() && m_cardFace);
}

void VarnCard::_updateAnimationFlying() {
    _setStatusArmature(kFlying.tag, kFlying.armature, kFlying.z, m_cardData->isTypeFlying());
    // The shared helper leaves an existing armature's visibility alone, so it is set again here to
    // follow the card's current face.
    _setChildVisible(kFlying.tag, m_cardFace);
}

void VarnCard::_updateChangeCommanderAnim() {
    const VarnCardData& record = *m_cardData;
    // An ally record in area 7 has crossed, while the same record in area 6 has not. Outside the
    // other side's rows the method returns early and leaves any mark as it is.
    const bool crossed = (record.isTypeAlly() && isIn(kOpponentRows, m_area)) ||
                         (record.isTypeEnemy() && isIn(kPlayerRows, m_area));
    if (!crossed) return;
    // A card that crosses sides gets the mark; crossing again takes it away.
    _setStatusArmature(kChangeCommander.tag, kChangeCommander.armature, kChangeCommander.z,
                       !_child(kChangeCommander.tag));
    // This overrides the visibility taken from the card's face at creation, so a new mark shows
    // even on a face-down card.
    _setChildVisible(kChangeCommander.tag, true);
}

void VarnCard::removeChangeCommanderAnim() { _removeChildIfPresent(kTagChangeCommander); }

engine::FiniteTimeAction* VarnCard::addCardDemoHand() {
    const engine::Size& size = getContentSize();
    // An earlier hand goes first, so a repeated call leaves one hand under the tag.
    _removeChildIfPresent(kTagDemoHand);
    auto* hand = VarnArt::createSprite(kDemoHand);
    hand->setAnchorPoint(engine::Vec2::ANCHOR_MIDDLE);
    hand->setPosition(engine::Vec2(size.width, 0));
    // The hand is on the card as soon as this method returns, but stays transparent until the
    // caller runs the action. It then fades in while shrinking from 5 times its size to 1 within
    // 0.2 seconds.
    hand->setOpacity(0);
    hand->setScale(kDemoHandFarScale);
    addChild(hand, kZDemoHand, kTagDemoHand);

    std::vector<engine::FiniteTimeAction*> parts = {
        engine::CallFunc::create([] { VarnSoundPlayer::playSound(VarnSound::kCardTake); }),
        engine::TargetedAction::create(hand,
                                       engine::Spawn::create(engine::FadeIn::create(kDemoHandTime),
                                                             engine::ScaleTo::create(kDemoHandTime, 1))),
    };
    // The hand's shadow hangs on the card's shadow and so moves with it. A card without a shadow
    // gets the hand alone.
    if (engine::Node* shadow = _child(kTagShadow)) {
        varn_game::removeOptionalChild(shadow, kTagDemoHandShadow);
        auto* handShadow = VarnArt::createSprite(kDemoHandShadow);
        handShadow->setAnchorPoint(engine::Vec2::ANCHOR_MIDDLE);
        handShadow->setPosition(engine::Vec2(size.width / 2, -size.height / 2));
        handShadow->setOpacity(0);
        handShadow->setScale(kDemoHandFarScale);
        shadow->addChild(handShadow, kZDemoHandShadow, kTagDemoHandShadow);
        parts.push_back(engine::TargetedAction::create(
            handShadow, engine::Spawn::create(engine::FadeTo::create(kDemoHandTime, kDemoHandShadowOpacity),
                                              engine::ScaleTo::create(kDemoHandTime, 1))));
    }
    return engine::Spawn::create(parts);
}

engine::FiniteTimeAction* VarnCard::setRemoveCardDemoHand() {
    std::vector<engine::FiniteTimeAction*> leave = {
        engine::CallFunc::create([] { VarnSoundPlayer::playSound(VarnSound::kCardPut); })};
    std::vector<engine::FiniteTimeAction*> remove;
    engine::Node* shadow = _child(kTagShadow);
    // The nodes are looked up when the action is built, not when it runs, so the hand must already
    // have been added by then.
    for (engine::Node* node :
         {_child(kTagDemoHand), shadow ? shadow->getChildByTag(kTagDemoHandShadow) : nullptr}) {
        if (!node) continue;
        leave.push_back(engine::TargetedAction::create(
            node, engine::Spawn::create(engine::FadeOut::create(kDemoHandTime),
                                        engine::ScaleTo::create(kDemoHandTime, kDemoHandFarScale))));
        // Removal is kept apart from the fade because parts of a spawn start together, and a node
        // removed at once would never be seen leaving. With hand and shadow present the sequence
        // has three steps: the shared fade, then one removal for each.
        remove.push_back(engine::TargetedAction::create(node, engine::RemoveSelf::create()));
    }
    // Without a hand the sequence only plays the sound and its time.
    if (remove.empty()) leave.push_back(engine::DelayTime::create(kDemoHandTime));
    std::vector<engine::FiniteTimeAction*> steps = {engine::Spawn::create(leave)};
    steps.insert(steps.end(), remove.begin(), remove.end());
    return engine::Sequence::create(steps);
}
