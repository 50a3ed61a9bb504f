// The short notices on a card: the hint that it found no target, staggered over the cards of one
// search, and the ripple of the table's force field where the card lands or is hit.
#include <algorithm>

#include "Classes/GameEffects/VarnArt.h"
#include "Classes/GameEffects/VarnForceField.h"
#include "Classes/GameScene/VarnCard.h"
#include "Classes/GameScene/VarnGameTags.h"
#include "data/VarnCardData.h"
#include "data/VarnLocalized.h"
#include "engine/actions/Actions.h"
#include "engine/platform/Log.h"
#include "engine/render/LabelBMFont.h"

namespace {

constexpr const char* kNoTargetPicture = "icon/icon_notarget.png";
constexpr const char* kNoTargetFont = "fonts/play_18_0.fnt";
constexpr const char* kNoTargetText = "PG_noTarget";
constexpr int kZNoTarget = 1;
constexpr float kNoTargetDrop = 0.25f;  // of the hint's height, below the card's top
constexpr float kNoTargetTextX = 5;
constexpr engine::Color3B kNoTargetColor{0, 0, 0};
constexpr float kNoTargetStagger = 0.2f;
constexpr float kNoTargetFadeIn = 0.2f;
constexpr uint8_t kNoTargetOpacity = 200;
constexpr float kNoTargetHold = 0.8f;
constexpr float kNoTargetFadeOut = 0.5f;

// The hint's fade; the hint itself removes itself at the end, its text goes with it.
engine::Sequence* noTargetFade(float delay, bool removeAtEnd) {
    return engine::Sequence::create(
        engine::DelayTime::create(delay), engine::FadeTo::create(kNoTargetFadeIn, kNoTargetOpacity),
        engine::DelayTime::create(kNoTargetHold), engine::FadeTo::create(kNoTargetFadeOut, 0),
        removeAtEnd ? static_cast<engine::FiniteTimeAction*>(engine::RemoveSelf::create())
                    : engine::DelayTime::create(0));
}

}  // namespace

void VarnCard::showNoTargetInfo(int attempt) {
    if (attempt == 0) {
        _removeChildIfPresent(kTagNoTarget);
        return;
    }
    if (!_child(kTagNoTarget) && !m_cardData->isCardMadeMove()) {
        const engine::Size& size = getContentSize();
        engine::Sprite* hint = VarnArt::createSprite(kNoTargetPicture);
        const engine::Size& hintSize = hint->getContentSize();
        hint->setPosition(engine::Vec2(size.width / 2, size.height - kNoTargetDrop * hintSize.height));
        hint->setOpacity(0);
        // Attempt n shows 0.2 s after attempt n - 1; a number below 1 shows at once.
        const float delay = static_cast<float>(std::max(attempt - 1, 0)) * kNoTargetStagger;
        if (engine::LabelBMFont* text =
                engine::LabelBMFont::create(VarnLocalized::getString(kNoTargetText), kNoTargetFont)) {
            text->setPosition(engine::Vec2(kNoTargetTextX, hintSize.height / 2));
            text->setColor(kNoTargetColor);
            text->setOpacity(0);
            text->runAction(noTargetFade(delay, false));
            hint->addChild(text);
        }
        hint->runAction(noTargetFade(delay, true));
        addChild(hint, kZNoTarget, kTagNoTarget);
    }
    if (m_cardData->isTypePassNoTarget()) setCardGlobalDisable(true);
}

void VarnCard::showForceField(int strength) {
    if (strength < 1 || m_area == kAreaPlayerHand || m_area == kAreaOpponentHand) return;
    // A card taken out of the battle has no place on the table to ripple.
    if (!isRunning()) return;
    engine::Node* table = _getTableNode();
    auto* field =
        table ? dynamic_cast<VarnForceField*>(table->getChildByTag(varn_game::kTagForceField)) : nullptr;
    if (!field) {
        engine::log("VarnCard: no force field for %s", m_cardData->getName());
        return;
    }
    const engine::Vec2 at = getPosition();
    field->showTouchEffectPos(engine::Vec2(at.x + getContentSize().width / 4, at.y), strength);
}
