// Building both decks once the versus screen has ended: from the player's saved decks, the draft
// deck, a campaign mission or the tutorial's mission.
#include "Classes/GameEffects/VarnLampContainer.h"
#include "Classes/GameScene/VarnGame.h"
#include "Classes/GameScene/VarnGameDeck.h"
#include "Classes/GameScene/VarnGameTags.h"
#include "Classes/GameScene/VarnStatisticValue.h"
#include "Classes/GameScene/VarnStatistics.h"
#include "data/VarnCampaignSetting.h"
#include "data/VarnGameSetting.h"
#include "engine/actions/Actions.h"
#include "engine/platform/Log.h"
#include "store/VarnWorkingDB.h"

using namespace varn_game;

namespace {

constexpr float kMenuButtonFadeSeconds = 0.2f;

// Index 0 unused.
constexpr int kCommandPointsOfSide[] = {0, VarnStatistics::kCommandPoints1, VarnStatistics::kCommandPoints2};

}  // namespace

// Runs when the versus screen ends and picks the deck set-up by game type; types other than
// campaign and tutorial share _setShuffleDeck. The menu button is made transparent before its fade
// so that it appears gradually, and one already enabled is left alone.
void VarnGame::_callbackShowVersusScreen() {
    if (engine::ui::Widget* menu = _getWidget(kTagPanelMenu, "ButtonMenu")) {
        if (!menu->isEnabled()) {
            menu->setOpacity(0);
            menu->runAction(engine::FadeIn::create(kMenuButtonFadeSeconds));
            menu->setEnabled(true);
        }
    }
    switch (_gameType()) {
        case VarnGameSetting::kGameTypeCampaign:
            _campaignSetShuffleDeck();
            break;
        case VarnGameSetting::kGameTypeTutorial:
            _tutorialSetShuffleDeck();
            break;
        default:
            _setShuffleDeck();
            break;
    }
}

// Copies a finished deck into the side's state, so shuffling, prepending and the card back must be
// done before the call; later changes to the deck object do not reach the battle. Side is 1 or 2.
void VarnGame::_takeDeck(int side, const VarnGameDeck& deck, bool applyFactionRule) {
    if (VarnLampContainer* lamps = _getLapContainerByNodeTag(_side(side).packTag))
        lamps->setLampStatus(deck.factionFlags);
    if (applyFactionRule) {
        // The deduction starts from the counter's present value, so taking a deck twice with the
        // rule on would deduct twice. A counter at 10 and a deck of three factions end at 8.
        VarnStatisticValue* points = statistics_->getPlaeyrCPH(kCommandPointsOfSide[side]);
        points->setValue(VarnGameDeck::commandPointsFor(points->getValue(), deck.factionCount()));
    }
    _side(side).deck = deck.names;
    // Sides count from 1 and card backs from 0: side 2 needs a size of 2 and writes slot 1. The
    // vector only grows, so the other side's entry survives.
    if (static_cast<int>(cardBacks_.size()) < side) cardBacks_.resize(side);
    cardBacks_[side - 1] = deck.cardBack;
}

void VarnGame::_setShuffleDeck() {
    VarnGameSetting* setting = _gameSetting();
    const int type = setting->getGameType();
    VarnWorkingDB store;

    VarnGameDeck player = VarnGameSetting::traitsOf(type).draft
                              ? VarnGameDeck::loadDraftDeck(store)
                              : VarnGameDeck::loadSavedDeck(store, setting->getPlayerDeckId());
    player.shuffle();
    // A draft deck skips the faction deduction, and it carries no lit flags either.
    _takeDeck(1, player, !VarnGameSetting::traitsOf(type).draft);

    if (VarnGameSetting::traitsOf(type).online) {
        // Side 2's deck arrives through the online link, which deals when it comes.
        _startOnlineLink();
        _createEmotionPanel(player.factionFlags);
        if (VarnGameSetting::traitsOf(type).bot) {
            schedule(schedule_selector(VarnGame::_demoUpdateGame), kBotDriverSeconds);
            _addPlayerBotButtonAnimation();
            _demoAddWindowInfo();
        }
        // Leaving here keeps an online battle from loading a local opponent deck over side 2 and
        // from dealing before that side's cards are known.
        return;
    }

    VarnGameDeck opponent = VarnGameDeck::loadSavedDeck(store, setting->getOpponentDeckId());
    opponent.shuffle();
    _takeDeck(2, opponent, true);

    // Comes after both _takeDeck calls, so that both sides have their cards when the hands are
    // filled.
    _moveCardsInTheHand();
    schedule(schedule_selector(VarnGame::updateGame));
    if (type == VarnGameSetting::kGameTypeDemo) {
        schedule(schedule_selector(VarnGame::_demoUpdateGame), kBotDriverSeconds);
        _addPlayerBotButtonAnimation();
        _demoAddWindowInfo();
    }
}

// Shared by campaign and tutorial. The order matters: shuffle, put the start cards in front, set
// the card backs, hand over the decks, then write the mission's points and goals.
void VarnGame::_setDecksFromMission(const VarnCampaignSetting& mission, const std::string& playerCardBack) {
    VarnGameDeck player = VarnGameDeck::fromList(mission.getPlayerDeck(), mission.getPlayerFractionFilter());
    VarnGameDeck enemy = VarnGameDeck::fromList(mission.getEnemyDeck(), mission.getEnemyFractionFilter());
    player.shuffle();
    enemy.shuffle();
    // Start cards go in front of the shuffled rest, so they are dealt first.
    std::vector<std::string> playerStart;
    std::vector<std::string> enemyStart;
    mission.addPlayerDeckStart(playerStart);
    mission.addEnemyDeckStart(enemyStart);
    // startCount takes the number prepend accepted, not the length of the mission's list, so it
    // matches the cards really at the front even when the catalogue lacks one.
    _side(1).startCount = VarnGameDeck::prepend(player.names, playerStart);
    _side(2).startCount = VarnGameDeck::prepend(enemy.names, enemyStart);
    player.cardBack = playerCardBack;
    enemy.cardBack = mission.getEnemyCardBack();
    // The faction rule is off for both sides because the mission states its command points
    // outright; the values set below would overwrite any deduction.
    _takeDeck(1, player, false);
    _takeDeck(2, enemy, false);

    statistics_->getPlaeyrCPH(VarnStatistics::kCommandPoints1)->setValue(mission.getPlayerCP());
    statistics_->getPlaeyrCPH(VarnStatistics::kCommandPoints2)->setValue(mission.getEnemyCP());
    _side(1).victoryGoal = mission.getPlayerVP();
    _side(2).victoryGoal = mission.getEnemyVP();
}

void VarnGame::_campaignSetShuffleDeck() {
    if (!campaignSetting_) {
        engine::log("VarnGame: a campaign battle without mission rules");
        // An empty setting stands in so that the dereference below is valid and the battle can go
        // on with whatever defaults it holds.
        campaignSetting_ = std::make_unique<VarnCampaignSetting>();
    }
    _setDecksFromMission(*campaignSetting_, campaignSetting_->getPlayerCardBack());
    _campaignMoveStartCardsOnTable();
    schedule(schedule_selector(VarnGame::updateGame));
}

void VarnGame::_tutorialSetShuffleDeck() {
    // This setting lives only until the function returns, so nothing may keep a pointer to it; the
    // decks, points and goals are copied out of it. It must be loaded before the decks are built
    // from it.
    VarnCampaignSetting tutorial;
    tutorial.loadMissionInfo(VarnCampaignSetting::kTutorialDir, _gameSetting());
    // Only the player's card back is fixed here; the enemy's still comes from the mission.
    _setDecksFromMission(tutorial, VarnGameDeck::kDefaultCardBack);
    // The tutorial deals through its own steps.
    _addPlayerBotButtonAnimation();
    _tutorialGetWindow();
    schedule(schedule_selector(VarnGame::updateGame));
}
