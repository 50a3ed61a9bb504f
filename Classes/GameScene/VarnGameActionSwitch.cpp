// The player's choice among cards of equal initiative: the switch buttons shown or greyed for the
// actor, and the previous/next buttons that hand the turn to another of those cards.
#include <utility>
#include <vector>

#include "Classes/GameEffects/VarnSoundPlayer.h"
#include "Classes/GameScene/VarnCard.h"
#include "Classes/GameScene/VarnGame.h"
#include "Classes/GameScene/VarnGameLogic.h"
#include "Classes/GameScene/VarnGameTags.h"
#include "data/VarnSoundId.h"
#include "engine/base/Array.h"
#include "engine/platform/Log.h"
#include "engine/ui/Widget.h"

using namespace varn_game;

namespace {

// Full opacity doubles as the mark of an enabled button, since the touch handler ignores a button
// at any other value.
constexpr int kFullOpacity = 255;
constexpr float kPressedScale = 1.05f;

}  // namespace

// The actor comes first, followed by the cards of arrayCards_ that compareAllyCardsOnActivity
// accepts against it. The list is empty when the node is not a VarnCard or when there is no card
// array yet.
std::vector<engine::Node*> VarnGame::_getAllyCardsOfInitiative(engine::Node* actorNode) const {
    std::vector<engine::Node*> cards;
    auto* actor = dynamic_cast<VarnCard*>(actorNode);
    if (!actor || !arrayCards_) return cards;
    cards.push_back(actor);
    const VarnGameLogic logic(arrayCards_.get(), actor);
    for (engine::Ref* object : *arrayCards_) {
        auto* card = dynamic_cast<VarnCard*>(object);
        if (card && logic.compareAllyCardsOnActivity(actor, card)) cards.push_back(card);
    }
    return cards;
}

void VarnGame::_checkAllyCardsInitiative(engine::Node* card) {
    // The list includes the actor itself, so a choice needs at least two entries.
    const bool choice = _getAllyCardsOfInitiative(card).size() > 1;
    if (engine::ui::Widget* next = _getWidget(kTagPanelTime, "ImageViewNextCard"))
        next->setOpacity(choice ? kFullOpacity : kDimmedOpacity);
    _showSwitchCardButton(choice);
}

void VarnGame::_onTouchNextCardButton(engine::Ref* sender, engine::ui::TouchEventType event) {
    auto* button = dynamic_cast<engine::ui::Widget*>(sender);
    if (!button || !_isButtonTouchEnable() || button->getOpacity() != kFullOpacity) return;
    switch (event) {
        case engine::ui::TOUCH_EVENT_BEGAN:
            // The press multiplies the scale and both the cancel and the release divide by the
            // same factor, so a button at scale 1 goes to 1.05 and back to 1.
            button->setScale(button->getScale() * kPressedScale);
            VarnSoundPlayer::playSound(VarnSound::kButton);
            return;
        case engine::ui::TOUCH_EVENT_CANCELED:
            button->setScale(button->getScale() / kPressedScale);
            return;
        case engine::ui::TOUCH_EVENT_ENDED:
            button->setScale(button->getScale() / kPressedScale);
            break;
        default:
            return;
    }
    engine::log("_onTouchNextCardButton");
    VarnSoundPlayer::playSound(VarnSound::kNextCard);
    engine::Node* actor = _getCardActive();
    if (!actor) return;
    for (engine::Ref* object : *arrayCards_)
        if (auto* card = dynamic_cast<VarnCard*>(object)) card->setAllLightOff();

    std::vector<engine::Node*> cards = _getAllyCardsOfInitiative(actor);
    // Ordered by x, so that previous and next follow the cards from left to right on the screen.
    // Cards at 300, 100 and 200 become 100, 200 and 300; cards with equal x keep their order, as
    // only a strictly greater x swaps.
    for (size_t pass = 0; pass + 1 < cards.size(); ++pass)
        for (size_t j = 0; j + 1 < cards.size(); ++j)
            if (cards[j]->getPositionX() > cards[j + 1]->getPositionX()) std::swap(cards[j], cards[j + 1]);
    size_t index = 0;
    while (index < cards.size() && cards[index] != actor) ++index;
    const size_t count = cards.size();
    // Adding count before taking one away keeps the unsigned index from wrapping below zero. With
    // three cards, previous from index 0 gives (0 + 3 - 1) % 3 = 2, and next from index 2 gives 0.
    if (button->getTag() == kTagSwitchPrevious)
        index = (index + count - 1) % count;
    else if (button->getTag() == kTagSwitchNext)
        index = (index + 1) % count;

    // A lone card, or a sender with neither switch tag, leads back to the same actor, which is
    // then marked and activated again.
    cardActive_ = cards[index];
    _markCardTargets(cardActive_);
    _setGameCardActive(cardActive_, false);
}
