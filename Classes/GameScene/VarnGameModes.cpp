// The demo, bot and tutorial modes of the battle: the bot driver that plays for a side, the
// buttons it presses for the player, and the tutorial's windows at its steps.
#include "Classes/GameScene/VarnGame.h"
#include "Classes/GameScene/VarnGameTags.h"
#include "engine/platform/Log.h"

using namespace varn_game;

// FIXME: the bot driver, every 1.0 s, places and fires for the side the computer plays.
void VarnGame::_demoUpdateGame(float) {}

// FIXME: shows the bot button of the player panel and its animation.
void VarnGame::_addPlayerBotButtonAnimation() {}

// FIXME: shows the demo battle's information window.
void VarnGame::_demoAddWindowInfo() {}

// FIXME: opens the tutorial window of the current tutorial step.
void VarnGame::_tutorialGetWindow() {}

// FIXME: tutorial steps 1 and 6 open their window when a tactics phase opens.
void VarnGame::_tutorialOnTacticsPhase() {}

// FIXME: the in-battle tutorial opens its own window at its step 5 instead of the decision.
bool VarnGame::_isTutorialRoundEndStep() { return false; }

// FIXME: opens the tutorial's round-end window.
void VarnGame::_tutorialRoundEndWindow() { engine::log("VarnGame: the tutorial's round-end window"); }

// FIXME: when the computer is to fire with the new actor, its shot starts every 1.0 s.
void VarnGame::_startComputerShot(engine::Node*) {}

// The bot driver and the computer's shot stop at game over.
// FIXME: also stops the computer's shot once it exists.
void VarnGame::_stopBotAndComputerShot() { unschedule(schedule_selector(VarnGame::_demoUpdateGame)); }

// FIXME: the computer places the player's cards and presses Begin for them.
void VarnGame::_setBotGameControl() {}

// Begin pressed for the player, as by a finger.
void VarnGame::_demoCreateTouchBeginButton() { _getNextStepGame(); }

// Skip pressed for the player after the delay, as by a finger.
// FIXME: waits the delay before the press.
void VarnGame::_demoCreateTouchSkipButton(int) { _playPassAnimation(kTagPanelPlayer1); }
