// The versus screen that opens every battle: the weather, both players' names, their avatars
// sweeping across the screen past the vs picture, the small avatars coming into their frames and
// the rating or draft-wins badges that take turns with the names for the whole battle. Its end
// builds the decks.
#include <algorithm>
#include <cstdio>
#include <string>

#include "Classes/GameEffects/VarnArt.h"
#include "Classes/GameScene/VarnGame.h"
#include "Classes/GameScene/VarnGameTags.h"
#include "data/VarnCryptoPath.h"
#include "data/VarnGameSetting.h"
#include "data/VarnLineList.h"
#include "engine/actions/ActionCallFunc.h"
#include "engine/actions/Actions.h"
#include "engine/armature/Armature.h"
#include "engine/armature/ArmatureAnimation.h"
#include "engine/director/Director.h"
#include "engine/platform/Log.h"
#include "engine/render/LabelBMFont.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Text.h"
#include "store/VarnWorkingDB.h"

using namespace varn_game;

namespace {

constexpr const char* kAvatarFolder = "images/avatarszoom/";
constexpr const char* kAvatarSuffix = "_zoom.png";
constexpr float kAvatarScale = 0.63f;
// Negative, so that the picture is drawn before its parent frame and the frame covers it.
constexpr int kZAvatar = -10;

// The big avatar frames that sweep across: the player's from the right, the opponent's from the left.
struct Sweep {
    const char* frame;
    float y;
    float direction;  // -1 leftwards, 1 rightwards
};
constexpr Sweep kSweeps[] = {{"mg_avatarFrame1.png", 180, -1}, {"mg_avatarFrame2.png", 588, 1}};
constexpr float kSweepScale = 1.5f;
constexpr float kSweepSeconds = 2;
// A rate below 1 turns the usual ease round: the frames move fast at both ends of the path and
// slow down around the middle of the screen.
constexpr float kSweepEaseRate = 0.2f;
constexpr int kZVersus = 11101;

constexpr const char* kVersusPicture = "vspicture.png";
constexpr engine::Point kVersusPosition{640, 384};
constexpr float kVersusStartScale = 1.5f;
constexpr float kVersusWait = 0.5f;
constexpr float kVersusFadeSeconds = 0.25f;
constexpr float kVersusLandSeconds = 0.0625f;
constexpr float kVersusStretchSeconds = 0.125f;
// A scale factor, not a length: with the y scale going to 0 the picture is pulled out into a thin
// line while it fades.
constexpr float kVersusStretchX = 150;

constexpr float kDimFadeSeconds = 0.5f;
constexpr float kDimHoldSeconds = 1;

// Equal to kSweepSeconds, so the small avatars start to come in just as the big ones have left.
constexpr float kSmallAvatarWait = 2;
constexpr float kSmallAvatarReturnSeconds = 0.25f;
constexpr float kVersusEndDelay = 0.0625f;

// The panel armatures each small-avatar frame carries, hidden until played.
constexpr const char* kPassArmature = "SkipTurn";
constexpr const char* kFatigueArmature = "Fatigue";
constexpr int kZPanelArmature = 1;

// The badge that takes turns with a player's name.
struct Badge {
    const char* icon;
    float iconScale;
    engine::Color3B colour;
};
const Badge kRankBadge{"vs_iconRating.png", 0.3f, engine::Color3B(236, 212, 12)};
const Badge kWinsBadge{"images/iconDraftWins.png", 0.56f, engine::Color3B(88, 185, 255)};
constexpr const char* kBadgeFont = "fonts/play_24_0.fnt";
constexpr float kBadgeOffset = 20;
constexpr int kTagBadge = 1;
constexpr int kZBadge = 1;
// The name's loop and the badge's loop must last equally long, or they drift apart over the
// battle: 0.9 + 2.9 + 0.9 + 10 = 14.7 seconds and 0.2 + 0.9 + 2.5 + 0.9 + 10.2 = 14.7. The name is
// gone from 0.9 to 3.8 and whole again at 4.7; the badge is full from 1.1 to 3.6 and gone at 4.5.
// A change to one of these six values needs a matching change in the same loop or the other.
constexpr float kNameFadeSeconds = 0.9f;
constexpr float kNameOutSeconds = 2.9f;
constexpr float kNameInSeconds = 10;
constexpr float kBadgeDelay = 0.2f;
constexpr float kBadgeShownSeconds = 2.5f;
constexpr float kBadgeHiddenSeconds = 10.2f;

// The two name panels: the player's and the opponent's.
struct NamePanel {
    int tag;
    const char* panel;
};
// Index 0 is the player and 1 the opponent, the same order as kSweeps and the name and avatar
// arrays, which are all walked by one side index.
constexpr NamePanel kNamePanels[] = {{kTagPanelPlayer1, "ImageNikePanel"},
                                     {kTagPanelPlayer2, "ImageNikePanel2"}};
constexpr int kTagNameLabel = 1;

// The name when the avatar list holds it, else empty (logged): an opponent's avatar name comes
// from the other device, and a name becomes a picture's path.
std::string knownAvatar(const std::string& name) {
    // The list is read again on each call, so the names are checked once and the results handed on
    // to _setupSmallAvatars.
    const std::vector<std::string> avatars = VarnLineList::readTag(kCryptoPathListAvatars);
    if (std::ranges::find(avatars, name) != avatars.end()) return name;
    engine::log("VarnGame: unknown avatar \"%s\" not shown", name.c_str());
    return {};
}

// The avatar behind its frame, at the frame's centre; nothing for no name.
void addAvatar(engine::Node* frame, const std::string& name) {
    if (!frame || name.empty()) return;
    engine::Sprite* picture = VarnArt::createSprite(kAvatarFolder + name + kAvatarSuffix);
    // The frame's own scale comes on top: in a sweeping frame the picture ends at 0.63 * 1.5 =
    // 0.945 of its size.
    picture->setScale(kAvatarScale);
    const engine::Size size = frame->getContentSize();
    picture->setPosition(size.width / 2, size.height / 2);
    // The small frames are widgets, which take a plain sprite through addNode; the sweeping frames
    // are sprites and take it through addChild.
    if (auto* widget = dynamic_cast<engine::ui::Widget*>(frame))
        widget->addNode(picture, kZAvatar);
    else
        frame->addChild(picture, kZAvatar);
}

void setLabel(engine::Node* label, const std::string& text) {
    // A missing label, or a node that is no text widget, is passed over.
    if (auto* widget = dynamic_cast<engine::ui::TextBase*>(label)) widget->setText(text);
}

}  // namespace

void VarnGame::_callbackStartAnimation() { _showVersusScreen(); }

// Starts everything in one call and lets the actions keep time. The sweep and the dimming last 2
// seconds, the vs picture is gone after 1.5, the small avatars slide in from 2 to 2.25, and
// _callbackShowVersusScreen follows at 2.3125. The name and badge loops run on after that.
void VarnGame::_showVersusScreen() {
    VarnGameSetting* setting = _gameSetting();
    engine::Node* root = _getRoot();
    _addBackgroundEffect(setting->getBackgroundTag());

    const std::string names[] = {setting->getUserName(), setting->getOpponentName()};
    engine::Node* nameLabels[2] = {nullptr, nullptr};
    for (int side = 0; side < 2; ++side) {
        engine::ui::Widget* panel = _getWidget(kNamePanels[side].tag, kNamePanels[side].panel);
        // A missing panel leaves the label null; setLabel and _addBadge both accept that, so the
        // screen still runs.
        nameLabels[side] = panel ? panel->getChildByTag(kTagNameLabel) : nullptr;
        setLabel(nameLabels[side], names[side]);
    }

    if (engine::Node* dim = root->getChildByTag(kTagBlackout)) {
        dim->setVisible(true);
        // Set to clear before the fade so that the dimming does not start with a dark flash. The
        // fades and the hold add up to 0.5 + 1 + 0.5 = 2 seconds, as long as the sweep.
        dim->setOpacity(0);
        dim->runAction(engine::Sequence::create(engine::FadeTo::create(kDimFadeSeconds, kDimmedOpacity),
                                                engine::DelayTime::create(kDimHoldSeconds),
                                                engine::FadeTo::create(kDimFadeSeconds, 0),
                                                engine::Hide::create()));
    }

    std::string playerAvatar;
    if (!VarnWorkingDB().loadPlayerAvatar(playerAvatar)) engine::log("VarnGame: the player has no avatar");
    // A name that is turned down becomes empty, and addAvatar then leaves the frame without a
    // picture; the frame still sweeps.
    const std::string avatars[] = {knownAvatar(playerAvatar), knownAvatar(setting->getOpponentAvatarName())};

    for (int side = 0; side < 2; ++side) {
        const Sweep& sweep = kSweeps[side];
        engine::Sprite* frame = VarnArt::createSprite(sweep.frame);
        // The content size does not include the scale, so it is multiplied in here to get the
        // width on screen.
        const float width = frame->getContentSize().width * kSweepScale;
        frame->setScale(kSweepScale);
        // The frame is placed by its centre, half its width outside the edge, and travels the
        // screen plus its own width. A frame 200 wide is 300 when scaled: the player's goes from
        // 150 beyond the right edge to -150, the opponent's the other way, and both end fully out
        // of sight.
        frame->setPosition(sweep.direction < 0 ? engine::Director::kDesignWidth + width / 2 : -width / 2,
                           sweep.y);
        addAvatar(frame, avatars[side]);
        frame->runAction(engine::Sequence::create(
            engine::EaseInOut::create(
                engine::MoveBy::create(
                    kSweepSeconds,
                    engine::Vec2(sweep.direction * (engine::Director::kDesignWidth + width), 0)),
                kSweepEaseRate),
            engine::RemoveSelf::create()));
        root->addChild(frame, kZVersus);
    }

    engine::Sprite* versus = VarnArt::createSprite(kVersusPicture);
    versus->setPosition(kVersusPosition);
    versus->setScale(kVersusStartScale);
    versus->setOpacity(0);
    // Landing takes 0.0625 seconds but the fade-in 0.25, and a Spawn lasts as long as its longest
    // part. The total is 0.5 + 0.25 + 0.5 + 0.25 = 1.5 seconds, after which the picture removes
    // itself.
    versus->runAction(engine::Sequence::create(
        engine::DelayTime::create(kVersusWait),
        engine::Spawn::create(engine::FadeIn::create(kVersusFadeSeconds),
                              engine::ScaleTo::create(kVersusLandSeconds, 1)),
        engine::DelayTime::create(kVersusWait),
        engine::Spawn::create(engine::FadeOut::create(kVersusFadeSeconds),
                              engine::ScaleTo::create(kVersusStretchSeconds, kVersusStretchX, 0)),
        engine::RemoveSelf::create()));
    // Same order as the sweeping frames but added after them, so it is drawn over them.
    root->addChild(versus, kZVersus);

    _setupSmallAvatars(avatars[0], avatars[1]);
    _addBadges(nameLabels[0], nameLabels[1]);
}

// Hangs the avatars and the panel armatures in their frames, then runs one sequence that brings
// the frames in and ends the versus screen.
void VarnGame::_setupSmallAvatars(const std::string& player, const std::string& opponent) {
    const std::string avatars[] = {player, opponent};
    std::vector<engine::FiniteTimeAction*> returns;
    for (int side = 0; side < 2; ++side) {
        engine::ui::Widget* frame = _getWidget(kNamePanels[side].tag, "ImageViewFrame");
        if (!frame) continue;
        addAvatar(frame, avatars[side]);
        // Only the player's own avatar answers touches.
        if (side == 0) {
            frame->setTouchEnabled(true);
            frame->addTouchEventListener(
                this, static_cast<engine::ui::SEL_TouchEvent>(&VarnGame::_onTouchSmallAvatar));
        }
        // The layout's place is where the frame must end, so it is read before the frame is moved
        // away.
        const engine::Point home = frame->getPosition();
        const float width = frame->getContentSize().width;
        frame->setVisible(true);
        // One width outwards: with home at 100 and a width of 80, the player's frame starts at 20
        // and the opponent's at 180.
        frame->setPositionX(home.x + (side == 0 ? -width : width));
        // The sequence runs on the game node, so each move is bound to its own frame; that way
        // both frames share one clock with the closing callback.
        returns.push_back(
            engine::TargetedAction::create(frame, engine::MoveTo::create(kSmallAvatarReturnSeconds, home)));

        const engine::Point centre(frame->getContentSize().width / 2, frame->getContentSize().height / 2);
        if (engine::Armature* pass = engine::Armature::create(kPassArmature)) {
            pass->setVisible(false);
            pass->setPosition(centre);
            // The pass armature reports its movement events to _onAnimationEventPass; the fatigue
            // one below has no listener set here.
            pass->getAnimation()->setMovementEventCallFunc(
                this, static_cast<engine::SEL_MovementEventCallFunc>(&VarnGame::_onAnimationEventPass));
            frame->addNode(pass, kZPanelArmature, kTagPassArmature);
        }
        if (engine::Armature* fatigue = engine::Armature::create(kFatigueArmature)) {
            fatigue->setVisible(false);
            fatigue->setPosition(centre);
            frame->addNode(fatigue, kZPanelArmature, kTagFatigueArmature);
        }
    }
    std::vector<engine::FiniteTimeAction*> steps{engine::DelayTime::create(kSmallAvatarWait)};
    // Skipped when neither frame was found, so no empty Spawn is made; the delays and the callback
    // still run, and the battle goes on.
    if (!returns.empty()) steps.push_back(engine::Spawn::create(returns));
    steps.push_back(engine::DelayTime::create(kVersusEndDelay));
    steps.push_back(engine::CallFunc::create(this, callfunc_selector(VarnGame::_callbackShowVersusScreen)));
    runAction(engine::Sequence::create(steps));
}

void VarnGame::_addBadges(engine::Node* playerLabel, engine::Node* opponentLabel) {
    VarnGameSetting* setting = _gameSetting();
    // One number from the settings serves both modes: shown as wins in a draft battle and as a
    // rating otherwise.
    const int opponentRank = setting->getOpponentRank();
    if (setting->traits().draft) {
        int wins = 0;
        int lives = 0;
        VarnWorkingDB().loadDraftSetting(wins, lives);
        _addPlayerWinsImage(playerLabel, wins);
        _addPlayerWinsImage(opponentLabel, opponentRank);
    } else {
        _addPlayerRankImage(playerLabel, VarnWorkingDB().getPlayerRaiting());
        _addPlayerRankImage(opponentLabel, opponentRank);
    }
}

void VarnGame::_addPlayerRankImage(engine::Node* label, int value) { _addBadge(label, value, false); }

void VarnGame::_addPlayerWinsImage(engine::Node* label, int value) { _addBadge(label, value, true); }

void VarnGame::_addBadge(engine::Node* label, int value, bool wins) {
    // The badge hangs on the label's parent, not on the label: it has to be visible while the
    // label is faded out, and it shares the label's coordinates.
    auto* parent = label ? dynamic_cast<engine::ui::Widget*>(label->getParent()) : nullptr;
    if (!parent) {
        engine::log("VarnGame: no name label for a badge");
        return;
    }
    const Badge& badge = wins ? kWinsBadge : kRankBadge;
    engine::Sprite* icon = VarnArt::createSprite(badge.icon);
    icon->setScale(badge.iconScale);
    icon->setOpacity(0);
    // The icon goes 20 to the left of the label's position and the number 20 to the right: a label
    // at 100 gives 80 and 120.
    icon->setPosition(label->getPositionX() - kBadgeOffset, label->getPositionY());
    // Enough for any 32-bit value: the longest, -2147483648, takes 11 characters and the ending
    // zero.
    char text[16];
    std::snprintf(text, sizeof text, "%d", value);
    engine::LabelBMFont* number = engine::LabelBMFont::create(text, kBadgeFont);
    number->setColor(badge.colour);
    number->setOpacity(0);
    number->setPosition(label->getPositionX() + kBadgeOffset, label->getPositionY());

    // Started in the same call as the badge loops below, which gives all three a common zero
    // point.
    label->runAction(engine::RepeatForever::create(engine::Sequence::create(
        engine::FadeOut::create(kNameFadeSeconds), engine::DelayTime::create(kNameOutSeconds),
        engine::FadeIn::create(kNameFadeSeconds), engine::DelayTime::create(kNameInSeconds))));
    // An action drives one node, so the icon and the number each get their own copy of the loop.
    for (engine::Node* part : {static_cast<engine::Node*>(icon), static_cast<engine::Node*>(number)}) {
        part->runAction(engine::RepeatForever::create(engine::Sequence::create(
            engine::DelayTime::create(kBadgeDelay), engine::FadeIn::create(kNameFadeSeconds),
            engine::DelayTime::create(kBadgeShownSeconds), engine::FadeOut::create(kNameFadeSeconds),
            engine::DelayTime::create(kBadgeHiddenSeconds))));
        parent->addNode(part, kZBadge, kTagBadge);
    }
}
