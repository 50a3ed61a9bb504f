// Opening a pack: the explosion, the draw under the pack's guarantees and the rarity odds, the one
// write of the pack and its cards, the cards flying into the strip, and the strip itself (merging,
// order, size, fading at the edges, arrows).
#include <algorithm>
#include <string>
#include <tuple>

#include "Classes/GameEffects/VarnArt.h"
#include "Classes/GameEffects/VarnSoundPlayer.h"
#include "data/VarnAllCardData.h"
#include "data/VarnCardData.h"
#include "data/VarnSoundId.h"
#include "engine/actions/Actions.h"
#include "engine/platform/Log.h"
#include "engine/platform/Random.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "menus/VarnBoosterCard.h"
#include "menus/VarnBoosterElement.h"
#include "menus/VarnBoosters.h"
#include "store/VarnWorkingDB.h"
#include "ui/VarnCardArt.h"
#include "ui/VarnScreenControls.h"

namespace {

constexpr const char* kExplosionParticle = "particle/explosionbig.plist";
constexpr float kExplosionScale = 1.2f;
const engine::Vec2 kExplosionPosition{640, 484};
constexpr int kZExplosion = 1000;

constexpr const char* kFlashPicture = "images/whitepoint.png";
const engine::Vec2 kFlashPosition{640, 384};
constexpr float kFlashWidth = 1280;
constexpr float kFlashHeight = 768;
constexpr int kZFlash = 999;
// The delay and the rise make 0.3 seconds from the touch to the draw of the cards; the flash then
// fades for 0.5 seconds while they fly.
constexpr float kFlashDelay = 0.1f;
constexpr float kFlashUpSeconds = 0.2f;
constexpr uint8_t kFlashOpacity = 155;
constexpr float kFlashDownSeconds = 0.5f;

// The cards' flight from the pack to the strip.
constexpr const char* kLowerPanelName = "Panel_OpenBoostersDown";
constexpr float kFlightStartY = 584;
constexpr int kZFlyingCard = 10;
constexpr float kFlightStagger = 0.025f;
// Growing and shrinking back take this long each, together the 0.25 seconds of the flight, so a
// card lands at its normal size.
constexpr float kFlightGrowSeconds = 0.125f;
constexpr float kFlightGrowScale = 1.5f;
constexpr float kFlightSeconds = 0.25f;
constexpr int kFlightSpreadSteps = 21;
constexpr float kFlightSpreadStep = 20;
constexpr float kFlightSpreadOffset = 200;
// Subtracted from the start height: a card falls from y 584 to y 84 in the lower panel.
constexpr float kFlightDrop = 500;
constexpr int kTagFlightShadow = 7;
constexpr int kZFlightShadow = -3;
constexpr uint8_t kShadowOpacity = 130;
const engine::Vec2 kShadowLifted{35, 35};
// Out, hold and back take 0.0625 + 0.125 + 0.0625 = 0.25 seconds, the length of the flight, so the
// shadow is under its card again on landing.
constexpr float kShadowMoveSeconds = 0.0625f;
constexpr float kShadowHoldSeconds = 0.125f;

// The strip.
constexpr const char* kStripName = "ScrollViewDown";
constexpr int kZStripCard = 1;
constexpr float kTileFirstX = 0.7f;
constexpr float kTileStep = 1.2f;
constexpr float kSortSeconds = 0.2f;
constexpr float kFadeInterval = 0.01f;
constexpr int kFadeTimesAfterArrow = 10;

// The order of the strip: fewer command points first, then lower initiative, lower maximum per
// deck, lower card type and a shorter identifier.
auto sortKey(const VarnBoosterCard* tile) {
    // The tile must have card data, as it is read without a check. The tuple compares field by
    // field, a later one deciding only when the earlier ones are equal. The last is the length of
    // the name, so names of equal length tie.
    const VarnCardData* card = tile->getCardData();
    return std::make_tuple(card->getCommandPoints(), card->getInitiative(), card->getMaxInDeck(),
                           card->getCardType(), tile->getName().size());
}

}  // namespace

engine::ui::ScrollView* VarnBoosters::_strip() const {
    return dynamic_cast<engine::ui::ScrollView*>(_getWidget(kTagDownNode, kStripName));
}

void VarnBoosters::_onTouchOpenButton(engine::Ref* sender, engine::ui::TouchEventType event) {
    auto* element = dynamic_cast<VarnBoosterElement*>(sender);
    if (!element || m_leaving) return;
    // The press feedback is evaluated first, so the pack still reacts to the finger when the zoom
    // or a running opening keeps it from being opened.
    if (!varn_screen::pressFeedback(element, event) || isZoomed() || isBusy()) return;
    VarnBoosterElement* shown = _visibleBooster();
    if (!shown) return;
    // A pack without a card count (its data file is missing or bad) would explode into nothing.
    if (shown->getGuaranteedCardCount() <= 0) {
        engine::log("VarnBoosters: the pack %s has no cards; it stays closed", shown->getName().c_str());
        return;
    }
    _playExplosionBig();
}

// Starts the opening and marks the screen busy, which blocks further openings, the pack arrows and
// the way back to the menu. The mark is cleared in _callbackExplosionBigFinish when the draw or
// the write fails, otherwise in _calbackPutAllCardDownPanel.
void VarnBoosters::_playExplosionBig() {
    m_busy = true;
    engine::Node* effects = getChildByTag(kTagLayoutRoot)->getChildByTag(kTagEffectsNode);
    // A layout without the effects node gets the explosion and the flash on the layer itself.
    if (!effects) effects = this;
    if (engine::Node* old = effects->getChildByTag(kTagExplosion)) old->removeFromParent();
    if (engine::ParticleSystem* explosion = engine::ParticleSystem::create(kExplosionParticle)) {
        explosion->setScale(kExplosionScale);
        explosion->setPosition(kExplosionPosition);
        effects->addChild(explosion, kZExplosion, kTagExplosion);
    }
    engine::Sprite* flash = VarnArt::createSprite(kFlashPicture);
    const engine::Size size = flash->getContentSize();
    // Stretches the picture to 1280 x 768 whatever its own size; a picture of size zero keeps its
    // scale, as the division would have no usable result.
    if (size.width > 0 && size.height > 0) {
        flash->setScaleX(kFlashWidth / size.width);
        flash->setScaleY(kFlashHeight / size.height);
    }
    flash->setPosition(kFlashPosition);
    flash->setOpacity(0);
    effects->addChild(flash, kZFlash, kTagFlash);
    // The callback sits between the rise and the fall of the flash, so the pack's change and the
    // first cards appear at its brightest moment.
    flash->runAction(engine::Sequence::create(
        engine::DelayTime::create(kFlashDelay), engine::FadeTo::create(kFlashUpSeconds, kFlashOpacity),
        engine::CallFunc::create(this, callfunc_selector(VarnBoosters::_callbackExplosionBigFinish)),
        engine::FadeTo::create(kFlashDownSeconds, 0), engine::RemoveSelf::create(), nullptr));
    // Picks kCardDamage1 or the sound numbered right after it, so the two identifiers must stay
    // next to each other.
    VarnSoundPlayer::playSound(engine::Random::next() % 2 + VarnSound::kCardDamage1);
}

// Turns the shown pack into cards in two steps: rollPack settles how many cards of each rarity it
// holds, then the card data picks cards for those counts and the pack's faction. The list is empty
// when no pack is shown or no card was found.
std::vector<VarnCardData*> VarnBoosters::_getObtainCardProbability() {
    std::vector<VarnCardData*> cards;
    VarnBoosterElement* element = _visibleBooster();
    if (!element) return cards;
    const VarnPackRarities pack =
        m_odds.rollPack(element->getGuaranteedPlatinum(), element->getGuaranteedGold(),
                        element->getGuaranteedSilver(), element->getGuaranteedCardCount());
    VarnAllCardData::sharedAllCardData()->getCardDataUnderTerms(cards, element->getFraction(), pack.platinum,
                                                                pack.gold, pack.silver, pack.bronze);
    return cards;
}

// The order matters: the cards are drawn, then written together with the pack's deduction, and
// only then shown. A refused write thus leaves the pack unopened and no card on the screen. On
// success m_busy stays set until the last card has landed.
void VarnBoosters::_callbackExplosionBigFinish() {
    const std::vector<VarnCardData*> cards = _getObtainCardProbability();
    // Whatever happens to the draw, the scene must not stay busy.
    if (cards.empty()) {
        engine::log("VarnBoosters: the pack gave no card; it stays closed");
        m_busy = false;
        return;
    }
    if (!_subtractBooster(cards)) {
        m_busy = false;
        return;
    }
    _flyCards(cards);
}

bool VarnBoosters::_subtractBooster(const std::vector<VarnCardData*>& cards) {
    // Keeps the element alive through subtractBoosterCount, which takes it out of the holder when
    // none is left.
    engine::RefPtr<VarnBoosterElement> element(_visibleBooster());
    if (!element) return false;
    // The data base gets each card once with its number of copies: a draw of A, B, A becomes A 2
    // and B 1.
    VarnWorkingDB::CardList drawn;
    for (const VarnCardData* card : cards) {
        auto same = std::find_if(drawn.begin(), drawn.end(),
                                 [card](const auto& entry) { return entry.first == card->getName(); });
        if (same == drawn.end())
            drawn.emplace_back(card->getName(), 1);
        else
            ++same->second;
    }
    int left = 0;
    if (!VarnWorkingDB().openBooster(element->getName(), drawn, left)) {
        engine::log("VarnBoosters: the pack %s could not be opened", element->getName().c_str());
        return false;
    }
    // Worked out before the subtraction changes the element's count, and never below 0.
    const int newCount = element->getBoosterCount() < 1 ? 0 : element->getBoosterCount() - 1;
    element->subtractBoosterCount();
    // Closes the gap left by a kind that ran out: tags 0 and 2 become 0 and 1. _switchBooster
    // steps through the tags up to the number of elements and would miss a pack otherwise.
    int tag = 0;
    if (engine::ui::Widget* holder = _holder())
        for (engine::Node* child : holder->getChildren())
            if (dynamic_cast<VarnBoosterElement*>(child)) child->setTag(tag++);
    // The kind just used up has left the holder, so another must be brought in. While packs of the
    // kind remain, it stays shown and can be touched again.
    if (newCount == 0) _switchBooster(kTagArrowPrevious);
    return true;
}

void VarnBoosters::_flyCards(const std::vector<VarnCardData*>& cards) {
    engine::ui::Widget* panel = _getWidget(kTagDownNode, kLowerPanelName);
    // The cards are already saved, so without the panel only their flight is dropped; the closing
    // step still has to run to end the busy state.
    if (!panel) {
        _calbackPutAllCardDownPanel();
        return;
    }
    m_cardsInFlight = 0;
    for (size_t i = 0; i < cards.size(); ++i) {
        VarnBoosterCard* card = VarnBoosterCard::create(cards[i]);
        // A card that could not be created is not counted in m_cardsInFlight, as no landing would
        // ever count it down again.
        if (!card) continue;
        // Cards set off one after another: the fifth, with index 4, waits 0.1 seconds and lands
        // after 0.35.
        const float delay = static_cast<float>(i) * kFlightStagger;
        card->setPosition(engine::Vec2(panel->getContentSize().width / 2, kFlightStartY));
        card->setScale(0);
        panel->addChild(card, kZFlyingCard);
        // The remainder 0 to 20 becomes a sideways move from -200 to 200 in steps of 20; 10 gives
        // a straight fall.
        const engine::Vec2 spread(
            static_cast<float>(engine::Random::next() % kFlightSpreadSteps) * kFlightSpreadStep -
                kFlightSpreadOffset,
            -kFlightDrop);
        card->runAction(engine::Sequence::create(
            engine::DelayTime::create(delay),
            engine::Spawn::create(
                engine::Sequence::create(engine::ScaleTo::create(kFlightGrowSeconds, kFlightGrowScale),
                                         engine::ScaleTo::create(kFlightGrowSeconds, 1), nullptr),
                engine::MoveBy::create(kFlightSeconds, spread), nullptr),
            engine::CallFuncN::create(this, callfuncN_selector(VarnBoosters::_calbackPutCardDownPanel)),
            nullptr));
        // The shadow is a child of the card, so it flies and scales with it, and its negative z
        // order puts it behind. Its sequence begins with the same delay as the card's to keep the
        // two in step.
        engine::Sprite* shadow = VarnArt::createSprite(VarnCardArt::kShadow);
        shadow->setOpacity(kShadowOpacity);
        const engine::Vec2 centre(card->getContentSize().width / 2, card->getContentSize().height / 2);
        shadow->setPosition(centre);
        card->addChild(shadow, kZFlightShadow, kTagFlightShadow);
        shadow->runAction(engine::Sequence::create(
            engine::DelayTime::create(delay),
            engine::MoveTo::create(kShadowMoveSeconds, centre + kShadowLifted),
            engine::DelayTime::create(kShadowHoldSeconds), engine::MoveTo::create(kShadowMoveSeconds, centre),
            engine::RemoveSelf::create(), nullptr));
        ++m_cardsInFlight;
    }
    // With no card in the air no landing callback will come, so the opening is closed here.
    if (m_cardsInFlight == 0) _calbackPutAllCardDownPanel();
}

VarnBoosterCard* VarnBoosters::_isCardPresentInPanelAddCard(const std::string& cardId) const {
    engine::ui::ScrollView* strip = _strip();
    // Tiles being taken have an empty name, so an empty identifier would match one of them.
    if (!strip || cardId.empty()) return nullptr;
    for (engine::Node* child : strip->getChildren()) {
        auto* tile = dynamic_cast<VarnBoosterCard*>(child);
        if (tile && tile->getName() == cardId) return tile;
    }
    return nullptr;
}

// Moves a landed card from the lower panel to the strip, or adds it to the tile of the same card
// if there is one.
void VarnBoosters::_calbackPutCardDownPanel(engine::Node* node) {
    // removeFromParent below gives up the panel's hold on the card; this reference keeps it until
    // the strip takes it. A merged card is let go at the end of the method.
    engine::RefPtr<VarnBoosterCard> card(dynamic_cast<VarnBoosterCard*>(node));
    engine::ui::ScrollView* strip = _strip();
    if (card) {
        // The flight's shadow must not travel into the strip with the card.
        if (engine::Node* shadow = card->getChildByTag(kTagFlightShadow)) shadow->removeFromParent();
        card->stopAllActions();
        card->removeFromParent();
    }
    if (card && strip) {
        strip->jumpToLeft();
        if (VarnBoosterCard* same = _isCardPresentInPanelAddCard(card->getName())) {
            same->addCardCount();
        } else {
            card->setScale(1);
            // A provisional place in the middle; _sortCard slides the tile to its slot once the
            // last card has landed.
            card->setPosition(
                engine::Vec2(strip->getContentSize().width / 2, strip->getContentSize().height / 2));
            card->setTouchEnabled(true);
            card->addTouchEventListener(this, toucheventselector(VarnBoosters::_onTouchCard));
            strip->addChild(card.get(), kZStripCard);
        }
    }
    // Counts down even when the card or the strip was missing, otherwise the screen would stay
    // busy. The check against 0 keeps a stray call from closing the opening twice.
    if (m_cardsInFlight > 0 && --m_cardsInFlight == 0) _calbackPutAllCardDownPanel();
}

// Closes an opening, whether the cards flew or not: sizes the strip, orders its tiles and frees
// the screen for the next pack.
void VarnBoosters::_calbackPutAllCardDownPanel() {
    if (engine::ui::ScrollView* strip = _strip())
        _setSizeScrollPane(strip, kStripVisibleTiles, kStripSpacing);
    _sortCard();
    m_busy = false;
    VarnWorkingDB().addOpenBoosters();
}

void VarnBoosters::_setSizeScrollPane(engine::ui::ScrollView* strip, int count, float spacing) {
    const std::vector<engine::Node*>& tiles = strip->getChildren();
    // Up to the visible number of tiles the inner area equals the strip, leaving nothing to
    // scroll. Beyond it there is at least one tile, so front() below is valid.
    if (static_cast<int>(tiles.size()) <= count) {
        strip->setInnerContainerSize(strip->getContentSize());
        return;
    }
    const float width = tiles.front()->getContentSize().width;
    // For tiles 100 wide and a spacing of 0.2, seven tiles give 20 + 840 = 860. The step is the
    // one _sortCard uses, so the two must change together.
    const float inner = width * spacing + width * kTileStep * static_cast<float>(tiles.size());
    strip->setInnerContainerSize(engine::Size(inner, strip->getContentSize().height));
}

// Slides the tiles to their slots in sortKey order. Tiles being taken are left out, so they hold
// no slot while they shrink.
void VarnBoosters::_sortCard() {
    engine::ui::ScrollView* strip = _strip();
    if (!strip) return;
    std::vector<VarnBoosterCard*> tiles;
    for (engine::Node* child : strip->getChildren())
        if (auto* tile = dynamic_cast<VarnBoosterCard*>(child); tile && !tile->getName().empty())
            tiles.push_back(tile);
    // Swapping neighbours only when the right one comes first keeps equal tiles in strip order.
    std::stable_sort(tiles.begin(), tiles.end(), [](const VarnBoosterCard* a, const VarnBoosterCard* b) {
        return sortKey(a) < sortKey(b);
    });
    for (size_t i = 0; i < tiles.size(); ++i) {
        VarnBoosterCard* tile = tiles[i];
        const float width = tile->getContentSize().width;
        // Stops only an earlier sorting move, found by its tag, so two moves do not pull at one
        // tile and its other actions go on.
        tile->stopActionByTag(kActionTagSort);
        // For tiles 100 wide the slots lie at x 70, 190, 310 and so on; the height is kept.
        engine::Action* move = engine::MoveTo::create(
            kSortSeconds,
            engine::Vec2(width * (kTileFirstX + kTileStep * static_cast<float>(i)), tile->getPositionY()));
        move->setTag(kActionTagSort);
        tile->runAction(move);
    }
    // The fading depends on where a tile stands, so it is worked out again after the moves have
    // had their time.
    runAction(engine::Sequence::create(engine::DelayTime::create(kSortSeconds),
                                       engine::CallFunc::create([this] { _updateOpacityCards(0); }),
                                       nullptr));
}

void VarnBoosters::_updateOpacityCards(float) {
    _scrollEventCardsScrool(nullptr, engine::ui::SCROLLVIEW_EVENT_SCROLLING);
}

// Sets each tile's opacity from its horizontal place on the screen. Both arguments are ignored,
// which lets _updateOpacityCards call it without a real scroll event.
void VarnBoosters::_scrollEventCardsScrool(engine::Ref*, engine::ui::ScrollviewEventType) {
    engine::ui::ScrollView* strip = _strip();
    if (!strip) return;
    for (engine::Node* child : strip->getChildren())
        if (auto* tile = dynamic_cast<VarnBoosterCard*>(child))
            tile->setOpacityCard(varn_screen::edgeOpacity(tile->getWorldPosition().x));
}

void VarnBoosters::_fadeCardsFor(int times, float interval) {
    // A press during an earlier run starts the count anew instead of adding to it.
    unschedule(schedule_selector(VarnBoosters::_updateOpacityCards));
    // The first run is not part of the repeat count, so 10 times are passed as 9. times must be at
    // least 1, since 0 would wrap to a huge unsigned number.
    schedule(schedule_selector(VarnBoosters::_updateOpacityCards), interval, static_cast<unsigned>(times - 1),
             0);
}

void VarnBoosters::_onTouchScroolViewButton(engine::Ref* sender, engine::ui::TouchEventType event) {
    auto* arrow = dynamic_cast<engine::ui::Widget*>(sender);
    if (!arrow || m_leaving || !varn_screen::pressFeedback(arrow, event)) return;
    // Any arrow whose tag is not kTagStripToStart scrolls towards the end.
    varn_screen::scrollStripStep(_strip(), arrow->getTag() == kTagStripToStart);
    _fadeCardsFor(kFadeTimesAfterArrow, kFadeInterval);
}
