// The battle layer: the one content of the battle scene, for every game type. It owns the battle
// state, the mission rules, the results manager and both decks, loads the battle layout, brings the
// panels in, builds the decks after the versus screen and deals the cards; the phases and the end of
// the battle are steps of the same class. Card nodes belong to the node tree and to arrayCards_; the
// layer removes them itself. The settings record comes from the scene's user data and is not owned.
//
// One class, defined across files by role: VarnGame.cpp (creation, destruction, settings),
// VarnGameSetup.cpp (layout and widgets of init), VarnGameAreas.cpp (nodes by tag and area points),
// VarnGameDecks.cpp (decks by game type), VarnGameDeal.cpp (dealing and start cards),
// VarnGameTactics.cpp (the tactics phase and its buttons), VarnGameTacticsPlacement.cpp (cards put
// on the table, by the player and by the computer), VarnGameAction.cpp (the action phase and its
// actor), VarnGameActionOrder.cpp (initiative order and the rule of honesty), VarnGameActionSwitch.cpp
// (the choice among equal-initiative cards), VarnGameActionPass.cpp (passes), and
// VarnGameTacticsHandover.cpp, VarnGameActionHandover.cpp and VarnGameHandover.cpp (the steps the
// later phases fill).
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Classes/GameEffects/VarnSubtitles.h"
#include "engine/armature/ArmatureEvents.h"
#include "engine/base/Types.h"
#include "engine/nodes/Layer.h"
#include "engine/ui/Widget.h"
#include "engine/ui/WidgetCache.h"

namespace engine {
class Array;
class FiniteTimeAction;
class Node;
class Scene;
namespace ui {
class ImageView;
}  // namespace ui
}  // namespace engine

class VarnAchiveManager;
class VarnCardData;
class VarnCampaignSetting;
class VarnGameDeck;
class VarnGameIntellect;
class VarnGameSetting;
class VarnLampContainer;
class VarnStatistics;

class VarnGame : public engine::Layer {
public:
    static constexpr int kLayerTag = 0;
    static constexpr int kFirstPlayerCardTag = 20000;
    static constexpr int kFirstOpponentCardTag = 30000;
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
    engine::Array* getArrayCards() const { return arrayCards_; }
    const std::vector<std::string>& getDeck(int side) const { return side == 1 ? deck1_ : deck2_; }
    int getDeckIndex(int side) const { return side == 1 ? deckIndex1_ : deckIndex2_; }
    int getVictoryGoal(int side) const { return side == 1 ? victoryGoal1_ : victoryGoal2_; }
    const std::vector<std::string>& getCardBacks() const { return cardBacks_; }
    VarnCampaignSetting* getCampaignSetting() const { return campaignSetting_.get(); }
    bool isGameOver() const { return isGameOver_; }

    // ----- tactics phase (VarnGameTactics*.cpp), public part -----
    // Puts a card of the battle into an area in the tactics phase when the rules allow it: the
    // card's side and type fit the area, a card entering its side's table fits the points still
    // free, the row has room, a card fixed on the table stays where it is. The card lands on the
    // area's point and reports its put; false (logged) and nothing changes otherwise.
    bool _putCardInArea(engine::Node* card, int area);
    bool _isCanPutCardInArea(engine::Node* card, int area) const;
    // The computer's moves of side 2's chosen cards onto its table, ending in the placement's end.
    void _moveOpponentCardsOnTable(const std::vector<engine::Node*>& cards);
    int getRoundNumber() const { return roundNumber_; }
    bool isIntellectMoving() const { return isIntellectMoving_; }

    // ----- computer placement -----
    // The planner of which hand cards go onto the table, made with the card array at the first
    // deal; null before it. The round end refreshes its table list, the bot and demo modes plan the
    // player's side with it.
    VarnGameIntellect* getIntellect() const { return intellect_.get(); }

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
    void _showGameOverPanel(bool playerWin);
    void _recordCampaignResult(bool playerWin);
    engine::Scene* _getReturnScene();
    // Steps the round end hands over to (VarnGameRoundEndHandover.cpp).
    void _checkReduceHealthCardsEmptyPacks();
    void _setDeadMoveActivityER();
    void _setApplyChangesAbilitiesER();
    void _setApplyChangesAbilitiesERFinal();
    void _moveEnticeCardsNeedArea();
    void _setPlayFireEffectDeadCard();
    void _setReduceHealthCardsEmptyPacksZero(bool player);
    void _tutorialRoundEndWindow();
    bool _isTutorialRoundEndStep();
    void _playAnimationRewardVictory();
    void _setActiveApiGameOver(const char* word);
    void _stopBotAndComputerShot();
    static engine::Scene* _createCampaignMissionScene();
    static engine::Scene* _createDraftChallengeScene();
    bool isReturning_ = false;

private:
    VarnGame();

    // The settings record of this scene (or, during init, of the opener's); a default one, logged,
    // when there is none, so the battle still runs.
    VarnGameSetting* _gameSetting();
    int _gameType();
    static bool _isOnlineGameType(int type);
    static bool _isDraftGameType(int type);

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

    // ----- the card node (VarnGameCardNode.cpp): the only file that knows its class -----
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

    // ----- steps the later phases fill (VarnGameHandover.cpp) -----
    void _callbackStartAnimation();
    void _showVersusScreen();
    void _passArrayCardsOtherClasses();
    void _sortCardinArray();
    void updateGame(float dt);
    void _demoUpdateGame(float dt);
    void _addPlayerBotButtonAnimation();
    void _demoAddWindowInfo();
    void _tutorialGetWindow();
    void _startOnlineLink();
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

    // ----- steps the tactics phase hands over to (VarnGameTacticsHandover.cpp) -----
    void _setCircleTimerTime(int seconds);
    void _updateParameterPlayers();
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
    // Steps the action phase hands over to (VarnGameActionHandover.cpp).
    void _setHideHands(bool hide);
    void _showNoTargetInfo(engine::Node* card, int attempt);
    void _setRemoveCardsChangeGetLife();
    void _startComputerShot(engine::Node* card);
    void _startOnlineActionPhase();
    void _startRoundEnd();

    engine::Array* arrayCards_ = nullptr;  // retained
    std::unique_ptr<VarnStatistics> statistics_;
    bool isLockAnimation_ = false;
    int zoomState_[3] = {0, 0, 0};
    int nextPlayerCardTag_ = kFirstPlayerCardTag;
    int nextOpponentCardTag_ = kFirstOpponentCardTag;
    int deckIndex1_ = 0;
    int deckIndex2_ = 0;
    int victoryGoal1_ = kDefaultVictoryGoal;
    int victoryGoal2_ = kDefaultVictoryGoal;
    std::vector<std::string> deck1_;
    std::vector<std::string> deck2_;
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
    engine::Point packPosition1_;
    engine::Point packPosition2_;
    std::vector<engine::Color3B> rewardColors_;
    bool isEmotionTouch_ = false;

    std::unique_ptr<VarnGameSetting> fallbackSetting_;
    // The panels' places in the layout, kept while they wait off-screen for their entrance.
    std::vector<engine::Point> entranceHomes_;
    // A mission's start cards at the front of each deck, dealt straight onto the table.
    int startCount1_ = 0;
    int startCount2_ = 0;
    // The lid shadows of a deal under way, per side; owned by the layout root.
    engine::Node* lidShadows_[2] = {nullptr, nullptr};
    // Begin has been taken in this tactics phase; a second one (a press and the timer in one
    // frame) would place the computer's cards and open the action phase twice.
    bool isBeginTaken_ = false;

    // ----- computer placement -----
    std::unique_ptr<VarnGameIntellect> intellect_;

    // ----- frame update (VarnGameUpdate*.cpp) and turn timer (VarnGameTimer*.cpp) -----
    // The widgets the frame update and _getWidget find by name, found once.
    mutable engine::ui::WidgetCache widgets_;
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
    // Steps the frame update and the timer hand over to (VarnGameUpdateHandover.cpp).
    void _checkCardDeadWithAura();
    void _checkCardDeadForGain();
    void _checkCardDeadDetector();
    void _checkCardDeadExplosive();
    bool _isPlayFireEffect() const;
    void _playFireEffect(engine::Node* actor, engine::Node* target, bool splash);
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
    void _setBotGameControl();
    void _demoCreateTouchBeginButton();
    void _demoCreateTouchSkipButton(int delay);
    // The phase the running turn timer was started in; it stops when that phase is over.
    int circleTimerPhase_ = 0;
    // An opening or closing of the zoom view is under way; the next waits for its end.
    bool isZoomChanging_ = false;
};
