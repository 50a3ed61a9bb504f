// The draft's offers on the table: the condition list read and cut by what a stored draft has used,
// each next offer (the stored one first, else a fresh draw for the next line) put into the offer
// strip, the completion once the list is used up, and the computer's own pick in game type 12.
#include <algorithm>

#include "Classes/GameEffects/VarnForceField.h"
#include "Classes/GameEffects/VarnSoundPlayer.h"
#include "collection/VarnDraft.h"
#include "collection/VarnDraftOffer.h"
#include "data/VarnAllCardData.h"
#include "data/VarnCardData.h"
#include "data/VarnSoundId.h"
#include "data/VarnWorkingCrypto.h"
#include "engine/actions/Actions.h"
#include "engine/platform/Log.h"
#include "engine/platform/Random.h"
#include "engine/ui/Text.h"
#include "ui/VarnBuilderCardSprite.h"
#include "ui/VarnScreenLookup.h"

namespace {

constexpr float kCompletionDelay = 0.9f;
constexpr float kGrowSeconds = 0.5f;
constexpr float kFirstX = 0.7f;
constexpr float kTileStep = 1.2f;
constexpr float kTileRaise = 35;
constexpr int kZDragged = 10;
// The computer lifts its card this far, onto the deck, in this time.
constexpr float kBotLift = 335;
constexpr float kBotMoveSeconds = 1;
constexpr float kBotLiftSeconds = 0.1f;
constexpr int kDropWave = 5;

void setText(engine::Node* node, const std::string& text) {
    if (auto* label = dynamic_cast<engine::ui::TextBase*>(node)) label->setText(text);
}

}  // namespace

void VarnDraft::_loadListConditions() {
    m_conditionLines.clear();
    engine::RefPtr<VarnWorkingCrypto> reader(VarnWorkingCrypto::create());
    int number = 0;
    for (std::string& line :
         varn_draft::splitConditionLines(reader->getFileData(kCryptoPathListConditions))) {
        ++number;
        if (!varn_draft::parseCondition(line)) {
            engine::log("VarnDraft: condition line %d is not three digits; left out", number);
            continue;
        }
        m_conditionLines.push_back(std::move(line));
    }
    m_totalLines = static_cast<int>(m_conditionLines.size());
    const int deckCopies = varn_draft::copiesOf(m_storedDeck);
    const int used =
        std::min(varn_draft::usedLines(deckCopies, static_cast<int>(m_pendingOffer.size())), m_totalLines);
    m_conditionLines.erase(m_conditionLines.begin(), m_conditionLines.begin() + used);
    setText(_getWidget(kTagOfferNode, "LabelBMFontCardCount"),
            varn_draft::pickCounter(deckCopies, m_totalLines));
}

std::vector<VarnCardData*> VarnDraft::_nextOffer() {
    VarnAllCardData* catalogue = VarnAllCardData::sharedAllCardData();
    if (!m_pendingOffer.empty()) {
        std::vector<VarnCardData*> offer = varn_draft::storedOffer(*catalogue, m_pendingOffer);
        m_pendingOffer.clear();
        return offer;
    }
    if (m_conditionLines.empty()) return {};
    const std::optional<varn_draft::Condition> condition =
        varn_draft::parseCondition(m_conditionLines.front());
    m_conditionLines.erase(m_conditionLines.begin());
    return condition ? varn_draft::drawOffer(*catalogue, *condition) : std::vector<VarnCardData*>{};
}

void VarnDraft::_addNewCardToRezerv() {
    if (m_completing || m_leaving) return;
    while (true) {
        if (m_conditionLines.empty() && m_pendingOffer.empty()) {
            m_completing = true;
            runAction(engine::Sequence::create(
                engine::DelayTime::create(kCompletionDelay),
                engine::CallFunc::create(this, callfunc_selector(VarnDraft::_openDraftChallengeScene)),
                nullptr));
            return;
        }
        engine::ui::ScrollView* strip = offerStrip();
        if (!strip) return;
        const std::vector<VarnCardData*> offer = _nextOffer();
        int placed = 0;
        for (size_t j = 0; j < offer.size() && j < static_cast<size_t>(varn_draft::kOfferSize); ++j) {
            const VarnCardData* card = offer[j];
            if (card->getMaxInDeck() == 0) {
                engine::log("%s", card->getName());
                continue;
            }
            VarnBuilderCardSprite* tile = _addTile(strip, card->getName(), 1, static_cast<int>(j), !_isBot());
            if (!tile) continue;
            tile->setCardCountVisible(false);
            const engine::Size size = tile->getContentSize();
            tile->setPosition({kTileStep * size.width * static_cast<float>(j) + kFirstX * size.width,
                               size.height / 2 + kTileRaise});
            ++placed;
        }
        _showPickCounter();
        if (placed > 0) break;
        // A line the catalogue has nothing for is skipped rather than leaving the table empty.
        engine::log("VarnDraft: an offer came out empty; on to the next line");
    }
    if (_isBot())
        runAction(engine::Sequence::create(
            engine::DelayTime::create(kGrowSeconds),
            engine::CallFunc::create(this, callfunc_selector(VarnDraft::_callbackAddNewCardToRezerv)),
            nullptr));
}

void VarnDraft::_showPickCounter() {
    setText(_getWidget(kTagOfferNode, "LabelBMFontCardCount"),
            varn_draft::pickCounter(_getDeckCardCount(), m_totalLines));
}

// The computer takes one of the offered cards at random, lifts it onto the deck with the
// demonstration hand, and lets it land there as a drop would.
void VarnDraft::_callbackAddNewCardToRezerv() {
    const std::vector<VarnBuilderCardSprite*> tiles = tilesOf(offerStrip());
    engine::Node* drag = _dragLayer();
    if (tiles.empty() || !drag || _isDragging() || m_leaving) return;
    VarnBuilderCardSprite* tile =
        tiles[static_cast<size_t>(engine::Random::range(0, static_cast<int>(tiles.size()) - 1))];
    engine::RefPtr<VarnBuilderCardSprite> keep(tile);
    VarnSoundPlayer::playSound(VarnSound::kCardTake);
    const engine::Vec2 at = drag->convertToNodeSpace(tile->getWorldPosition());
    tile->stopAllActions();
    tile->removeFromParent();
    tile->setPosition(at);
    drag->addChild(tile, kZDragged, kTagDragged);
    _updateDeckCardCount();
    // The lift gives the tile the shadow it flies with, so it is made first.
    engine::FiniteTimeAction* lift = tile->getActionChangeCard(true, kBotLiftSeconds);
    tile->runAction(engine::Sequence::create(
        lift, tile->addCardDemoHand(),
        tile->getActionCardMoveWithShadow(kBotMoveSeconds, {at.x, at.y + kBotLift}, 0),
        engine::CallFuncN::create(this, callfuncN_selector(VarnDraft::_callbackPutCard)), nullptr));
}

void VarnDraft::_callbackPutCard(engine::Node* node) {
    if (auto* field = dynamic_cast<VarnForceField*>(_root()->getChildByTag(kTagForceField)))
        field->showTouchEffectPos(node->getPosition(), kDropWave);
    _callbackCollideWithDesctop(node);
}
