// The tutorial's deal: both packs come in with their lids lifted, the demonstration card flies from
// the player's pack into the hand, the lids settle, the first window opens, and the packs peek from
// their edges for a while before they leave.
#include <vector>

#include "Classes/GameScene/VarnCard.h"
#include "Classes/GameScene/VarnGameTags.h"
#include "Classes/GameScene/VarnPackLid.h"
#include "data/VarnCardData.h"
#include "engine/actions/Actions.h"
#include "engine/platform/Log.h"
#include "tutorial/VarnTutorial.h"

using namespace varn_game;

namespace {

constexpr int kZDemoCard = 10;
constexpr float kCardFlightSeconds = 0.15f;
constexpr float kBelowHandCentre = 20;
constexpr int kFlightOffset = 1;
constexpr int kAreaPlayerRow = 2;

}  // namespace

// Builds the whole deal as one sequence that runs on the card: lids open, card flies, lids settle,
// the callback opens the first window, packs slide away. Everything is prepared here in one call;
// only the callback's body runs later.
void VarnTutorial::_moveCardsInTheHand() {
    engine::Node* root = _getRoot();
    engine::Node* playerPack = root->getChildByTag(kTagPack1);
    engine::Node* opponentPack = root->getChildByTag(kTagPack2);
    const engine::Size packSize = _packSize();

    // Without a card the method ends here, so neither the pack animations nor the first
    // _getWindow() take place.
    VarnCard* card = VarnCard::create(kDemoCard, kDemoCardBack);
    if (!card) {
        engine::log("VarnTutorial: the demonstration card cannot be made");
        return;
    }
    m_demoCard = card;
    card->getCardData()->setTypeAllyStart(true);
    // The flight starts from the middle of the pack: a 100 x 140 pack at (20, 30) puts the card at
    // (70, 100).
    card->setPosition(m_playerPackPosition.x + packSize.width / 2,
                      m_playerPackPosition.y + packSize.height / 2);
    card->setLinkStatistics(m_statistics.get());
    root->addChild(card, kZDemoCard);

    engine::Node* playerLid = playerPack ? playerPack->getChildByTag(kTagPackLid) : nullptr;
    engine::Node* opponentLid = opponentPack ? opponentPack->getChildByTag(kTagPackLid) : nullptr;
    engine::Node* playerLoose = nullptr;
    engine::Node* opponentLoose = nullptr;
    // This list comes before the closing one because lidClose() is given the same playerLoose and
    // opponentLoose that were handed to lidOpen(). Null actions are dropped here and in the two
    // lists below.
    std::vector<engine::FiniteTimeAction*> open;
    for (engine::FiniteTimeAction* action :
         {varn_pack::lidOpen(root, playerPack, m_playerPackPosition, packSize, playerLid, playerLoose),
          varn_pack::lidOpen(root, opponentPack, m_opponentPackPosition, packSize, opponentLid,
                             opponentLoose)})
        if (action) open.push_back(action);

    // Without the hand panel the target keeps its default value. With a panel 200 high the card
    // lands 80 above the panel's position, 20 short of the middle.
    engine::Point target;
    if (engine::Node* hand = root->getChildByTag(kTagPanelLow)) {
        const engine::Size size = hand->getContentSize();
        target = hand->getPosition() + engine::Vec2(size.width / 2, size.height / 2 - kBelowHandCentre);
    }
    std::vector<engine::FiniteTimeAction*> close;
    for (engine::FiniteTimeAction* action :
         {varn_pack::lidClose(playerLoose, playerLid), varn_pack::lidClose(opponentLoose, opponentLid)})
        if (action) close.push_back(action);
    std::vector<engine::FiniteTimeAction*> away;
    // Both packs peek by the player's pack height.
    for (engine::FiniteTimeAction* action :
         {varn_pack::slideAway(playerPack, m_playerPackPosition, packSize.height, true),
          varn_pack::slideAway(opponentPack, m_opponentPackPosition, packSize.height, false)})
        if (action) away.push_back(action);

    std::vector<engine::FiniteTimeAction*> steps;
    // A group with no actions is left out of the sequence, so a missing pack or lid does not hold
    // up the card's flight or the window.
    if (!open.empty()) steps.push_back(engine::Spawn::create(open));
    steps.push_back(card->getActionCardMoveWithShadow(kCardFlightSeconds, target, kFlightOffset));
    if (!close.empty()) steps.push_back(engine::Spawn::create(close));
    // The card is looked up again through m_demoCard, because this body runs only after the flight
    // and the closing. The window opens before the packs start to slide away, so the two overlap.
    steps.push_back(engine::CallFunc::create([this] {
        if (m_demoCard) m_demoCard->setArea(kAreaPlayerRow);
        _getWindow();
    }));
    if (!away.empty()) steps.push_back(engine::Spawn::create(away));
    card->runAction(engine::Sequence::create(steps));
}
