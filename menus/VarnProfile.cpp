// The profile's scene and screen: the layout, its texts and the player's figures, the intro, the
// start callback that brings the keyboard and wires the controls once the scene runs, the sync
// delay and the music and sound switches, and the way out (the menu, or the start scene after a
// move-mode backup).
#include "menus/VarnProfile.h"

#include <new>

#include "Classes/GameEffects/VarnSoundPlayer.h"
#include "data/VarnAllCardData.h"
#include "data/VarnGameSetting.h"
#include "data/VarnLocalized.h"
#include "data/VarnSoundId.h"
#include "engine/actions/Actions.h"
#include "engine/director/Director.h"
#include "engine/director/TransitionFade.h"
#include "engine/nodes/Scene.h"
#include "engine/platform/Log.h"
#include "engine/render/Create.h"
#include "engine/ui/Text.h"
#include "menus/VarnMenu.h"
#include "online/VarnSendRequestStatistic.h"
#include "store/VarnStart.h"
#include "store/VarnWorkingDB.h"
#include "ui/VarnScreenLookup.h"
#include "ui/VarnTextInputKeyboard.h"

namespace {

constexpr float kIntroMoveSeconds = 0.1f;
constexpr float kFadeSeconds = 0.1f;
constexpr const char* kBackgroundPicture = "images/background/bckgrndprofile.png";
constexpr int kZBackground = 1;

// The keyboard's keys panel, closed below the top edge and open over the center.
const engine::Vec2 kKeysClosed{194, 768};
const engine::Vec2 kKeysOpen{194, 310};
// While the keyboard is open the main and statistics panels make room for it.
constexpr float kMakeRoomShift = 220;
constexpr float kMakeRoomSeconds = 0.2f;

// One fixed text: the region that holds the label, the label's name in the layout, and the key of
// its localized string.
struct ScreenText {
    int nodeTag;
    const char* name;
    const char* key;
};
constexpr int kUp = VarnProfile::kTagUpNode;
constexpr int kLeft = VarnProfile::kTagLeftNode;
constexpr int kRight = VarnProfile::kTagRightNode;
// Names must match the layout file. A label that is not found is passed over by setText and keeps
// whatever the layout gave it.
constexpr ScreenText kTexts[] = {
    {kUp, "LabelBMFontProfile", "MM_profile"},
    {kLeft, "LabelBMFontSyncDelay", "PP_syncdelay"},
    {kLeft, "LabelBMFontSyncDelaySec", "PP_syncdelaysec"},
    {kLeft, "LabelBMFontMain", "PP_main"},
    {kLeft, "LabelBMFontOptions", "PP_options"},
    {kLeft, "LabelBMFontBackup", "PP_backup"},
    {kRight, "LabelBMFontStats", "PP_stats"},
    {kRight, "LabelBMFontWins", "PP_wins"},
    {kRight, "LabelBMFontRanked", "PP_ranked"},
    {kRight, "LabelBMFontDraft", "PP_draft"},
    {kRight, "LabelBMFontChallenge", "PP_challenge"},
    {kRight, "LabelBMFontCampaign", "PP_campaign"},
    {kRight, "LabelBMFontDuel", "PP_duel"},
    {kRight, "LabelBMFontMaxRating", "PP_maxraiting"},
    {kRight, "LabelBMFontBestDraft", "PP_bestdraft"},
    {kRight, "LabelBMFontBoosts", "PP_boosts"},
    {kRight, "LabelBMFontCollected", "PP_collected"},
};

// The player's figures, in the order the data store hands them out.
struct Figures {
    int credits = 0;
    int raiting = 0;
    int maxRaiting = 0;
    int bestDraft = 0;
    int boostersOpened = 0;
    int cardCollected = 0;
    int ranked = 0;
    int draft = 0;
    int challenge = 0;
    int compaign = 0;
    int duel = 0;
};
// Ties a label to one field of Figures through a member pointer, so that _setValues can fill the
// labels in one loop. A new figure needs a field, a row here and its place in the load call.
struct FigureLabel {
    int nodeTag;
    const char* name;
    int Figures::*value;
};
constexpr FigureLabel kFigureLabels[] = {
    {kLeft, "LabelBMFontRatingValue", &Figures::raiting},
    {kLeft, "LabelBMFontCreditsValue", &Figures::credits},
    {kRight, "LabelBMFontMaxRatingValue", &Figures::maxRaiting},
    {kRight, "LabelBMFontBestDraftValue", &Figures::bestDraft},
    {kRight, "LabelBMFontBoostsValue", &Figures::boostersOpened},
    {kRight, "LabelBMFontCollectedValue", &Figures::cardCollected},
    {kRight, "LabelBMFontRankedValue", &Figures::ranked},
    {kRight, "LabelBMFontDraftValue", &Figures::draft},
    {kRight, "LabelBMFontChallengeValue", &Figures::challenge},
    {kRight, "LabelBMFontCampaignValue", &Figures::compaign},
    {kRight, "LabelBMFontDuelValue", &Figures::duel},
};

// The two switches, each a pair of buttons of which one shows.
struct SwitchPair {
    const char* on;
    const char* off;
    // Points at the flag that decides which button shows: on when it is true, off when it is
    // false.
    bool VarnProfile::*state;
};

}  // namespace

// The header fixes the size at four. _wireHandlers walks these rows to give each panel the touch
// handler _onTouchDeck.
const VarnProfile::RegionPanel VarnProfile::kRegionPanels[] = {
    {kTagCenterNode, "Panel_ProfileCenter"},
    {kTagLeftNode, "Panel_ProfileLeft"},
    {kTagRightNode, "Panel_ProfileRight"},
    {kTagUpNode, "Panel_ProfileUp"},
};

namespace {

// A dynamic_cast of null yields null, so a missing widget and one that is not a text are both
// skipped, and callers can pass a lookup's result unchecked.
void setText(engine::Node* node, const std::string& text) {
    if (auto* label = dynamic_cast<engine::ui::TextBase*>(node)) label->setText(text);
}

// Visibility and touch change together, so the hidden button of a pair cannot take the tap meant
// for the one shown in its place.
void showAndTouch(engine::ui::Widget* widget, bool shown) {
    if (!widget) return;
    widget->setVisible(shown);
    widget->setTouchEnabled(shown);
}

}  // namespace

VarnProfile::VarnProfile() { engine::log("VarnProfile()"); }

VarnProfile::~VarnProfile() { engine::log("~VarnProfile()"); }

engine::Scene* VarnProfile::scene() {
    engine::Scene* scene = engine::Scene::create();
    // When the layer fails to build, the scene is still returned without it, so the caller has a
    // scene to switch to either way.
    if (VarnProfile* layer = create()) scene->addChild(layer, 0, kLayerTag);
    return scene;
}

VarnProfile* VarnProfile::create() {
    return engine::finishCreate(new (std::nothrow) VarnProfile(),
                                [](VarnProfile* layer) { return layer->init(); });
}

// The order matters. The switch flags are read before _showSwitches uses them, and the layout is
// loaded before anything looks up a widget. _setValues assigns m_backupAviable outright, so it
// runs ahead of _loadBackupState; the other way round it would overwrite a value set there.
bool VarnProfile::init() {
    if (!Layer::init()) return false;
    m_soundOn = VarnSoundPlayer::getPlaySound();
    m_musicOn = VarnSoundPlayer::getPlayMusic();
    m_panelMoving = false;
    m_restartOnLeave = false;
    if (!_loadLayout()) {
        engine::log("VarnProfile: cannot load %s", kLayoutFile);
        return false;
    }
    _runIntro();
    _showSwitches();
    _setTexts();
    _setValues();
    _loadBackupState();
    varn_screen::addMovingBackground(getChildByTag(kTagLayoutRoot), kBackgroundPicture, kTagBackgroundNode,
                                     kZBackground);
    VarnSoundPlayer::playSound(VarnSound::kElementMove);
    return true;
}

void VarnProfile::onExit() {
    Layer::onExit();
    varn_screen::clearLeavingScreen(this);
}

bool VarnProfile::_loadLayout() {
    return varn_screen::addScaledLayout(this, kLayoutFile, kTagLayoutRoot) != nullptr;
}

// Needs the layout root to exist, which init ensures by returning early when _loadLayout fails.
// The steps run as one sequence on this layer, each region taking 0.1 s, so with all four present
// the screen is complete after 0.4 s and _callbackStartAnimation follows.
void VarnProfile::_runIntro() {
    engine::Node* root = getChildByTag(kTagLayoutRoot);
    engine::ui::Widget* center = _getWidget(kTagCenterNode, "Panel_ProfileCenter");
    engine::ui::Widget* left = _getWidget(kTagLeftNode, "Panel_ProfileLeft");
    // Each region starts off the screen on its own side; the center, left, right and up regions then
    // come back one after another.
    const struct {
        int tag;
        bool horizontal;
        float away;
    } kEntries[] = {
        {kTagCenterNode, false, center ? -center->getContentSize().height : 0},
        {kTagLeftNode, true, left ? -left->getContentSize().width : 0},
        {kTagRightNode, true, engine::Director::kDesignWidth},
        {kTagUpNode, false, engine::Director::kDesignHeight},
    };
    std::vector<engine::FiniteTimeAction*> steps;
    for (const auto& entry : kEntries) {
        engine::Node* region = root->getChildByTag(entry.tag);
        if (!region) continue;
        // The layout's position has to be read before the region is moved away, because it is the
        // target of the move back.
        const engine::Vec2 home = region->getPosition();
        if (entry.horizontal)
            region->setPositionX(entry.away);
        else
            region->setPositionY(entry.away);
        steps.push_back(
            engine::TargetedAction::create(region, engine::MoveTo::create(kIntroMoveSeconds, home)));
    }
    // Added after the loop, so the callback comes last and is reached even when regions were
    // skipped.
    steps.push_back(engine::CallFunc::create(this, callfunc_selector(VarnProfile::_callbackStartAnimation)));
    if (engine::Node* avatars = root->getChildByTag(kTagAvatarNode)) avatars->setVisible(false);
    runAction(engine::Sequence::create(steps));
}

void VarnProfile::_showSwitches() {
    const SwitchPair kSwitches[] = {{"ButtonMusicOn", "ButtonMusicOff", &VarnProfile::m_musicOn},
                                    {"ButtonSoundOn", "ButtonSoundOff", &VarnProfile::m_soundOn}};
    for (const SwitchPair& pair : kSwitches) {
        // Exactly one button of each pair is shown: with m_musicOn true, ButtonMusicOn appears and
        // takes touches while ButtonMusicOff is hidden.
        showAndTouch(_getWidget(kTagLeftNode, pair.on), this->*pair.state);
        showAndTouch(_getWidget(kTagLeftNode, pair.off), !(this->*pair.state));
    }
}

void VarnProfile::_setTexts() {
    for (const ScreenText& text : kTexts)
        setText(_getWidget(text.nodeTag, text.name), VarnLocalized::getString(text.key));
    // The keyboard's text takes the place of the name label.
    if (engine::ui::Widget* name = _getWidget(kTagCenterNode, "LabelBMFontName")) name->setVisible(false);
}

void VarnProfile::_setValues() {
    Figures figures;
    VarnWorkingDB().loadPlayerSetting(figures.credits, figures.raiting);
    // The nine figures are passed by position and are all int, so two swapped arguments would
    // still compile and simply show each number under the wrong label.
    VarnWorkingDB().loadPlayerProfile(figures.maxRaiting, figures.bestDraft, figures.boostersOpened,
                                      figures.cardCollected, figures.ranked, figures.draft, figures.challenge,
                                      figures.compaign, figures.duel);
    for (const FigureLabel& label : kFigureLabels)
        setText(_getWidget(label.nodeTag, label.name), std::to_string(figures.*label.value));
    // Enough wins open the backup, as the Aviable flag does (read with the backup state).
    m_backupAviable = figures.compaign + figures.challenge + figures.duel >= kBackupWins;
}

// Finishes what init had to leave open, because the menu gives the scene its tag and settings
// record only after scene() has returned. While the scene is not yet the running one, the call
// returns early and its selector is handed over for another try, so nothing below may be assumed
// done when the intro ends.
void VarnProfile::_callbackStartAnimation() {
    if (!varn_screen::isSceneRunningElseRetry(this, kSceneTag,
                                              callfunc_selector(VarnProfile::_callbackStartAnimation)))
        return;
    _addKeyboard();
    if (VarnGameSetting* setting = _gameSetting())
        setText(_getWidget(kTagLeftNode, "LabelBMFontSyncDelayValue"),
                std::to_string(setting->getUpdateTime()));
    _wireHandlers();
    std::string avatar;
    if (VarnWorkingDB().loadPlayerAvatar(avatar)) _updateIconAvatar(avatar);
    _showAllBuyAvatars();
    // Without an interval the keyboard check runs every frame; the backup countdown below runs
    // once a second.
    schedule(schedule_selector(VarnProfile::_updateKeyboardOpenClose));
    schedule(schedule_selector(VarnProfile::_updateToBackupTime), 1);
}

void VarnProfile::_addKeyboard() {
    engine::Node* root = getChildByTag(kTagLayoutRoot);
    // A keyboard already in place is kept, so a repeated call adds no second one.
    if (!root || root->getChildByTag(kTagKeyboard)) return;
    VarnGameSetting* setting = _gameSetting();
    auto* keyboard = new VarnTextInputKeyboard();
    // Gives up the reference taken by new; from addChild on, the root keeps the keyboard alive.
    keyboard->autorelease();
    keyboard->setTextKeyboard(setting ? setting->getUserName() : std::string(), kNameMaxLength);
    engine::ui::Widget* nameFrame = _getWidget(kTagCenterNode, "ImageViewPlayerName");
    engine::Node* center = root->getChildByTag(kTagCenterNode);
    // The keyboard hangs on the root, whereas the frame's position is relative to its parent
    // inside the center region, so the region's position is added.
    if (nameFrame && center)
        keyboard->setPositionTextKeyboard(nameFrame->getPosition() + center->getPosition());
    keyboard->setPositionKeyboard(kKeysClosed, kKeysOpen);
    keyboard->setSoundStatus(true);
    root->addChild(keyboard, kZKeyboard, kTagKeyboard);
}

// Null until the start callback has added the keyboard, so callers test the result.
VarnTextInputKeyboard* VarnProfile::getKeyboard() const {
    engine::Node* root = getChildByTag(kTagLayoutRoot);
    return root ? dynamic_cast<VarnTextInputKeyboard*>(root->getChildByTag(kTagKeyboard)) : nullptr;
}

// Called from the start callback and not from init, so the buttons do nothing while the regions
// are still sliding in. Widgets missing from the layout are skipped.
void VarnProfile::_wireHandlers() {
    const struct {
        int nodeTag;
        const char* name;
        engine::ui::SEL_TouchEvent handler;
    } kHandlers[] = {
        {kTagUpNode, "ButtonCancel", toucheventselector(VarnProfile::_onTouchMenuButton)},
        {kTagLeftNode, "ButtonMinus", toucheventselector(VarnProfile::_onTouchSyncButton)},
        {kTagLeftNode, "ButtonPlus", toucheventselector(VarnProfile::_onTouchSyncButton)},
        {kTagLeftNode, "ButtonBackup", toucheventselector(VarnProfile::_onTouchBackupButton)},
        {kTagLeftNode, "ButtonTransfer", toucheventselector(VarnProfile::_onTouchBackupButton)},
        {kTagLeftNode, "ButtonCopy", toucheventselector(VarnProfile::_onTouchBackupButton)},
        {kTagLeftNode, "ButtonMusicOn", toucheventselector(VarnProfile::_onTouchSettingButton)},
        {kTagLeftNode, "ButtonMusicOff", toucheventselector(VarnProfile::_onTouchSettingButton)},
        {kTagLeftNode, "ButtonSoundOn", toucheventselector(VarnProfile::_onTouchSettingButton)},
        {kTagLeftNode, "ButtonSoundOff", toucheventselector(VarnProfile::_onTouchSettingButton)},
        {kTagAvatarNode, "ButtonAvatarNameRight", toucheventselector(VarnProfile::_onTouchScroolViewButton)},
        {kTagAvatarNode, "ButtonAvatarNameLeft", toucheventselector(VarnProfile::_onTouchScroolViewButton)},
    };
    for (const auto& entry : kHandlers)
        if (engine::ui::Widget* widget = _getWidget(entry.nodeTag, entry.name))
            widget->addTouchEventListener(this, entry.handler);
    for (const RegionPanel& panel : kRegionPanels)
        if (engine::ui::Widget* widget = _getWidget(panel.nodeTag, panel.name))
            widget->addTouchEventListener(this, toucheventselector(VarnProfile::_onTouchDeck));
    for (const RegionPanel& panel : kRegionPanels)
        if (engine::ui::Widget* widget = _getWidget(panel.nodeTag, panel.name)) widget->setTouchEnabled(true);
}

// Polls the keyboard for a change of state. Any status other than none counts as news: opened
// moves the panels apart, anything else moves them back.
void VarnProfile::_updateKeyboardOpenClose(float) {
    VarnTextInputKeyboard* keyboard = getKeyboard();
    if (!keyboard) return;
    const int status = keyboard->getKeyboardStatus();
    if (status == VarnTextInputKeyboard::kStatusNone) return;
    _moveMainAndStats(status == VarnTextInputKeyboard::kStatusOpened);
    // Marks the change as handled. Without it the next frame would see the same status and push
    // the panels another 220 units.
    keyboard->setKeyboardStatus(VarnTextInputKeyboard::kStatusNone);
}

// The moves are relative, so each opening must be matched by one closing. Opening takes the main
// panel 220 to the left and the statistics 220 to the right; closing applies the same distances
// with the signs reversed.
void VarnProfile::_moveMainAndStats(bool apart) {
    const float shift = apart ? kMakeRoomShift : -kMakeRoomShift;
    if (engine::ui::Widget* main = _getWidget(kTagLeftNode, "ImageViewMain"))
        main->runAction(engine::MoveBy::create(kMakeRoomSeconds, engine::Vec2(-shift, 0)));
    if (engine::ui::Widget* stats = _getWidget(kTagRightNode, "ImageViewStats"))
        stats->runAction(engine::MoveBy::create(kMakeRoomSeconds, engine::Vec2(shift, 0)));
}

void VarnProfile::_onTouchSyncButton(engine::Ref* sender, engine::ui::TouchEventType event) {
    auto* button = dynamic_cast<engine::ui::Widget*>(sender);
    if (!button || m_leaving) return;
    if (event == engine::ui::TOUCH_EVENT_BEGAN) VarnSoundPlayer::playSound(VarnSound::kButton);
    if (event != engine::ui::TOUCH_EVENT_ENDED) return;
    engine::log("Tag - %d", button->getTag());
    VarnGameSetting* setting = _gameSetting();
    if (!setting) return;
    const int delay = setting->getUpdateTime();
    // The minus button stops at kMinUpdateTime, where the delay stays as it is. The new value goes
    // into the settings record only; _returnMenuScene writes it to the data base.
    if (button->getTag() == kTagSyncMinus && delay > VarnGameSetting::kMinUpdateTime)
        setting->setUpdateTime(delay - 1);
    else if (button->getTag() == kTagSyncPlus)
        setting->setUpdateTime(delay + 1);
    setText(_getWidget(kTagLeftNode, "LabelBMFontSyncDelayValue"), std::to_string(setting->getUpdateTime()));
}

// Either button of a pair flips the flag, whichever tag it bears, which works because only the
// visible one takes touches. Tapping ButtonSoundOn makes m_soundOn false, and _showSwitches then
// puts ButtonSoundOff in its place.
void VarnProfile::_onTouchSettingButton(engine::Ref* sender, engine::ui::TouchEventType event) {
    auto* button = dynamic_cast<engine::ui::Widget*>(sender);
    if (!button || m_leaving) return;
    if (event == engine::ui::TOUCH_EVENT_BEGAN) VarnSoundPlayer::playSound(VarnSound::kButton);
    if (event != engine::ui::TOUCH_EVENT_ENDED) return;
    const int tag = button->getTag();
    engine::log("Tag - %d", tag);
    if (tag == kTagSoundOn || tag == kTagSoundOff) {
        m_soundOn = !m_soundOn;
        VarnSoundPlayer::setPlaySound(m_soundOn);
    } else if (tag == kTagMusicOn || tag == kTagMusicOff) {
        m_musicOn = !m_musicOn;
        VarnSoundPlayer::setPlayMusic(m_musicOn);
        // The menu music is started or stopped at once, so the player hears the change without
        // leaving the screen.
        if (m_musicOn)
            VarnSoundPlayer::playMusic(VarnSound::kMenu, true);
        else
            VarnSoundPlayer::stopMusic();
    }
    _showSwitches();
}

void VarnProfile::_onTouchMenuButton(engine::Ref*, engine::ui::TouchEventType event) {
    if (m_leaving) return;
    if (event == engine::ui::TOUCH_EVENT_BEGAN) VarnSoundPlayer::playSound(VarnSound::kButton);
    if (event == engine::ui::TOUCH_EVENT_ENDED) _returnMenuScene();
}

// Other code may call this directly, so it checks m_leaving itself and does not rely on the button
// handler's test. Both timers stop first, so neither fires on a screen that is on its way out.
void VarnProfile::_returnMenuScene() {
    if (m_leaving) return;
    unschedule(schedule_selector(VarnProfile::_updateKeyboardOpenClose));
    unschedule(schedule_selector(VarnProfile::_updateToBackupTime));
    VarnGameSetting* setting = _gameSetting();
    // Both conditions are needed: the restart flag and a record still in move mode. This path
    // returns before saveGameSetting, since the upload has deleted the data base the options would
    // go to.
    if (m_restartOnLeave && setting && setting->getBackupMode() == kBackupModeMove) {
        _restartAtStart();
        return;
    }
    VarnTextInputKeyboard* keyboard = getKeyboard();
    // The keyboard's text is preferred as it may hold an unsaved edit. Leaving before the keyboard
    // exists falls back to the record's name, and without a record to an empty one.
    const std::string name = keyboard ? keyboard->getKeyboardLabel() : setting ? setting->getUserName() : "";
    const int delay = setting ? setting->getUpdateTime() : VarnGameSetting::kDefaultUpdateTime;
    VarnWorkingDB().saveGameSetting(m_soundOn, m_musicOn, delay, name);
    // The record outlives this screen, so it gets the new name as well as the data base; otherwise
    // the next screen to read it would show the old one.
    if (setting) setting->setUserName(name);
    varn_screen::leaveTo(this, VarnMenu::scene(), m_leaving);
}

void VarnProfile::_restartAtStart() {
    // Set before the scene is replaced, so that further taps during the fade are ignored by the
    // handlers.
    m_leaving = true;
    // The start scene builds a record of its own. This one ends only once the start scene has taken
    // the stage from its scene, so nothing of the old session reads it while the fade runs.
    engine::Director::getInstance()->replaceScene(
        engine::TransitionFade::create(kFadeSeconds, VarnStart::scene()));
    VarnGameSetting::deleteOfScene(getScene());
    VarnSoundPlayer::purge();
    VarnAllCardData::purge();
    VarnSendRequestStatistic::purge();
}

void VarnProfile::menuCloseCallback(engine::Ref*) { engine::Director::getInstance()->end(); }

// May be null, and each use in this file checks for that before touching the record.
VarnGameSetting* VarnProfile::_gameSetting() const { return varn_screen::findSettingRecord(this); }

engine::Node* VarnProfile::_getLayerByTag(int tag) const {
    return varn_screen::regionLayer(getChildByTag(kTagLayoutRoot), tag);
}

engine::ui::Widget* VarnProfile::_getWidget(int nodeTag, const char* name) const {
    return varn_screen::regionWidget(getChildByTag(kTagLayoutRoot), nodeTag, name, "VarnProfile");
}
