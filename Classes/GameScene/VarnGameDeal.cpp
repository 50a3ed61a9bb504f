// Dealing: the hands from the packs at the start and after every round, and a mission's start cards
// straight onto the table, each with the packs' lid animation.
#include <algorithm>
#include <cstdio>

#include "Classes/GameScene/VarnGame.h"
#include "Classes/GameScene/VarnGameDeck.h"
#include "Classes/GameScene/VarnGameIntellect.h"
#include "Classes/GameScene/VarnGameIntellectFire.h"
#include "Classes/GameScene/VarnGameTags.h"
#include "Classes/GameScene/VarnOptionalChild.h"
#include "Classes/GameScene/VarnPackLid.h"
#include "Classes/GameScene/VarnSortInfo.h"
#include "Classes/GameScene/VarnStatisticValue.h"
#include "Classes/GameScene/VarnStatistics.h"
#include "data/VarnAllCardData.h"
#include "data/VarnCampaignSetting.h"
#include "data/VarnCardData.h"
#include "engine/actions/Actions.h"
#include "engine/base/Array.h"
#include "engine/director/Director.h"
#include "engine/platform/Log.h"
#include "engine/platform/Random.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Helper.h"
#include "engine/ui/Text.h"
#include "menus/VarnAchiveManager.h"

using namespace varn_game;

namespace {

constexpr const char* kCardBackPattern = "%s%s.png";
constexpr const char* kCardBackDir = "images/cardback/";
constexpr int kZPackCardBack = 1;
constexpr int kZCardInFlight = 50;

// Per side, index 0 unused: the deal's stagger runs leftwards for the player, rightwards for the
// opponent.
constexpr int kStaggerDirection[] = {0, 1, -1};
// Area numbers as _getPositionCardInToArea knows them: 4 and 5 are the hands, 2 and 3 the unit
// rows.
constexpr int kAreaHand[] = {0, 4, 5};
constexpr int kAreaUnitRow[] = {0, 2, 3};
constexpr int kHandSizeOfSide[] = {0, VarnStatistics::kHandSize1, VarnStatistics::kHandSize2};
// An action card starts in the second or third row of its side, and is recorded in the second.
constexpr int kAreaActionRows[][2] = {{0, 0}, {6, 8}, {7, 9}};

// Falls back to a plain sprite when the frame yields none, so that the pack still gets a child
// under its card back tag.
engine::Sprite* frameSprite(const char* frame) {
    engine::Sprite* sprite = engine::Sprite::createWithSpriteFrameName(frame);
    return sprite ? sprite : engine::Sprite::create();
}

}  // namespace

engine::Node* VarnGame::_getPackNode(int side) const {
    engine::Node* root = getChildByTag(kTagLayoutRoot);
    return root ? root->getChildByTag(_side(side).packTag) : nullptr;
}

engine::ui::Widget* VarnGame::_getPackPanel(int side) const {
    engine::Node* layer = _getLayerByNodeTag(_side(side).packTag);
    return layer ? engine::ui::seekWidgetByName(layer, _side(side).packPanel) : nullptr;
}

engine::Size VarnGame::_getPackSize(int side) const {
    engine::ui::Widget* panel = _getPackPanel(side);
    return panel ? panel->getSize() : engine::Size();
}

// Both deals call this before they take cards, so the labels show the packs as they stood before
// the deal.
void VarnGame::_updateCardPackCount() {
    for (int side = 1; side <= 2; ++side) {
        engine::Node* layer = _getLayerByNodeTag(_side(side).packTag);
        auto* label = layer
                          ? dynamic_cast<engine::ui::TextBase*>(engine::ui::seekWidgetByName(layer, "Value"))
                          : nullptr;
        if (!label) continue;
        char text[16];
        std::snprintf(text, sizeof text, "%d", _side(side).cardsLeft());
        label->setText(text);
    }
}

void VarnGame::_addPackCardBack(int side) {
    engine::Node* pack = _getPackNode(side);
    // The tag is what marks a pack as already having its back, so a repeated call adds no second
    // sprite.
    if (!pack || pack->getChildByTag(kTagPackCardBack)) return;
    const std::string back = static_cast<int>(cardBacks_.size()) >= side ? cardBacks_[side - 1] : "";
    char frame[128];
    std::snprintf(frame, sizeof frame, kCardBackPattern, kCardBackDir, back.c_str());
    engine::Sprite* sprite = frameSprite(frame);
    const engine::Size size = _getPackSize(side);
    sprite->setPosition(size.width / 2, size.height / 2);
    pack->addChild(sprite, kZPackCardBack, kTagPackCardBack);
}

void VarnGame::_removeEmptyPackCardBacks() {
    for (int side = 1; side <= 2; ++side) {
        engine::Node* pack = _getPackNode(side);
        if (_side(side).cardsLeft() == 0 && pack) removeOptionalChild(pack, kTagPackCardBack);
    }
}

// Leaves at least two entries, none of them empty. _dealSide indexes the list by side - 1 without
// a check, so both deals call this first.
void VarnGame::_fillCardBacks() {
    for (std::string& back : cardBacks_)
        if (back.empty()) back = VarnGameDeck::kSpareCardBack;
    while (cardBacks_.size() < 2) cardBacks_.emplace_back(VarnGameDeck::kSpareCardBack);
}

// Takes up to count cards from the side's deck, appending the nodes to cards and two actions per
// card to flights. The deck index and the next tag are references into the side's state, so a
// later deal goes on where this one stopped. The nodes have no parent yet; _addCardsToPlay gives
// them one.
void VarnGame::_dealSide(int side, int count, bool toTable, std::vector<engine::Node*>& cards,
                         std::vector<engine::FiniteTimeAction*>& flights) {
    SideState& state = _side(side);
    const std::vector<std::string>& deck = state.deck;
    int& index = state.deckIndex;
    int& nextTag = state.nextTag;
    const engine::Point home = state.packPosition;
    const engine::Size packSize = _getPackSize(side);
    for (int i = 0; i < count && index < static_cast<int>(deck.size()); ++i) {
        // The index moves on before the card is created, so a name that yields no card still uses
        // up its place in the deck and one of the count: five asked for with one such name deals
        // four. Its tag is not spent.
        const std::string& name = deck[static_cast<size_t>(index++)];
        engine::Node* card = _createCardNode(name, cardBacks_[static_cast<size_t>(side - 1)], side, nextTag);
        if (!card) continue;
        ++nextTag;
        // Every card starts from the centre of its pack.
        card->setPosition(home.x + packSize.width / 2, home.y + packSize.height / 2);
        int area = kAreaHand[side];
        if (toTable) {
            const VarnCardData* record = _getCardRecord(card);
            area = record && record->getCardType() == VarnCardData::kActionCardType
                       ? kAreaActionRows[side][engine::Random::next() % 2]
                       : kAreaUnitRow[side];
        }
        // The third card (i = 2) gets 2 * kDealStagger for the player and -2 * kDealStagger for
        // the opponent. A flight subtracts the offset from the target's x, so a positive one leads
        // to the left.
        const int stagger = i * kDealStagger * kStaggerDirection[side];
        // The card is raised when its own flight begins, not when it is created, so each one rises
        // over the others as it leaves the pack. The parent is checked then because the node is
        // parentless while this action is being built.
        engine::FiniteTimeAction* front =
            engine::TargetedAction::create(card, engine::CallFunc::create([card] {
                                               if (card->getParent())
                                                   card->getParent()->reorderChild(card, kZCardInFlight);
                                           }));
        flights.push_back(front);
        flights.push_back(
            _getCardFlight(card, kDealFlightSeconds, _getPositionCardInToArea(card, area), stagger));
        cards.push_back(card);
    }
}

// The first deal creates the array and hands it to the other classes; later deals append to that
// same array, since those classes were given a raw pointer to it. Only hand deals ask for sorting.
void VarnGame::_addCardsToPlay(const std::vector<engine::Node*>& cards, bool sort) {
    if (!arrayCards_) {
        // Created even by a deal without cards, so the later phases always find the array.
        arrayCards_ = engine::Array::create();
        for (engine::Node* card : cards) arrayCards_->addObject(card);
        // Comes after the cards are added, so the other classes receive an array that already
        // holds them.
        _passArrayCardsOtherClasses();
    } else {
        engine::log("the second hand of cards");
        for (engine::Node* card : cards) arrayCards_->addObject(card);
    }
    if (sort) _sortCardinArray();
    engine::Node* root = getChildByTag(kTagLayoutRoot);
    // The nodes must be in the layout before _runDeal starts, as the flights reorder them within
    // their parent.
    for (engine::Node* card : cards) root->addChild(card);
}

engine::FiniteTimeAction* VarnGame::_getLidOpen(int side, bool play) {
    if (!play) return nullptr;
    return varn_pack::lidOpen(getChildByTag(kTagLayoutRoot), _getPackNode(side), _side(side).packPosition,
                              _getPackSize(side), _getPackLid(side), lidShadows_[side - 1]);
}

engine::FiniteTimeAction* VarnGame::_getLidClose(int side, bool play) {
    engine::Node* shadow = lidShadows_[side - 1];
    if (!play || !shadow) return nullptr;
    // The slot is cleared while the action is being built, not when it runs, so one shadow is
    // never given to two closing actions. The local pointer carries it on to lidClose.
    lidShadows_[side - 1] = nullptr;
    return varn_pack::lidClose(shadow, _getPackLid(side));
}

engine::FiniteTimeAction* VarnGame::_getPackSlideAway(int side) {
    return varn_pack::slideAway(_getPackNode(side), _side(side).packPosition, _getPackSize(side).height,
                                side == 1);
}

engine::Node* VarnGame::_getPackLid(int side) const {
    engine::ui::Widget* panel = _getPackPanel(side);
    return panel ? panel->getChildByTag(kTagPackLid) : nullptr;
}

namespace {

// The non-null actions together; null when there is none.
engine::FiniteTimeAction* together(std::vector<engine::FiniteTimeAction*> actions) {
    // The builders return null for a step that is not wanted, so these are dropped before the rest
    // go into a Spawn.
    actions.erase(std::remove(actions.begin(), actions.end(), nullptr), actions.end());
    if (actions.empty()) return nullptr;
    return actions.size() == 1 ? actions.front() : engine::Spawn::create(actions);
}

// Null for an empty list, which lets together() leave out a side that deals nothing.
engine::FiniteTimeAction* inTurn(const std::vector<engine::FiniteTimeAction*>& actions) {
    if (actions.empty()) return nullptr;
    return actions.size() == 1 ? actions.front() : engine::Sequence::create(actions);
}

}  // namespace

// Both lids open, the two sides deal at the same time with each side's cards one after another,
// both lids close, then done runs. The packs slide away after done, so the callback does not wait
// for them.
void VarnGame::_runDeal(const std::vector<engine::FiniteTimeAction*>& flights1,
                        const std::vector<engine::FiniteTimeAction*>& flights2, bool lid1, bool lid2,
                        engine::FiniteTimeAction* done, bool slideAway) {
    std::vector<engine::FiniteTimeAction*> steps;
    // The opening must be built before the closing below: _getLidClose yields nothing while the
    // side's shadow slot is null, and the opening is what receives that slot.
    if (engine::FiniteTimeAction* open = together({_getLidOpen(1, lid1), _getLidOpen(2, lid2)}))
        steps.push_back(open);
    if (engine::FiniteTimeAction* fly = together({inTurn(flights1), inTurn(flights2)})) steps.push_back(fly);
    if (engine::FiniteTimeAction* close = together({_getLidClose(1, lid1), _getLidClose(2, lid2)}))
        steps.push_back(close);
    steps.push_back(done);
    if (slideAway)
        if (engine::FiniteTimeAction* slide = together({_getPackSlideAway(1), _getPackSlideAway(2)}))
            steps.push_back(slide);
    runAction(engine::Sequence::create(steps));
}

// Deals each side what dealCount allows from its hand size, the cards already in its hand area and
// the cards left in its pack. The next phase starts from the callback at the end of the sequence;
// once the game is over nothing is scheduled and the chain of rounds ends here.
void VarnGame::_moveCardsInTheHand() {
    if (isGameOver_) return;
    _updateCardPackCount();
    VarnSortInfo* board = statistics_->getSortInfo();
    int need[3] = {0, 0, 0};
    for (int side = 1; side <= 2; ++side) {
        const int handSize = statistics_->getPlaeyrCPH(kHandSizeOfSide[side])->getValue();
        need[side] = VarnGameDeck::dealCount(handSize, board->getCountCardInArea(kAreaHand[side]),
                                             _side(side).cardsLeft());
    }
    _fillCardBacks();
    // A deck index of 0 means that nothing has been taken from this pack yet, so the back is added
    // on the first deal only.
    for (int side = 1; side <= 2; ++side)
        if (need[side] > 0 && _side(side).deckIndex == 0) _addPackCardBack(side);

    std::vector<engine::Node*> cards;
    std::vector<engine::FiniteTimeAction*> flights[3];
    // The cards go into one shared list, the player's first, but the flights stay apart so that
    // both sides can fly at once.
    for (int side = 1; side <= 2; ++side) _dealSide(side, need[side], false, cards, flights[side]);
    _addCardsToPlay(cards, true);

    engine::FiniteTimeAction* done =
        engine::CallFuncN::create(this, callfuncN_selector(VarnGame::_callbackCardsInTheHand));
    if (cards.empty()) {
        // With nothing to deal the callback must still run, or the battle would stop here; a short
        // delay takes the place of the animation.
        runAction(engine::Sequence::create(engine::DelayTime::create(kNoDealDelaySeconds), done));
    } else {
        _runDeal(flights[1], flights[2], true, true, done, true);
    }
    // The decks were already advanced while the flights were built, so the counts are final here
    // although no card has landed yet.
    _removeEmptyPackCardBacks();
    achiveManager_->setCardsPackCount(_side(1).cardsLeft());
}

// Puts a mission's opening cards on the table by the same steps as a hand deal, but unsorted. Its
// callback then goes on to deal the hands.
void VarnGame::_campaignMoveStartCardsOnTable() {
    if (isGameOver_) return;
    _updateCardPackCount();
    _fillCardBacks();
    int counts[3] = {0, 0, 0};
    for (int side = 1; side <= 2; ++side) {
        // Never more than the pack holds: a start count of 4 with 3 cards left deals 3.
        counts[side] = std::min(_side(side).startCount, _side(side).cardsLeft());
        if (counts[side] > 0 && _side(side).deckIndex == 0) _addPackCardBack(side);
    }

    std::vector<engine::Node*> cards;
    std::vector<engine::FiniteTimeAction*> flights[3];
    for (int side = 1; side <= 2; ++side) _dealSide(side, counts[side], true, cards, flights[side]);
    _addCardsToPlay(cards, false);

    engine::FiniteTimeAction* done =
        engine::CallFuncN::create(this, callfuncN_selector(VarnGame::_campaignCallbackMoveStartCardsOnTable));
    if (cards.empty()) {
        runAction(engine::Sequence::create(engine::DelayTime::create(kNoDealDelaySeconds), done));
    } else {
        // Only a side that deals opens its lid, and the packs stay in place because the hand deal
        // follows at once.
        _runDeal(flights[1], flights[2], counts[1] > 0, counts[2] > 0, done, false);
    }
    _removeEmptyPackCardBacks();
}

// Runs when the start cards have landed and records each one's row by its side and type. It treats
// every card in the array as a table card, so the hands may be dealt only after the loop;
// otherwise hand cards would be recorded on the table too.
void VarnGame::_campaignCallbackMoveStartCardsOnTable(engine::Node*) {
    if (arrayCards_) {
        for (engine::Ref* object : *arrayCards_) {
            auto* card = static_cast<engine::Node*>(object);
            const VarnCardData* record = _getCardRecord(card);
            const int side = sideOfTag(card->getTag());
            const bool action = record && record->getCardType() == VarnCardData::kActionCardType;
            _setCardStartOnTable(card, action ? kAreaActionRows[side][0] : kAreaUnitRow[side]);
        }
    }
    _moveCardsInTheHand();
}

// Called once, when the array is created. The receivers get raw pointers to the array and the
// statistics, so putting another array in its place would require calling this again.
void VarnGame::_passArrayCardsOtherClasses() {
    statistics_->setArrayCards(arrayCards_.get());
    achiveManager_->setArrayCards(arrayCards_.get());
    if (campaignSetting_) campaignSetting_->setArrayCards(arrayCards_.get());
    intellect_ = std::make_unique<VarnGameIntellect>(arrayCards_.get(), statistics_.get());
    _createAbilityEngines();
    intellectFire_ =
        std::make_unique<VarnGameIntellectFire>(arrayCards_.get(), statistics_.get(), _gameType());
    // The campaign setting is optional and is passed on only when there is one.
    if (campaignSetting_) intellectFire_->setCampaignSetting(campaignSetting_.get());
}
