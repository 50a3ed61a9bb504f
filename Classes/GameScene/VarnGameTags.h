// Node tags, z orders and timings of the battle layer and its layout "scene/game/Varn.json". The
// battle's files and the tests that look into the battle find its nodes by these names.
#pragma once

namespace varn_game {

// The layout root is the battle layer's child; its children are found by these tags.
constexpr int kTagLayoutRoot = 0;
constexpr int kTagPanelTime = 10003;
constexpr int kTagPanelMenu = 10005;
constexpr int kTagPanelPlayer1 = 10006;
constexpr int kTagPanelPlayer2 = 10007;
constexpr int kTagPanelTop = 10008;
constexpr int kTagPanelLow = 10009;
constexpr int kTagRow1 = 10010;
constexpr int kTagPack1 = 10012;
constexpr int kTagPack2 = 10013;
constexpr int kTagRow2 = 10014;
constexpr int kTagRow3 = 10015;
constexpr int kTagZoom = 10016;
constexpr int kTagGameOver = 10017;
constexpr int kTagSwitchCard = 10018;
constexpr int kTagEmotion = 10019;
constexpr int kTagDialogLayer = 10030;
constexpr int kTagConcedeWindow = 10031;
constexpr int kTagBackground = 11000;
constexpr int kTagForceField = 11073;
constexpr int kZForceField = 1;
constexpr int kTagBlackout = 11100;

// Children of those nodes.
constexpr int kTagTurnTimer = 100;        // in the layer of panel 10003
constexpr int kTagIndicatorCP = 6;        // in "ImageViewLowProgress" / "ImageViewTopProgress"
constexpr int kTagPackCardBack = 1012;    // in a pack node
constexpr int kTagPackLid = 1013;         // in a pack panel
constexpr int kTagLampContainer = 1014;   // in a pack node
constexpr int kTagEmblemParticle = 1006;  // in "ImageViewEmblem" / "ImageViewEmblem2"
constexpr int kTagTargetZoom = 5;         // in "Panel_Zoom"
constexpr int kTagPhaseChange = 3;        // in the dialog layer
constexpr int kTagButtonOK = 9;           // beside "ButtonSkip", tutorial only
constexpr int kTagPassArmature = 7;       // "SkipTurn" in a player panel's "ImageViewFrame"
constexpr int kTagFatigueArmature = 8;    // "Fatigue" beside it
constexpr int kTagSwitchPrevious = 1;     // "ImageViewPreviousCard" of node 10018
constexpr int kTagSwitchNext = 2;         // "ImageViewNextCard" of node 10018
constexpr int kTagBuckler1 = 1;           // the two number labels of a buckler and a CP panel
constexpr int kTagBuckler2 = 2;
constexpr int kTagSoulParticle = 11072;  // a dying card's soul, under the layout root
// A shot's effects under the layout root, while they play.
constexpr int kTagFireBall = 1007;     // the ball of a single attack, a splash or a blast
constexpr int kTagFireBallAll = 1008;  // the balls of an attack on all cards
constexpr int kTagHitBurst = 1009;     // hit explosion or healing burst
constexpr int kTagSplashBurst = 1010;  // splash or blast explosion
constexpr int kTagHitNumber = 1011;    // the floating number
constexpr int kZEffect = 1000;
constexpr int kTagFireParticle = 1003;   // a dead card burning, under the layout root
constexpr int kTagGameOverTitle = 4;     // in "Panel_GameOverImage"
constexpr int kTagDialogHidden1 = 1016;  // dialog-layer children hidden under the concede window
constexpr int kTagDialogHidden2 = 1015;

constexpr int kZBackground = 1;
constexpr int kZBlackout = 99;
constexpr int kZEmotion = 200;
constexpr int kZDialogLayer = 1000;
constexpr int kZGameOver = 1002;
constexpr int kZLid1 = 10;
constexpr int kZLid2 = 20;
constexpr int kZLampContainer = 10;
constexpr int kZLidShadow = 52;
constexpr int kZButtonOK = 20;
constexpr int kZConcedeWindow = 50;
constexpr int kZGameOverTitle = 1;

// Entrance: the first row grows, then the panels come in one after another.
constexpr float kEntranceScaleSeconds = 0.05f;
constexpr float kEntranceMoveSeconds = 0.05f;
constexpr float kVersusDelaySeconds = 0.001f;

// Dealing.
constexpr float kDealFlightSeconds = 0.15f;
constexpr float kPackSlideSeconds = 0.15f;
constexpr float kPackStaySeconds = 3.0f;
constexpr float kPackHideSeconds = 0.3f;
constexpr float kNoDealDelaySeconds = 0.1f;
constexpr float kLidShadowScale = 1.4f;
constexpr float kLidOffset = 35;
constexpr int kLidShadowOpacity = 130;
// Card flights of one deal are staggered by this many points per card.
constexpr int kDealStagger = 1;

constexpr float kBotDriverSeconds = 1.0f;

// The in-battle tutorial's steps at which the battle waits for the step's window: the deal, the
// first placement, Begin, the action phase, choosing a target, the round end and the bot.
constexpr int kTutorialDealStep = 1;
constexpr int kTutorialPlacementStep = 2;
constexpr int kTutorialBeginStep = 3;
constexpr int kTutorialActionInfoStep = 4;
constexpr int kTutorialTargetStep = 5;
constexpr int kTutorialRoundEndStep = 6;
constexpr int kTutorialBotStep = 7;
constexpr float kBackgroundZoomSeconds = 100;
constexpr int kBackgroundTags = 4;
constexpr int kBackgroundDirections = 8;
constexpr int kDimmedOpacity = 150;

}  // namespace varn_game
