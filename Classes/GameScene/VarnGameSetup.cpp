// The steps of the battle layer's init: state, layout, the panels' entrance, values, packs, widgets,
// background and overlays.
#include <cstdio>
#include <iterator>

#include "Classes/GameEffects/VarnForceField.h"
#include "Classes/GameEffects/VarnLampContainer.h"
#include "Classes/GameEffects/VarnSoundPlayer.h"
#include "Classes/GameEffects/VarnZoomAnimate.h"
#include "Classes/GameScene/VarnGame.h"
#include "Classes/GameScene/VarnGameTags.h"
#include "Classes/GameScene/VarnGameTutorial.h"
#include "Classes/GameScene/VarnIndicatorCP.h"
#include "Classes/GameScene/VarnStatisticValue.h"
#include "Classes/GameScene/VarnStatistics.h"
#include "Classes/GameScene/VarnTableEntrance.h"
#include "data/VarnCampaignSetting.h"
#include "data/VarnCryptoPath.h"
#include "data/VarnGameSetting.h"
#include "data/VarnLocalized.h"
#include "data/VarnSoundId.h"
#include "engine/actions/Actions.h"
#include "engine/armature/Armature.h"
#include "engine/armature/ArmatureAnimation.h"
#include "engine/director/Director.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/platform/Log.h"
#include "engine/platform/Random.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/ProgressTimer.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/TouchGroup.h"
#include "menus/VarnAchiveManager.h"
#include "store/VarnWorkingDB.h"

using namespace varn_game;

namespace {

constexpr const char* kLidImage = "mg_lid.png";
constexpr const char* kTimerImage = "images/mg_timer.png";
constexpr const char* kBackgroundPattern = "images/background/bckgrndgame%d.png";
constexpr const char* kEmblemParticle = "particle/emblem.plist";
constexpr const char* kButtonOKNormal = "demotutorial/dt_buttonOK1.png";
constexpr const char* kButtonOKPressed = "demotutorial/dt_buttonOK1pressed.png";
constexpr const char* kPhaseChangeArmature = "PhaseChange";
constexpr const char* kTargetZoomArmature = "TargetZoom";
constexpr engine::Point kPhaseChangePosition{120, 520};
// Indexed by side - 1, as in _setupPacks.
constexpr int kZLids[] = {kZLid1, kZLid2};

// The value labels of a side: buckler of the player panel and CP panel of the hand.
struct SideValues {
    int panelTag;
    const char* buckler;
    int handTag;
    const char* cpPanel;
    const char* progress;
};
// The order is fixed: entry 0 is the player's side and entry 1 the opponent's, and
// _setupPlayerValues uses the same index for its arrays of limits and points.
constexpr SideValues kSideValues[] = {
    {kTagPanelPlayer1, "ImageViewBuckler", kTagPanelLow, "ImageViewLowCP", "ImageViewLowProgress"},
    {kTagPanelPlayer2, "ImageViewBuckler2", kTagPanelTop, "ImageViewTopCP", "ImageViewTopProgress"},
};

// The command-point indicators on the progress images of the hands.
constexpr int kIndicatorMaximum = 10;
constexpr engine::Point kIndicatorPosition{-105, 0};
constexpr int kZIndicator = 1;

struct TextKey {
    int nodeTag;
    const char* widget;
    const char* key;
};
// Each row gives the layout node, the label inside it and the key of its localized text;
// _setupTexts goes through the table, so a further fixed label only needs a new row.
constexpr TextKey kTexts[] = {
    {kTagPanelMenu, "LabelBMFontMenu", "BB_buttonMenu"},
    {kTagPanelMenu, "Round", "PG_round"},
    {kTagPanelMenu, "Initiative", "PG_initiative"},
    {kTagPanelMenu, "PhaseValue", "PG_phase"},
};

// Sixteen bytes hold any 32-bit int: the longest, -2147483648, takes 11 characters and the
// terminator.
std::string number(int value) {
    char text[16];
    std::snprintf(text, sizeof text, "%d", value);
    return text;
}

// A null label or a node that isn't a text widget fails the cast and is left alone, so the result
// of a lookup can be passed in untested.
void setLabel(engine::Node* label, const std::string& text) {
    if (auto* widget = dynamic_cast<engine::ui::TextBase*>(label)) widget->setText(text);
}

// Turns a background tag into the number within kBackgroundPattern: tag 2 gives picture 1, tag 3
// gives picture 2 and the rest give picture 0. Several tags may therefore share a picture.
int backgroundImageFor(int tag) { return tag == 2 ? 1 : tag == 3 ? 2 : 0; }

// Used only for a log message in _setupState. A new battle type has to be added to this list, or
// it will be reported as no battle.
bool isBattleGameType(int type) {
    switch (type) {
        case VarnGameSetting::kGameTypeDuel:
        case VarnGameSetting::kGameTypeOnline:
        case VarnGameSetting::kGameTypeUnused:
        case VarnGameSetting::kGameTypeDemo:
        case VarnGameSetting::kGameTypeTutorial:
        case VarnGameSetting::kGameTypeCampaign:
        case VarnGameSetting::kGameTypeOnlineBot:
        case VarnGameSetting::kGameTypeDraft:
        case VarnGameSetting::kGameTypeDraftBot:
            return true;
        default:
            return false;
    }
}

}  // namespace

engine::Node* VarnGame::_getRoot() const { return getChildByTag(kTagLayoutRoot); }

// A missing widget is logged and returned as null rather than stopping the setup, so callers test
// the result and skip what depends on it.
engine::ui::Widget* VarnGame::_getWidget(int nodeTag, const char* name) const {
    engine::Node* layer = _getLayerByNodeTag(nodeTag);
    engine::ui::Widget* widget = widgets_.seek(layer, name);
    if (!widget) engine::log("VarnGame: widget %s of node %d is missing", name, nodeTag);
    return widget;
}

// Has to come first among the setup steps: _setupPlayerValues reads statistics_ without a null
// test, and _setupEntrance and _setupPacks rely on the pack tags and panel names stored here.
void VarnGame::_setupState() {
    statistics_ = std::make_unique<VarnStatistics>();
    gameTutorial_ = std::make_unique<VarnGameTutorial>();
    achiveManager_ = std::make_unique<VarnAchiveManager>();
    sides_[0].nextTag = kFirstPlayerCardTag;
    sides_[0].packTag = kTagPack1;
    sides_[0].packPanel = "Panel_PackCards1";
    sides_[1].nextTag = kFirstOpponentCardTag;
    sides_[1].packTag = kTagPack2;
    sides_[1].packPanel = "Panel_PackCards2";
    engine::Random::seedFromClock();

    // Points and limits start from the same constant, so the two labels that _setupPlayerValues
    // writes in a panel begin with equal numbers.
    for (int index : {VarnStatistics::kCommandPoints1, VarnStatistics::kCommandPoints2})
        statistics_->getPlaeyrCPH(index)->setValue(kStartCommandPoints);
    statistics_->setCommandPoints1Limit(kStartCommandPoints);
    statistics_->setCommandPoints2Limit(kStartCommandPoints);
    for (int index : {VarnStatistics::kHandSize1, VarnStatistics::kHandSize2})
        statistics_->getPlaeyrCPH(index)->setValue(kStartHandSize);

    const int type = _gameType();
    // The type is only logged; setup carries on with an unlisted type.
    if (!isBattleGameType(type)) engine::log("VarnGame: game type %d is no battle, played as a duel", type);
}

// Returns false when the scene file can't be loaded, and then nothing has been added. The later
// steps use _getRoot() without a null test, so they may only run after this has returned true.
bool VarnGame::_setupLayout() {
    engine::Node* root = engine::LayoutLoader::loadSceneFile(kLayoutFile);
    if (!root) return false;
    addChild(root, 0, kTagLayoutRoot);
    // The dialog layer is made here because _setupOverlays hangs the phase-change animation on it,
    // and the tactics phase looks the animation up there by tag.
    root->addChild(engine::ui::TouchGroup::create(), kZDialogLayer, kTagDialogLayer);
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    // Width and height are scaled separately, so the layout fills the visible area whatever its
    // proportions. Children of the root are still placed in design units: on a screen twice
    // kDesignWidth wide, x = 100 in the root is drawn 200 from its left edge.
    root->setScaleX(visible.width / engine::Director::kDesignWidth);
    root->setScaleY(visible.height / engine::Director::kDesignHeight);
    return true;
}

void VarnGame::_playBattleMusic() {
    engine::Random::seedFromClock();
    // The remainder runs from 0 to kBattleMusicCount - 1, so the battle tracks must have
    // consecutive ids starting at kBattle1. With a count of 4, a draw of 10 picks kBattle1 + 2.
    VarnSoundPlayer::playMusic(engine::PresentationRandom::next() % VarnSound::kBattleMusicCount + VarnSound::kBattle1,
                               true);
}

// Puts the table into its starting state for the entrance. entranceHomes_ keeps where the panels
// belong and _runEntrance needs it to bring them back, so this step has to run before that one.
void VarnGame::_setupEntrance() {
    engine::Node* root = _getRoot();
    entranceHomes_ = varn_table::sendPanelsAway(root);
    for (int side = 1; side <= 2; ++side) {
        engine::Node* pack = root->getChildByTag(_side(side).packTag);
        if (!pack) continue;
        // The resting place has to be saved before the pack is moved off the screen, as afterwards
        // the layout position is lost.
        _side(side).packPosition = pack->getPosition();
        // Below the screen for the player, above it for the opponent.
        const float offscreenY[] = {-pack->getContentSize().height, engine::Director::kDesignHeight};
        // A pack 200 high goes to y = -200 for side 1; for side 2 it goes to the design height,
        // since the root's own scale turns design units into screen size.
        pack->setPositionY(offscreenY[side - 1]);
    }
    for (int tag : {kTagPanelPlayer1, kTagPanelPlayer2})
        if (engine::ui::Widget* frame = _getWidget(tag, "ImageViewFrame")) frame->setVisible(false);
    // Shrunk to nothing here because _runEntrance opens by scaling this row to 1.
    if (engine::Node* row = root->getChildByTag(kTagRow1)) row->setScale(0);
}

// Writes the same pair of numbers in two places for each side, the buckler of the player panel and
// the CP panel of the hand: the limit under kTagBuckler1 and the current points under
// kTagBuckler2.
void VarnGame::_setupPlayerValues() {
    const int limits[] = {statistics_->getCommandPoints1Limit(), statistics_->getCommandPoints2Limit()};
    const int points[] = {statistics_->getPlaeyrCPH(VarnStatistics::kCommandPoints1)->getValue(),
                          statistics_->getPlaeyrCPH(VarnStatistics::kCommandPoints2)->getValue()};
    for (int side = 0; side < 2; ++side) {
        const SideValues& values = kSideValues[side];
        for (engine::Node* panel : {static_cast<engine::Node*>(_getWidget(values.panelTag, values.buckler)),
                                    static_cast<engine::Node*>(_getWidget(values.handTag, values.cpPanel))}) {
            if (!panel) continue;
            setLabel(panel->getChildByTag(kTagBuckler1), number(limits[side]));
            setLabel(panel->getChildByTag(kTagBuckler2), number(points[side]));
        }
    }
    for (const SideValues& values : kSideValues) {
        engine::ui::Widget* progress = _getWidget(values.handTag, values.progress);
        // The indicator is created only if there is a progress widget to hold it, so a single null
        // test covers both a missing widget and a failed creation.
        VarnIndicatorCP* indicator = progress ? VarnIndicatorCP::create() : nullptr;
        if (!indicator) continue;
        indicator->setMaximumCP(kIndicatorMaximum);
        indicator->setPosition(kIndicatorPosition);
        progress->addNode(indicator, kZIndicator, kTagIndicatorCP);
    }
}

// The pack node and the panel inside it are found separately, so a side lacking one of them still
// gets what belongs to the other: the lid goes on the panel, the lamps on the node.
void VarnGame::_setupPacks() {
    for (int side = 1; side <= 2; ++side) {
        engine::Node* pack = _getPackNode(side);
        engine::ui::Widget* panel = _getWidget(_side(side).packTag, _side(side).packPanel);
        if (panel) {
            const engine::Size size = panel->getSize();
            engine::Sprite* lid = engine::Sprite::createWithSpriteFrameName(kLidImage);
            // Without the lid picture an empty sprite takes its place, so a child tagged
            // kTagPackLid still exists on the panel.
            if (!lid) lid = engine::Sprite::create();
            lid->setPosition(size.width / 2, size.height / 2);
            panel->addNode(lid, kZLids[side - 1], kTagPackLid);
        }
        if (pack) {
            if (VarnLampContainer* lamps = VarnLampContainer::create())
                pack->addChild(lamps, kZLampContainer, kTagLampContainer);
        }
    }
}

// Runs the whole entrance as one sequence on the first row. Each step starts when the one before
// has ended, so _callbackStartAnimation comes only after the row has grown, the panels are back
// and the versus delay is over.
void VarnGame::_runEntrance() {
    engine::Node* root = _getRoot();
    engine::Node* row = root->getChildByTag(kTagRow1);
    if (!row) return;
    std::vector<engine::FiniteTimeAction*> steps;
    steps.push_back(engine::ScaleTo::create(kEntranceScaleSeconds, 1));
    for (engine::FiniteTimeAction* move : varn_table::panelsComeBack(root, entranceHomes_))
        steps.push_back(move);
    steps.push_back(engine::DelayTime::create(kVersusDelaySeconds));
    // This must stay the last step, because the callback is what follows the finished entrance.
    steps.push_back(engine::CallFunc::create(this, callfunc_selector(VarnGame::_callbackStartAnimation)));
    row->runAction(engine::Sequence::create(steps));
}

void VarnGame::_setupButtons() {
    for (const char* name : {"ImageViewPlayerBotEnable", "ImageViewPlayerBotDisable"})
        if (engine::ui::Widget* image = _getWidget(kTagPanelMenu, name)) image->setVisible(false);
    if (engine::ui::Widget* menu = _getWidget(kTagPanelMenu, "ButtonMenu")) {
        menu->addTouchEventListener(this,
                                    static_cast<engine::ui::SEL_TouchEvent>(&VarnGame::_onTouchMenuButton));
        // Usable once the versus screen has ended.
        menu->setEnabled(false);
    }
    // Both buttons share a handler. It doesn't look at which one was pressed: _getNextStepGame
    // chooses between beginning and passing by the current game phase.
    for (const char* name : {"ButtonBegin", "ButtonSkip"}) {
        if (engine::ui::Widget* button = _getWidget(kTagPanelTime, name))
            button->addTouchEventListener(
                this, static_cast<engine::ui::SEL_TouchEvent>(&VarnGame::_onTouchBeginSkipButton));
    }
    const auto nextCard = static_cast<engine::ui::SEL_TouchEvent>(&VarnGame::_onTouchNextCardButton);
    // The widget name ImageViewNextCard occurs under two nodes. This one, in the time panel,
    // starts hidden and dimmed; the one in the switch-card node below stays visible but disabled.
    // The node tag given to _getWidget tells them apart.
    if (engine::ui::Widget* next = _getWidget(kTagPanelTime, "ImageViewNextCard")) {
        next->addTouchEventListener(this, nextCard);
        next->setVisible(false);
        next->setOpacity(kDimmedOpacity);
    }
    for (const char* name : {"ImageViewPreviousCard", "ImageViewNextCard"}) {
        if (engine::ui::Widget* button = _getWidget(kTagSwitchCard, name)) {
            button->addTouchEventListener(this, nextCard);
            button->setEnabled(false);
        }
    }
}

void VarnGame::_setupTexts() {
    for (const TextKey& text : kTexts)
        setLabel(_getWidget(text.nodeTag, text.widget), VarnLocalized::getString(text.key));
    // The phase names are looked up once and kept, and _setGamePhaseTactical writes the stored
    // text into the menu panel at each new round.
    phaseTacticalText_ = VarnLocalized::getString("PG_phaseTactical");
    phaseActiveText_ = VarnLocalized::getString("PG_phaseActive");
}

// The zoom node has to start hidden, since _isButtonTouchEnableBecauseZoom refuses the buttons as
// long as it is visible.
void VarnGame::_setupZoom() {
    engine::Node* zoom = _getRoot()->getChildByTag(kTagZoom);
    if (zoom) zoom->setVisible(false);
    engine::ui::Widget* panel = _getWidget(kTagZoom, "Panel_Zoom");
    if (!panel) return;
    if (engine::Armature* target = engine::Armature::create(kTargetZoomArmature)) {
        // Half the panel's width and height put the target in the middle: a panel of 300 by 400
        // gives (150, 200).
        target->setPosition(panel->getSize().width / 2, panel->getSize().height / 2);
        target->setVisible(false);
        panel->addNode(target, 1, kTagTargetZoom);
    }
}

// Reads the campaign's folder and card back, then loads the mission rules. campaignSetting_ is
// created before the folder is checked, so even after a refused folder the object exists with its
// card back set, though no mission has been loaded into it.
void VarnGame::_setupCampaign() {
    VarnGameSetting* setting = _gameSetting();
    std::string folder;
    std::string cardBack;
    {
        // The inner block ends the life of the data base object before the mission file is read;
        // only the two strings outlive it.
        VarnWorkingDB store;
        if (!store.loadCampaingFolderName(folder, cardBack, setting->getCampaignId()))
            engine::log("VarnGame: campaign %d has no folder", setting->getCampaignId());
    }
    campaignSetting_ = std::make_unique<VarnCampaignSetting>();
    campaignSetting_->setPlayerCardBack(cardBack.c_str());
    // The folder comes from the data base, which a restored backup fills: it must stay one name.
    if (!VarnCryptoPath::isPlainName(folder)) {
        engine::log("VarnGame: campaign folder \"%s\" refused", folder.c_str());
        return;
    }
    const std::string pattern = VarnCryptoPath::sharedCryptoPath()->getCryptoPath(kCryptoPathMissionDir);
    char path[512];
    // The configured path itself serves as the format, so its placeholders must be one for a
    // string, the folder, followed by one for the mission id, in that order. A result longer than
    // 511 characters is cut to fit the buffer.
    std::snprintf(path, sizeof path, pattern.c_str(), folder.c_str(), setting->getMissionId());
    campaignSetting_->loadMissionInfo(path, setting);
}

// Lays the tutorial's OK button over Skip. It joins Skip's own parent, so the copied position
// means the same spot, and it is disabled until other code enables it.
void VarnGame::_setupTutorial() {
    engine::ui::Widget* skip = _getWidget(kTagPanelTime, "ButtonSkip");
    if (!skip || !skip->getParent()) return;
    engine::ui::Button* ok = engine::ui::Button::create(kButtonOKNormal, kButtonOKPressed);
    if (!ok) return;
    ok->setTouchEnabled(true);
    ok->setVisible(true);
    ok->setEnabled(false);
    ok->setPosition(skip->getPosition());
    ok->addTouchEventListener(this, toucheventselector(VarnGame::_onTouchButtonOk));
    skip->getParent()->addChild(ok, kZButtonOK, kTagButtonOK);
}

void VarnGame::_setupBackground() {
    VarnGameSetting* setting = _gameSetting();
    // Game types that keep their background use the tag already in the setting; the others draw a
    // new one from 0 to kBackgroundTags - 1 and store it there.
    if (!setting->traits().keepsBackground)
        setting->setBackgroundTag(engine::PresentationRandom::next() % kBackgroundTags);
    char picture[64];
    std::snprintf(picture, sizeof picture, kBackgroundPattern,
                  backgroundImageFor(setting->getBackgroundTag()));
    // The holder is added even when the picture can't be created, so a node tagged kTagBackground
    // is always in the root after this step.
    engine::Node* holder = engine::Node::create();
    if (VarnZoomAnimate* view = VarnZoomAnimate::create(
            picture, engine::PresentationRandom::next() % kBackgroundDirections, kBackgroundZoomSeconds)) {
        view->setPosition(0, 0);
        holder->addChild(view);
    }
    _getRoot()->addChild(holder, kZBackground, kTagBackground);
}

// Raises the emotion and game-over nodes above their layout order and adds the overlays that the
// scene file doesn't hold. Hidden emotions also lose their scroll touch, so the list doesn't take
// touches meant for the table.
void VarnGame::_setupOverlays() {
    engine::Node* root = _getRoot();
    if (engine::Node* emotion = root->getChildByTag(kTagEmotion)) {
        emotion->setLocalZOrder(kZEmotion);
        emotion->setVisible(false);
        if (engine::ui::Widget* scroll = _getWidget(kTagEmotion, "ScrollViewEmotion"))
            scroll->setTouchEnabled(false);
    }
    if (engine::Node* gameOver = root->getChildByTag(kTagGameOver)) gameOver->setLocalZOrder(kZGameOver);
    if (engine::Armature* phase = engine::Armature::create(kPhaseChangeArmature)) {
        phase->setVisible(false);
        // Started and stopped at once, so the armature has a movement loaded but is idle:
        // _isPhaseChangePlaying answers false until _playPhaseChange really starts it.
        phase->getAnimation()->playWithIndex(0);
        phase->getAnimation()->stop();
        phase->setPosition(kPhaseChangePosition);
        // Needs the dialog layer from _setupLayout and uses it without a null test.
        root->getChildByTag(kTagDialogLayer)->addChild(phase, 0, kTagPhaseChange);
    }
    varn_table::addBlackout(root, kZBlackout, kTagBlackout);
}

void VarnGame::_setupEmblems() {
    const struct {
        int tag;
        const char* name;
    } emblems[] = {{kTagPanelPlayer1, "ImageViewEmblem"}, {kTagPanelPlayer2, "ImageViewEmblem2"}};
    for (const auto& emblem : emblems) {
        engine::ui::Widget* image = _getWidget(emblem.tag, emblem.name);
        engine::ParticleSystem* particle = image ? engine::ParticleSystem::create(kEmblemParticle) : nullptr;
        if (!particle) continue;
        // Stopped before it is attached, so the emblem gives off no particles until the system is
        // started again.
        particle->stopSystem();
        image->addNode(particle, 1, kTagEmblemParticle);
    }
    VarnSoundPlayer::playSound(VarnSound::kElementMove);
    // The ripple a card makes where it lands on the table.
    if (engine::Node* root = getChildByTag(kTagLayoutRoot)) {
        if (VarnForceField* field = VarnForceField::create())
            root->addChild(field, kZForceField, kTagForceField);
    }
}

// Needs the Skip button for the position, the time panel's layer as parent and the clock picture
// for the dial; if one of them is missing there is no timer node at all.
void VarnGame::_setupTurnTimer() {
    engine::ui::Widget* skip = _getWidget(kTagPanelTime, "ButtonSkip");
    engine::Node* layer = _getLayerByNodeTag(kTagPanelTime);
    engine::Sprite* clock = engine::Sprite::create(kTimerImage);
    if (!skip || !layer || !clock) return;
    engine::ProgressTimer* timer = engine::ProgressTimer::create(clock);
    if (!timer) return;
    timer->setType(engine::ProgressTimer::Type::RADIAL);
    // Together with the radial type this makes the dial sweep the other way round; it begins as a
    // full circle at 100 percent.
    timer->setReverseProgress(true);
    timer->setPercentage(100);
    timer->setPosition(skip->getPosition());
    layer->addChild(timer, 1, kTagTurnTimer);
}

void VarnGame::_setupRows() {
    engine::Node* root = _getRoot();
    for (int tag : {kTagRow1, kTagRow2, kTagRow3})
        if (engine::Node* row = root->getChildByTag(tag)) row->setVisible(false);
    for (const SideValues& values : kSideValues)
        if (engine::ui::Widget* buckler = _getWidget(values.panelTag, values.buckler))
            buckler->setVisible(false);
    if (engine::ui::Widget* turn = _getWidget(kTagPanelMenu, "ImageViewTurnePanel")) turn->setVisible(false);
    if (engine::ui::Widget* turn = _getWidget(kTagPanelTime, "ImageViewTurnePanel")) {
        // Reads the mission rules, so _setupCampaign has to run before this step. The round panel
        // is shown when at least one limit is set: a win round of 0 with a lose round of 8 shows
        // it, while 0 and 0 hide it.
        const bool rounds =
            campaignSetting_ && (campaignSetting_->getWinRound() > 0 || campaignSetting_->getLoseRound() > 0);
        turn->setVisible(rounds);
    }
}
