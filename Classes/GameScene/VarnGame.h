// The battle layer: the one content of the battle scene, for every game type. It owns the battle
// state, the mission rules, the results manager and both decks, loads the battle layout, brings the
// panels in, builds the decks after the versus screen and deals the cards; the phases and the end of
// the battle are steps of the same class. Card nodes belong to the node tree and to arrayCards_; the
// layer removes them itself. The settings record comes from the scene's user data and is not owned.
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Classes/GameEffects/VarnSubtitles.h"
#include "Classes/GameScene/VarnCardTrigger.h"
#include "engine/armature/ArmatureEvents.h"
#include "engine/base/Ref.h"
#include "engine/base/Types.h"
#include "engine/nodes/Layer.h"
#include "engine/ui/Widget.h"
#include "engine/ui/WidgetCache.h"

namespace engine {
class Array;
class Bone;
class LabelTTF;
class ParticleSystem;
class FiniteTimeAction;
class Node;
class Scene;
namespace ui {
class ImageView;
}  // namespace ui
}  // namespace engine

class VarnAchiveManager;
class VarnCardAura;
class VarnEmotionPanel;
class VarnCardData;
class VarnCardGain;
class VarnCardInspire;
class VarnCampaignSetting;
class VarnGameDeck;
class VarnRequestMultiplayer;
class VarnGameIntellect;
class VarnGameIntellectFire;
class VarnGameSetting;
class VarnGameTutorial;
class VarnCard;
class VarnLampContainer;
class VarnStatistics;

class VarnGame : public engine::Layer {
public:
    static constexpr int kLayerTag = 0;
    static constexpr int kFirstPlayerCardTag = 20000;
    static constexpr int kFirstOpponentCardTag = 30000;
    // The side (1 the player, 2 the opponent) whose deal gave a card node this tag.
    static constexpr int sideOfTag(int tag) { return tag >= kFirstOpponentCardTag ? 2 : 1; }
    static constexpr int kStartCommandPoints = 10;
    static constexpr int kStartHandSize = 5;
    static constexpr int kDefaultVictoryGoal = 10;
    static constexpr const char* kLayoutFile = "scene/game/Varn.json";

    // A scene holding the battle layer (z 0, tag 0); without it when the layer cannot be set up. The
    // opener sets the scene's user data to the settings record and replaces the running scene.
    static engine::Scene* scene();
    static VarnGame* create();

    bool init() override;
    // The frame update is idle while it has nothing to consume (VarnGameUpdate.cpp).
    bool isIdleCall(engine::SEL_SCHEDULE selector) const override;
    ~VarnGame() override;

    void menuCloseCallback(engine::Ref* sender);

    // The reference point at which a card is put into an area of the board.
    engine::Point _getPositionCardInToArea(engine::Node* card, int area) const;
    // The first child (the touch group) of a node of the layout root; null when either is missing.
    engine::Node* _getLayerByNodeTag(int tag) const;
    // The faction lamps of a pack node (10012 or 10013), or null.
    VarnLampContainer* _getLapContainerByNodeTag(int tag) const;

    // Read by tests and the later phases.
    VarnStatistics* getStatistics() const { return statistics_.get(); }
    engine::Array* getArrayCards() const { return arrayCards_.get(); }
    const std::vector<std::string>& getDeck(int side) const { return _side(side).deck; }
    int getDeckIndex(int side) const { return _side(side).deckIndex; }
    int getVictoryGoal(int side) const { return _side(side).victoryGoal; }
    const std::vector<std::string>& getCardBacks() const { return cardBacks_; }
    VarnCampaignSetting* getCampaignSetting() const { return campaignSetting_.get(); }
    bool isGameOver() const { return isGameOver_; }
    // Hands a side to the computer for the rest of the battle, in every game type: side 1 as the
    // player's bot does, side 2 where no remote player holds it. False (and logged) otherwise.
    bool setComputerPlays(int side);

    // ----- tactics phase (VarnGameTactics*.cpp), public part -----
    // Puts a card of the battle into an area in the tactics phase when the rules allow it: the
    // card's side and type fit the area, a card entering its side's table fits the points still
    // free, the row has room, a card fixed on the table stays where it is. The card lands on the
    // area's point and reports its put; false (logged) and nothing changes otherwise.
    bool _putCardInArea(engine::Node* card, int area);
    bool _isCanPutCardInArea(engine::Node* card, int area) const;
    // The computer's moves of side 2's chosen cards onto its table, ending in the placement's end.
    void _moveOpponentCardsOnTable(const std::vector<engine::Node*>& cards);
    // A computer's put: the card goes into the area at once (logged) when the rules allow it, so that
    // the next card is paid from what is left; false, and nothing changes, otherwise.
    bool _commitCardPut(engine::Node* card, int area);
    // The committed card's move to its point with its shadow, ending in its put report; not yet run.
    engine::FiniteTimeAction* _getCardPutMove(engine::Node* card, const engine::Point& point, float seconds);
    // The same, the card landing offset points to the left of the point.
    engine::FiniteTimeAction* _getCardPutMove(engine::Node* card, const engine::Point& point, float seconds,
                                              int offset);
    int getRoundNumber() const { return roundNumber_; }
    bool isIntellectMoving() const { return isIntellectMoving_; }

    // ----- computer placement -----
    // The planner of which hand cards go onto the table, made with the card array at the first
    // deal; null before it. The round end refreshes its table list, the bot and demo modes plan the
    // player's side with it.
    VarnGameIntellect* getIntellect() const { return intellect_.get(); }
    // The chooser of the computer's actor and target, made beside the planner.
    VarnGameIntellectFire* getIntellectFire() const { return intellectFire_.get(); }

    // ----- demo, bot and tutorial modes (VarnGameModes*.cpp), public part -----
    // The in-battle tutorial's steps; every battle has one, only the tutorial battle advances it.
    VarnGameTutorial* getGameTutorial() const { return gameTutorial_.get(); }
    // A scripted touch or placement is under way.
    bool isDemoBusy() const { return isDemoBusy_; }
    // One tick of the demo and bot driver, every 1 s while the computer plays the player's side.
    void _demoUpdateGame(float dt);
    // The computer's shot for its acting card, 1 s after the card became active.
    void _setMakeShotBot(float dt);
    // The computer places the player's cards and presses Begin for them.
    void _setBotGameControl();
    void _onTouchPlayerBotButton(engine::Ref* sender, engine::ui::TouchEventType event);
    void _onTouchButtonOk(engine::Ref* sender, engine::ui::TouchEventType event);
    void _tutorialOnTouchWindow(engine::Ref* sender, engine::ui::TouchEventType event);

    // ----- ability engines (VarnGameAbilities.cpp) -----
    // Made around the card array at the first deal; null before it.
    VarnCardAura* getCardAura() const { return cardAura_.get(); }
    VarnCardGain* getCardGain() const { return cardGain_.get(); }
    VarnCardInspire* getCardInspire() const { return cardInspire_.get(); }
    VarnCardTrigger* getCardTrigger() const { return cardTrigger_.get(); }

    // ----- action phase (VarnGameAction*.cpp), public part -----
    // The acting card and the last actor of the round before; null when there is none, and for a
    // card that is no longer in play.
    engine::Node* getCardActive() const;
    engine::Node* getCardActivePrevious() const;
    // The actor passes its turn (a card with a wait value waits to act again), then the next one acts.
    void _setPassMove();

    // ----- round end (VarnGameRoundEnd*.cpp, VarnGameOver*.cpp) -----
    // The sides' victory points: a living card's on the table (outside area 0 and its hand).
    std::pair<int, int> _getVictoryPoints() const;
    // Whether a side's points reach its goal; no points never do, whatever the goal.
    static bool _isVictoryGoalReached(int points, int goal);
    // Removes the dead cards, decides victory and deals the next hands.
    void _setDeleteDeadCard();
    // Ends the battle with the outcome for the player; nothing once the battle is over.
    void _setShowGameOverWin(bool playerWin);
    void _onTouchMenuButton(engine::Ref* sender, engine::ui::TouchEventType event);
    void _callbackTouchDialogButton(engine::ui::ImageView* button);
    // Leaves the battle for the scene it came from; once.
    void _returnMenuScene();
    int getRoundEndStep() const { return roundEndStep_; }
    // From the last actor's end to the decision of the round.
    bool isRoundEndRunning() const { return isRoundEndRunning_; }

    // ----- the shot (VarnGameFire.cpp, VarnGameHits.cpp, VarnGameHitEffects.cpp) -----
    // The one way a card fires, whoever fired it: the player's aimed release, a tap on the zoomed
    // target, the computer's and the online opponent's shots. The active card's ball flies from the
    // shooter to the target and its hit is resolved where it lands, with the splash, cover, ability
    // changes and numbers; the frame update then passes the turn on. explosive is for the splash
    // balls of a hit and the blast of an explosive card that died. Logged and nothing happens when
    // the shooter or the target is not in the battle, or (explosive false) there is no active card.
    // Callers that may fire while an exchange is under way ask _isPlayFireOrExplosionEffect first.
    void _playFireEffect(engine::Node* shooter, engine::Node* target, bool explosive);
    // A ball, burst, number or dying card's soul is still under the layout root.
    bool _isPlayFireOrExplosionEffect() const;
    // Both side flags of the two cards differ.
    static bool _isCardEnemies(engine::Node* a, engine::Node* b);
    // The last hit of the exchange has landed (cleared when a shot starts).
    bool isCardAffected() const { return isCardAffected_; }
    // How many exchanges the frame update has closed, each passing the turn on.
    int getShotsResolved() const { return shotsResolved_; }
    // Strength of the screen's shake: 0 for none, else the spread of its random offsets.
    static int _shakeSpread(int strength);

    // ----- versus screen, emotes, zoom view and hands (VarnGameVersus.cpp, VarnGameEmotion.cpp,
    // VarnGameZoom*.cpp, VarnGameHands.cpp, VarnGameRewards.cpp), public part -----
    // The emote panel of an online battle; null in every other battle.
    VarnEmotionPanel* getEmotionPanel() const { return emotionPanel_.get(); }
    // The online link's emote of the opponent: shown only when one of the emote lists holds the
    // name, since it comes from the other device; anything else is logged and ignored.
    void _calbackMultiplayerGetEmotionName(const std::string& name);
    // The opponent's emote cloud with its sound; nothing without a battle layer.
    void _showEmotionWindowEnemy(const std::string& picture);
    // An opening or closing of the zoom view is under way.
    bool isZoomChanging() const { return isZoomChanging_; }
    bool isHandsMoving() const { return isHandsMoving_; }
    // Slides both hand panels and their cards out of view (below and above the screen) or back; a
    // slide the hands have made already is not made again.
    void _setHideHands(bool hide);
    // The zoom view's typed card text, or null while none is shown.
    engine::LabelTTF* getZoomTextLabel() const;
    // The reward roll after a won battle has been asked for its rewards (once per battle).
    bool isRewardRolled() const { return isRewardRolled_; }

    // ----- online battle (VarnGameOnline*.cpp), public part -----
    // The link of an online battle; null in every other battle.
    VarnRequestMultiplayer* getRequestMultiplayer() const { return requestMultiplayer_.get(); }
    // The link's callbacks. What they bring comes from the other device: a message that breaks the
    // rules of the battle is logged and left unapplied.
    // The opponent's pack: side 2's deck, card back and lamps, then the deal.
    void _calbackMultiplayerGetCardPack(const std::vector<std::string>& cardNames,
                                        const std::string& cardBack, const std::string& fractionFilter);
    // The opponent's cards as the opponent numbers them, mirrored onto side 2's rows.
    void _calbackMultiplayerGetCardsPosition(const std::vector<int>& cardTags,
                                             const std::vector<int>& areaTags,
                                             const std::vector<int>& positionsInArea);
    // The opponent's step; false while the battle is busy (asked again later), true when taken,
    // including a step that breaks the rules and is dropped.
    bool _calbackMultiplayerGetCardStep(int cardActive, int cardTarget);
    // The connection warnings: hidden below 10 s, else the warning of the kind.
    void _calbackMultiplayerGetMessage(int kind, float seconds);
    // Kinds 3 and 4 are the player's win, 1 and 2 a loss; once.
    void _calbackMultiplayerGetGameOver(int kind);
    // The app is back from the background: every card back onto its place.
    void setGameForeground();

private:
    // The round-end steps every 0.1 s from the step given: 0 at a round's end, 5 at game over.
    void _scheduleRoundEndSteps(int firstStep);
    void _updateSetCardsChanges(float dt);
    bool _isRoundEndBusy() const;
    void _runRoundEndStep();
    void _finishRoundEnd();
    // The mission's verdict at this round end: 1 the player wins, 2 the player loses, 0 none.
    int _getMissionVerdict();
    void _removeDeadCards();
    void _resetCardsForNextRound(int inPlay[3]);
    void _getShowWindowConcede();
    void _onTouchGameOverNode(engine::Ref* sender, engine::ui::TouchEventType event);
    // False when the layout has no game-over panel.
    bool _showGameOverPanel(bool playerWin);
    void _recordCampaignResult(bool playerWin);
    engine::Scene* _getReturnScene();
    // Round-end steps and what the game over and its return call.
    void _checkReduceHealthCardsEmptyPacks();
    void _setDeadMoveActivityER();
    void _setApplyChangesAbilitiesER();
    void _setApplyChangesAbilitiesERFinal();
    void _moveEnticeCardsNeedArea();
    void _burnDeadCards();
    bool isRoundEndRunning_ = false;
    void _setReduceHealthCardsEmptyPacksZero(bool player);
    void _tutorialRoundEndWindow();
    bool _isTutorialRoundEndStep();
    void _playAnimationRewardVictory();
    void _setActiveApiGameOver(const char* word);
    void _stopBotAndComputerShot();
    static engine::Scene* _createCampaignMissionScene();
    static engine::Scene* _createDraftChallengeScene();
    bool isReturning_ = false;

    // ----- versus screen, background, emotes and rewards -----
    void _addBackgroundEffect(int tag);
    // The battle's background picture (tag 9 of its moving background), or null.
    engine::Node* _getBackgroundPicture() const;
    void _setupSmallAvatars(const std::string& player, const std::string& opponent);
    void _addBadges(engine::Node* playerLabel, engine::Node* opponentLabel);
    void _addPlayerRankImage(engine::Node* label, int value);
    void _addPlayerWinsImage(engine::Node* label, int value);
    void _addBadge(engine::Node* label, int value, bool wins);
    void _onTouchSmallAvatar(engine::Ref* sender, engine::ui::TouchEventType event);
    // The emote panel over "ScrollViewEmotion" for the player's faction flags.
    void _createEmotionPanel(const std::vector<bool>& factions);
    // At game over: every result written at once through the results manager, and the rows of what
    // was written kept for the reward roll.
    void _settleResults();
    void _animationRewardVictoryEvent(engine::Armature* armature, engine::MovementEventType event,
                                      const std::string& name);
    void _onFrameEventRewardVictory(engine::Bone* bone, const std::string& name, int frame);
    void _endRewardRoll(engine::Armature* armature);
    engine::RefPtr<VarnEmotionPanel> emotionPanel_;
    bool isRewardRolled_ = false;

    // ----- zoom view and hands -----
    void _popZoomBadges(bool unit);
    void _wordAppear(const std::string& name, const std::string& text, void* target);
    void _showSwitchCardButton(bool show);
    void _callbackMoveHand();
    static constexpr int kTagZoomPopIn = 101;
    bool areHandsHidden_ = false;

private:
    VarnGame();

    // The settings record of this scene (or, during init, of the opener's); a default one, logged,
    // when there is none, so the battle still runs.
    VarnGameSetting* _gameSetting();
    int _gameType();

    // ----- set-up (VarnGameSetup.cpp) -----
    void _setupState();
    bool _setupLayout();
    void _playBattleMusic();
    void _setupEntrance();
    void _setupPlayerValues();
    void _setupPacks();
    void _runEntrance();
    void _setupButtons();
    void _setupTexts();
    void _setupZoom();
    void _setupCampaign();
    void _setupTutorial();
    void _setupBackground();
    void _setupOverlays();
    void _setupEmblems();
    void _setupTurnTimer();
    void _setupRows();
    engine::ui::Widget* _getWidget(int nodeTag, const char* name) const;
    engine::Node* _getRoot() const;

    // ----- decks (VarnGameDecks.cpp) -----
    void _callbackShowVersusScreen();
    void _setShuffleDeck();
    void _campaignSetShuffleDeck();
    void _tutorialSetShuffleDeck();
    // Lamps, command points, deck and card back of one side from a built deck.
    void _takeDeck(int side, const VarnGameDeck& deck, bool applyFactionRule);
    void _setDecksFromMission(const VarnCampaignSetting& mission, const std::string& playerCardBack);

    // ----- dealing (VarnGameDeal.cpp) -----
    void _moveCardsInTheHand();
    void _campaignMoveStartCardsOnTable();
    void _campaignCallbackMoveStartCardsOnTable(engine::Node* node);
    void _updateCardPackCount();
    // Creates the card nodes of one deal for a side and their flights to the targets; side 1's
    // tags from 20000, side 2's from 30000. Appends to cards and flights.
    void _dealSide(int side, int count, bool toTable, std::vector<engine::Node*>& cards,
                   std::vector<engine::FiniteTimeAction*>& flights);
    void _addPackCardBack(int side);
    void _removeEmptyPackCardBacks();
    void _fillCardBacks();
    void _addCardsToPlay(const std::vector<engine::Node*>& cards, bool sort);
    engine::FiniteTimeAction* _getLidOpen(int side, bool play);
    engine::FiniteTimeAction* _getLidClose(int side, bool play);
    engine::FiniteTimeAction* _getPackSlideAway(int side);
    // Lids open, the flights (each side's in turn, both sides at once), lids close, done, and the
    // packs slide away when asked.
    void _runDeal(const std::vector<engine::FiniteTimeAction*>& flights1,
                  const std::vector<engine::FiniteTimeAction*>& flights2, bool lid1, bool lid2,
                  engine::FiniteTimeAction* done, bool slideAway);
    engine::Node* _getPackLid(int side) const;
    engine::Node* _getPackNode(int side) const;
    engine::Size _getPackSize(int side) const;
    engine::ui::Widget* _getPackPanel(int side) const;

    // ----- the card node for the deal and its records (VarnGameCardNode.cpp) -----
    // A card node of the name for a side, with its tag, on the board; null (logged) when it cannot
    // be made.
    engine::Node* _createCardNode(const std::string& name, const std::string& cardBack, int side, int tag);
    // The node's own card record; null for a node that is no card.
    const VarnCardData* _getCardRecord(engine::Node* card) const;
    // The card's flight of a deal, not yet run: it targets the card, so it runs inside any sequence.
    engine::FiniteTimeAction* _getCardFlight(engine::Node* card, float duration, const engine::Point& target,
                                             int offset);
    // A mission's start card stays on the table in the area.
    void _setCardStartOnTable(engine::Node* card, int area);
    // How the results and the mission rules reach a card node's own record.
    static void _setCardRecordReaders();

    // ----- versus screen, ordering, modes and online hooks -----
    void _callbackStartAnimation();
    void _showVersusScreen();
    void _passArrayCardsOtherClasses();
    void _sortCardinArray();
    void updateGame(float dt);
    // The online link with side 1's deck; side 2's comes back through it.
    void _startOnlineLink(const VarnGameDeck& player);
    void _stopOnlineLink();
    void _setActiveApiGetCardStep();
    // The warning windows of the connection, by the message kind; hidden without one.
    void _showOnlineWarning(int kind, float seconds);
    void _hideOnlineWarnings(int keptTag);
    // A card of the battle by its tag, or null.
    VarnCard* _getCardByTag(int tag) const;
    // Why a step of the opponent breaks the rules, or null when it does not.
    const char* _getOnlineStepFault(int cardActive, int cardTarget) const;
    // Why the opponent's positions break the rules, or null when they do not.
    const char* _getOnlinePositionsFault(const std::vector<int>& cardTags, const std::vector<int>& areaTags,
                                         const std::vector<int>& positionsInArea) const;
    // A card of the opponent's placement: the row it came into and the sender's place in its row.
    struct MirroredCard {
        VarnCard* card;
        int area;
        int place;
    };
    void _setMirroredRowOrder(const std::vector<MirroredCard>& placed);
    engine::RefPtr<VarnRequestMultiplayer> requestMultiplayer_;

    // ----- demo, bot and tutorial modes (VarnGameModes*.cpp) -----
    void _addPlayerBotButtonAnimation();
    void _demoAddWindowInfo();
    // The bot sign grows in with its particle.
    void _showPlayerBotSign(engine::ui::Widget* sign);
    // The demo, the tutorial and the bot types offer the bot button (the deck set-up shows it).
    bool _hasBotButton();
    void _callbackBotGameControl();
    void _disableTouchAllCardOnBotControl();
    // The computer plans the player's side and moves the chosen cards as by hand, then follows up.
    void _runScriptedPlacement(engine::FiniteTimeAction* followUp);
    void _demoPlayTactics();
    void _demoPlayAction();
    void _demoCallbackTakeCard(engine::Node* card);
    void _demoCallbackPutCard(engine::Node* card);
    void _demoCallbackTouchCard(engine::Node* card);
    void _demoCallbackTouchCardZoom();
    void _demoCallbackBeginTouchBeginButton();
    void _demoCallbackTouchBeginButton();
    void _demoCallbackToucSkipButton();
    void _demoCallbackCardsInTheHand();
    // The scripted finger on a widget after the delay: the drawn hand comes in at the point, the
    // button sound when asked, the hand goes, then the press; the busy flag is set meanwhile.
    void _runScriptedTouch(engine::ui::Widget* widget, const engine::Point& point, float delay, bool sound,
                           engine::FiniteTimeAction* press);
    // The demo loop runs every second, or stops.
    void _setDemoLoop(bool run);
    // The player's side played by the computer or by the player, with its sign and loop.
    void _setPlayerBot(bool bot);
    // The tutorial's step in the tutorial battle, 0 in every other battle.
    int _tutorialStep();
    engine::ui::Widget* _getButtonOk() const;
    void _tutorialGetWindow();
    void _tutorialSetTouchWindow(float dt);
    void _tutorialCallbackTouchWindow();
    // The tutorial window on the touch layer, or null.
    engine::Node* _getTutorialWindow() const;
    // One line per placement and per shot, naming the cards, their areas and the target, so that two
    // runs of one seed compare line by line.
    void _logPlacement(engine::Node* card, int fromArea, int toArea) const;
    void _logShot(engine::Node* actor, engine::Node* target) const;
    // A card the computer's scripted placement for the player moves: the planner's choice, or with
    // none and an empty table the first hand card that fits.
    bool _isScriptedPlacementCard(VarnCard* card) const;
    // Whether the player could put any hand card on the table with the points left.
    bool _canPlayerPlaceAnyCard() const;
    void _onTouchNextCardButton(engine::Ref* sender, engine::ui::TouchEventType event);

    // ----- tactics phase (VarnGameTactics.cpp) -----
    void _setGamePhaseTactical();
    void _onTouchBeginSkipButton(engine::Ref* sender, engine::ui::TouchEventType event);
    void _getNextStepGame();
    bool _isButtonTouchEnable();
    bool _isButtonTouchEnableBecauseZoom() const;
    void _setOpenLidButtonStart(bool open);
    bool _isOpenLidButtonStart() const;
    void _playPhaseChange(int animation);
    bool _isPhaseChangePlaying() const;
    void _onAnimationEventChangePhase(engine::Armature* armature, engine::MovementEventType event,
                                      const std::string& name);
    void _setChangeBeginToSkipButton(bool begin);
    void _setButtonSkipEnable(bool enable);
    void _setGamePhasePreActive();
    void _showCPPointPanel(bool show);
    // Skip in the action phase: the actor's pass.
    void _passActiveCard();

    // ----- placement (VarnGameTacticsPlacement.cpp) -----
    void _callbackCardsInTheHand(engine::Node* node);
    void _callbackCardsInTheTable(engine::Node* node);
    void _updateCheckPlaceCards(float dt);
    bool _isAnyCardMove() const;
    void _moveCardsTableWithIntellect();
    // Command points of the cheapest card in a side's hand: 100 for an empty hand, 0 with no card
    // in play at all.
    int _getCheapestCardInHand(int side) const;
    bool _hasPlayerCardOnTable() const;

    // ----- indicators, stealth, abilities, modes and online hooks of the tactics phase -----
    void _setCircleTimerTime(int seconds);
    // The indicators of the card's side, of both sides for null.
    void _updateParameterPlayers(engine::Node* card = nullptr);
    void _setHandlesCardMadeMoveNewArea(engine::Node* card);
    void _updateVisualStealthEffect();
    void _updateReplacePhaseActive(float dt);
    void _tutorialOnTacticsPhase();
    // The cards of side 2 the computer puts on its table this phase, in array order.
    std::vector<engine::Node*> _getOpponentPlacement();
    void _setActiveSetCardsPosition();
    void _setActiveApiSetCardStep(int tag, int target);
    void _playPassAnimation(int panelTag);

    // ----- action phase (VarnGameAction*.cpp) -----
    void _setGamePhaseActive();
    // Finds the next actor and shows it, or ends the round when no card can act.
    void _setNextCardMove();
    // Chooses the actor and marks its targets; true when it has one. False when a side has no living
    // card or no card can act (actor unchanged), or when the chosen actor has no target (marked so).
    bool _isCardActiveThisTarget();
    engine::Node* _getCardActiveThisRuleHonesty(engine::Node* last, engine::Node* candidate) const;
    void _checkAllyCardsInitiative(engine::Node* card);
    void _setGameCardActive(engine::Node* card, bool startTimer = true);
    bool _isPlayPassAnimation(int panelTag) const;
    void _onAnimationEventPass(engine::Armature* armature, engine::MovementEventType event,
                               const std::string& name);
    // The actor's targets lit red or yellow; their number.
    int _markCardTargets(engine::Node* actor);
    // The actor followed by the player's cards that may act in its place.
    std::vector<engine::Node*> _getAllyCardsOfInitiative(engine::Node* actor) const;
    // The actor pointers, cleared when their card has left play, so a removed card is never used.
    engine::Node* _getCardActive();
    engine::Node* _getCardActivePrevious();
    bool _isCardInPlay(const engine::Node* card) const;
    // Hand panels, notices, abilities, the computer's shot, online and the round end.
    void _showNoTargetInfo(engine::Node* card, int attempt);
    void _setRemoveCardsChangeGetLife();
    void _startComputerShot(engine::Node* card);
    void _startOnlineActionPhase();
    void _startRoundEnd();

    // What the battle keeps of each side.
    struct SideState {
        std::vector<std::string> deck;
        int deckIndex = 0;  // cards dealt so far
        int victoryGoal = kDefaultVictoryGoal;
        engine::Point packPosition;  // the pack node's home in the layout
        int nextTag = 0;             // of the next card the side gets
        int startCount = 0;          // a mission's start cards at the deck's front
        int packTag = 0;             // the pack node, and its panel widget inside it
        const char* packPanel = "";
        int cardsLeft() const;
    };
    // Side 1 the player, 2 the opponent; any other number is logged and reads side 1.
    SideState& _side(int side);
    const SideState& _side(int side) const;
    SideState sides_[2];

    engine::RefPtr<engine::Array> arrayCards_;
    std::unique_ptr<VarnStatistics> statistics_;
    bool isLockAnimation_ = false;
    int zoomState_[3] = {0, 0, 0};
    engine::Node* cardActive_ = nullptr;
    engine::Node* cardActivePrevious_ = nullptr;
    std::unique_ptr<VarnCampaignSetting> campaignSetting_;
    std::unique_ptr<VarnAchiveManager> achiveManager_;
    VarnSubtitles subtitles_;
    bool isCardAffected_ = false;
    std::string phaseTacticalText_;
    std::string phaseActiveText_;
    std::vector<std::string> cardBacks_;
    int roundNumber_ = 0;
    float circleTimerTicks_ = 0;
    int roundEndStep_ = 0;
    bool isDemoBusy_ = false;
    bool isGameOver_ = false;
    bool isIntellectMoving_ = false;
    bool isHandsMoving_ = false;
    // The rows of the written results; the roll consumes the colours one per shown reward.
    std::vector<std::string> rewardImages_;
    std::vector<std::string> rewardTitles_;
    std::vector<std::string> rewardTexts_;
    std::vector<engine::Color3B> rewardColors_;
    bool isEmotionTouch_ = false;

    std::unique_ptr<VarnGameSetting> fallbackSetting_;
    // The panels' places in the layout, kept while they wait off-screen for their entrance.
    std::vector<engine::Point> entranceHomes_;
    // The lid shadows of a deal under way, per side; owned by the layout root.
    engine::Node* lidShadows_[2] = {nullptr, nullptr};
    // Begin has been taken in this tactics phase; a second one (a press and the timer in one
    // frame) would place the computer's cards and open the action phase twice.
    bool isBeginTaken_ = false;

    // ----- computer opponent -----
    std::unique_ptr<VarnGameIntellect> intellect_;
    std::unique_ptr<VarnGameIntellectFire> intellectFire_;
    // The step the tutorial window on screen shows; 0 when none is shown.
    int tutorialShownStep_ = 0;
    std::unique_ptr<VarnGameTutorial> gameTutorial_;

    // ----- ability engines (VarnGameAbilities.cpp) -----
    void _createAbilityEngines();
    // A card about to leave play (removed or replaced): every aura and gain link to it ends, so
    // none is followed later.
    void _setRemoveCardLeavingPlay(engine::Node* card);
    std::unique_ptr<VarnCardAura> cardAura_;
    std::unique_ptr<VarnCardGain> cardGain_;
    std::unique_ptr<VarnCardInspire> cardInspire_;
    std::unique_ptr<VarnCardTrigger> cardTrigger_;

    // ----- the shot, its hits and their effects -----
    // The active card as a card node, or null.
    VarnCard* _getActiveCardNode();
    // An action phase's exchange may be under way: a blast at the round end is none.
    bool _isActionUnderWay() const;
    engine::ParticleSystem* _getFireBallType();
    engine::Color4F _getFractionFireColor();
    // A ball of the active card's look at the node, on the layout root; null (logged) when none.
    engine::ParticleSystem* _createFireBall(engine::Node* from, float startSize, int tag);
    void _playFireSound(engine::Node* target);
    void _playFireEffectOnAllCards(engine::Node* central);
    // The ball is gone; whether its target is still a card in play (logged when not).
    bool _isLandingInPlay(engine::Node* ball, engine::Node* target);
    // As _isLandingInPlay, then the active card; null (the exchange closed, logged) without one.
    VarnCard* _getLandingActive(engine::Node* ball, engine::Node* target);
    // Splash or blast balls from the card to its living neighbours in its area.
    void _fireAtLivingNeighbours(VarnCard* from, bool inExchange);
    void _addBurst(const char* file, int value, engine::Node* at, int tag);
    void _playExplosionEffect(engine::Node* node, engine::Node* target);
    void _playExplosionEffectWithSpashDamage(engine::Node* node, engine::Node* neighbour);
    // blast: the value recorded when the explosive card died.
    void _playExplosionEffectWithSpashDamageExplosive(engine::Node* node, engine::Node* neighbour, int blast);
    int _getAdditionalDamage(engine::Node* active, engine::Node* target);
    int _getAdditionalDamageLogicalOr(engine::Node* active, engine::Node* target);
    int _getAdditionalDamageLogicalAnd(engine::Node* active, engine::Node* target);
    // amount: negative damage, positive healing.
    void _playNumbersDamage(int amount, engine::Node* target);
    void _playAnimateNumbersDamage(int amount, engine::Node* card);
    void _showShakingScreen(int strength);
    void _setChangeCardAbility(int amount, engine::Node* target);
    // Retreat and abduction: the card's action is spent and it flies to the hand.
    void _sendCardToHand(VarnCard& card, int hand);
    // A new card of the identifier in the old card's place (tag, side, area); null (logged) when it
    // cannot be made, and then the old card stays.
    VarnCard* _getNewReplaceOldCard(const std::string& name, VarnCard* old, bool effect);
    // The active card replaced by a new one of the identifier, which becomes the active card.
    VarnCard* _replaceActiveCard(const std::string& name);
    void _setChangeCardTargetTag(VarnCard* card);
    void _setPlayFireEffectDeadCard(const engine::Point& point);
    // Calls into the ability engines (VarnGameAbilities.cpp).
    static constexpr int kTriggerActingCard = VarnCardTrigger::kKindCardActive;
    static constexpr int kTriggerDamagedCard = VarnCardTrigger::kKindCardTarget;
    void _setInspireCardMadeMove(engine::Node* source);
    void _setChangeCardsAbilityForTrigger(engine::Node* card, int kind);
    void _setRemoveCardDeadLinkAura(engine::Node* card);
    void _setRemoveCardDeadLinkGain(engine::Node* card);
    int shotsResolved_ = 0;

    // ----- round-end changes, deaths and indicators (VarnGameDeaths.cpp, VarnGameRoundEndChanges.cpp,
    // VarnGameIndicators.cpp) -----
    void _setReduceHealthCardsEmptyPacks(bool player);
    bool _isPackExhausted(int side) const;
    void _playFatigueAnimation(int panelTag);
    void _callbackMoveEnticeCardsNeedArea();
    void _callbackToChangeZOrderCard(engine::Node* card);
    bool isEnticeMoving_ = false;

    // ----- frame update (VarnGameUpdate*.cpp) and turn timer (VarnGameTimer*.cpp) -----
    // The widgets the frame update and _getWidget find by name, found once.
    mutable engine::ui::WidgetCache widgets_;
    // "Panel_Zoom" of the zoom layer, which every frame asks for: held, not sought by name.
    engine::ui::Widget* _getZoomPanel() const;
    mutable engine::RefPtr<engine::ui::Widget> zoomPanel_;
    // updateGame's steps, in their order within a frame.
    void _updateFireMotion();
    void _updateCardPut();
    void _updateZoom();
    void _updateAfterAction();
    void _showZoomCard(engine::Node* card, engine::ui::Widget* panel);
    // The zoomed card, cleared (logged) when it has left play: a removed card is never shown.
    engine::Node* _getZoomCard();
    void _updateCircleTimer(float dt);
    void _onCircleTimerExpired();
    // The radial clock on the Begin/Skip button, or null.
    engine::Node* _getCircleTimer() const;
    // Death checks, the shot, abilities, the zoom view, the emote panel and the modes.
    void _checkCardDeadWithAura();
    void _checkCardDeadGain();
    void _checkCardDeadDetector();
    void _checkCardDeadExplosive();
    void _setHandlesCardMadeMoveCurrentArea(engine::Node* card);
    engine::FiniteTimeAction* getShowZoom(bool show);
    void _callbackShowZoom();
    void _callbackHideZoom(engine::Node* zoom);
    void _updateZoomCardText(engine::Node* card);
    void _stopZoomText();
    void _onTouchZoom(engine::Ref* sender, engine::ui::TouchEventType event);
    bool _isEmotionPanelShown() const;
    void _hideEmotionPanel();
    void _lockTouchWithZoom(bool lock);
    void _demoCreateTouchBeginButton();
    void _demoCreateTouchSkipButton(int delay);
    // The phase the running turn timer was started in; it stops when that phase is over.
    int circleTimerPhase_ = 0;
    // An opening or closing of the zoom view is under way; the next waits for its end.
    bool isZoomChanging_ = false;
};
