// The mission list's scene and screen: the layout and its intro, the start callback that builds the
// mission lines once the scene runs, selecting a mission and a difficulty, and the two ways out,
// Play (the battle) and Cancel (the menu).
#include "menus/VarnCampaignMission.h"

#include <new>

#include "Classes/GameEffects/VarnSoundPlayer.h"
#include "Classes/GameScene/VarnGame.h"
#include "data/VarnCamLocalized.h"
#include "data/VarnGameSetting.h"
#include "data/VarnLocalized.h"
#include "data/VarnSoundId.h"
#include "engine/actions/Actions.h"
#include "engine/director/Director.h"
#include "engine/nodes/Scene.h"
#include "engine/platform/Log.h"
#include "engine/render/Create.h"
#include "engine/ui/Helper.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "menus/VarnMenu.h"
#include "menus/VarnMissionName.h"
#include "online/VarnSendRequestStatistic.h"
#include "store/VarnWorkingDB.h"
#include "ui/VarnScreenControls.h"
#include "ui/VarnScreenLookup.h"

namespace {

constexpr float kIntroMoveSeconds = 0.1f;
// Length of one fade; out and in together make a blink of 1.8 s, with no pause between.
constexpr float kBlinkSeconds = 0.9f;
constexpr float kFullNameMaxWidth = 300;
constexpr float kLineGap = 12;
constexpr int kZLine = 1;
constexpr const char* kLineNamePrefix = "mission";

constexpr const char* kBackgroundPicture = "images/background/bckgrndcampaign.png";
constexpr int kZBackground = 1;

constexpr const char* kFactionKeyPrefix = "BF_";
constexpr const char* kFullNameKeySuffix = "_full";

// One fixed text of the screen: the region node, the widget's name below it, and the key of its
// text. _setTexts walks the table, so a further fixed text needs only a further row.
struct ScreenText {
    int nodeTag;
    const char* name;
    const char* key;
};
constexpr ScreenText kTexts[] = {
    {VarnCampaignMission::kTagCenterNode, "LabelBMFontReward", "CMS_reward"},
    {VarnCampaignMission::kTagUpNode, "LabelBMFontCampaignMission", "MM_canpaignMission"},
    {VarnCampaignMission::kTagCenterNode, "LabelBMFontDifficulty", "CMS_difficulty"},
    {VarnCampaignMission::kTagRightNode, "LabelBMFontWin", "CSM_winCondition"},
    {VarnCampaignMission::kTagRightNode, "LabelBMFontLose", "CSM_loseCondition"},
    {VarnCampaignMission::kTagCenterNode, "LabelBMFontChange", "CMS_clickToChange"},
};

// Ordered from normal to very hard. A difficulty is handled elsewhere as its tag's distance from
// kTagDifficultNormal, so the three tags must follow each other without a gap, giving 0, 1 and 2.
constexpr int kDifficultyTags[] = {VarnCampaignMission::kTagDifficultNormal,
                                   VarnCampaignMission::kTagDifficultHard,
                                   VarnCampaignMission::kTagDifficultVeryHard};

// A null node or one without text is ignored, which lets _setTexts pass on lookups that found
// nothing.
void setText(engine::Node* node, const std::string& text) {
    if (auto* label = dynamic_cast<engine::ui::TextBase*>(node)) label->setText(text);
}

}  // namespace

VarnCampaignMission::VarnCampaignMission() { engine::log("VarnCampaignMission()"); }

VarnCampaignMission::~VarnCampaignMission() { engine::log("~VarnCampaignMission()"); }

engine::Scene* VarnCampaignMission::scene() {
    engine::Scene* scene = engine::Scene::create();
    // The start callback checks for this tag on the running scene before it builds the mission
    // lines.
    scene->setTag(kSceneTag);
    if (VarnCampaignMission* layer = create()) scene->addChild(layer, 0, kLayerTag);
    return scene;
}

VarnCampaignMission* VarnCampaignMission::create() {
    return engine::finishCreate(new (std::nothrow) VarnCampaignMission(),
                                [](VarnCampaignMission* layer) { return layer->init(); });
}

bool VarnCampaignMission::init() {
    if (!Layer::init()) return false;
    // The layout must be in place first: the lookups below start from its root, and _runIntro
    // dereferences that root without a test.
    if (!varn_screen::addScaledLayout(this, kLayoutFile, kTagLayoutRoot)) {
        engine::log("VarnCampaignMission: cannot load %s", kLayoutFile);
        return false;
    }
    // Missions count from 1. The first one is only noted here; it is marked on screen by
    // _setSelectLine, once the lines exist.
    m_selectedMission = 1;
    m_rewardTokens.clear();
    m_rewardImages.clear();

    // Stays empty without a settings record; the screen is then still built, with the colour and
    // texts that an empty code gives.
    std::string faction;
    // This load has to come first, as it fills in the campaign name and the faction. The texts and
    // rewards are loaded by that name, and the line colour is taken from that faction.
    if (VarnGameSetting* setting = _gameSetting())
        VarnWorkingDB().loadCampaingMission(m_campaignName, faction, setting->getCampaignId());
    // Set before _setTexts, which paints the line under the faction with it; _addMissionLines
    // later gives the same colour to every mission line.
    m_lineColor = _getFractionColor(faction);
    VarnCamLocalized::loadFile(m_campaignName);
    _loadRewardMissions(m_campaignName);

    _setTexts(faction);
    // The chosen difficulty has no field of its own: it is whichever of the three widgets is
    // visible. Hiding the two harder ones makes the screen start at normal.
    for (int tag : {kTagDifficultHard, kTagDifficultVeryHard})
        if (engine::ui::Widget* difficulty = _difficultyWidget(tag)) difficulty->setVisible(false);
    _runIntro();
    varn_screen::addMovingBackground(getChildByTag(kTagLayoutRoot), kBackgroundPicture, kTagBackgroundNode,
                                     kZBackground);
    VarnSoundPlayer::playSound(VarnSound::kElementMove);
    return true;
}

void VarnCampaignMission::onExit() {
    Layer::onExit();
    varn_screen::clearLeavingScreen(this);
}

void VarnCampaignMission::_setTexts(const std::string& factionCode) {
    for (const ScreenText& text : kTexts)
        setText(_getWidget(text.nodeTag, text.name), VarnLocalized::getString(text.key));
    if (engine::ui::Widget* change = _getWidget(kTagCenterNode, "LabelBMFontChange"))
        change->runAction(engine::RepeatForever::create(engine::Sequence::create(
            engine::FadeOut::create(kBlinkSeconds), engine::FadeIn::create(kBlinkSeconds), nullptr)));
    // The short name's key is the prefix and the code, and the full name's adds the suffix, as in
    // "BF_ABC" and "BF_ABC_full".
    const std::string key = kFactionKeyPrefix + factionCode;
    setText(_getWidget(kTagLeftNode, "LabelBMFontShotName"), VarnLocalized::getString(key));
    if (engine::ui::Widget* fullName = _getWidget(kTagLeftNode, "LabelBMFontFullName")) {
        setText(fullName, VarnLocalized::getString(key + kFullNameKeySuffix));
        // Has to follow setText, since the width to be limited is that of the new text.
        varn_screen::setScaleWithin(fullName, fullName->getScale(), kFullNameMaxWidth);
    }
    if (engine::ui::Widget* line = _getWidget(kTagLeftNode, "ImageViewLineColor"))
        line->setColor(m_lineColor);
    if (auto* list = dynamic_cast<engine::ui::ScrollView*>(_getWidget(kTagLeftNode, "ScrollViewMission")))
        list->setBackGroundColorOpacity(0);
}

// Displaces each part along one axis and then moves them home one after another in the order of
// the table: centre, right, left, up. At 0.1 s a part this takes 0.4 s when all four are there,
// and the start callback closes the sequence.
void VarnCampaignMission::_runIntro() {
    engine::Node* root = getChildByTag(kTagLayoutRoot);
    engine::ui::Widget* centrePanel = _getWidget(kTagCenterNode, "Panel_CampaignMissionCenter");
    engine::ui::Widget* leftPanel = _getWidget(kTagLeftNode, "Panel_CampaignMissionLeft");
    // Where each part waits before it moves in; a missing part does not move.
    const struct {
        int tag;
        bool vertical;
        // A coordinate and not a distance, applied to y for a vertical part and to x otherwise. A
        // left panel 400 wide starts at x = -400 and keeps its y.
        float away;
    } kParts[] = {
        {kTagCenterNode, true, centrePanel ? -centrePanel->getContentSize().height : 0},
        {kTagRightNode, false, engine::Director::kDesignWidth},
        {kTagLeftNode, false, leftPanel ? -leftPanel->getContentSize().width : 0},
        {kTagUpNode, true, engine::Director::kDesignHeight},
    };
    std::vector<engine::FiniteTimeAction*> steps;
    for (const auto& part : kParts) {
        engine::Node* node = root->getChildByTag(part.tag);
        if (!node) continue;
        // Taken before the node is displaced, because MoveTo needs the layout's own position as
        // its goal.
        const engine::Vec2 home = node->getPosition();
        if (part.vertical)
            node->setPositionY(part.away);
        else
            node->setPositionX(part.away);
        steps.push_back(
            engine::TargetedAction::create(node, engine::MoveTo::create(kIntroMoveSeconds, home)));
    }
    // Added whatever parts were found, so the list is never empty and the screen gets its start
    // callback even if nothing moves.
    steps.push_back(
        engine::CallFunc::create(this, callfunc_selector(VarnCampaignMission::_callbackStartAnimation)));
    engine::Node* centre = root->getChildByTag(kTagCenterNode);
    (centre ? centre : this)->runAction(engine::Sequence::create(steps));
}

// Connects the controls and builds the lines once the scene runs. Until the check passes, the same
// selector is handed over for another try, so anything that must happen only once belongs below
// it.
void VarnCampaignMission::_callbackStartAnimation() {
    const engine::Scene* running = engine::Director::getInstance()->getRunningScene();
    engine::log("tag = %d", running ? running->getTag() : -1);
    if (!varn_screen::isSceneRunningElseRetry(
            this, kSceneTag, callfunc_selector(VarnCampaignMission::_callbackStartAnimation)))
        return;
    if (engine::ui::Widget* cancel = _getWidget(kTagUpNode, "ButtonCancel"))
        cancel->addTouchEventListener(this, toucheventselector(VarnCampaignMission::_onTouchMenuButton));
    // The three difficulty widgets and the change widget share one handler, which tells them apart
    // by their tags.
    for (int tag : {kTagDifficultNormal, kTagDifficultHard, kTagDifficultVeryHard, kTagChangeDifficult})
        if (engine::ui::Widget* difficulty = _difficultyWidget(tag)) {
            difficulty->setTouchEnabled(true);
            difficulty->addTouchEventListener(
                this, toucheventselector(VarnCampaignMission::_onTouchChangeDifficult));
        }
    if (engine::ui::Widget* play = _getWidget(kTagCenterNode, "ButtonPlay"))
        play->addTouchEventListener(this, toucheventselector(VarnCampaignMission::_onTouchPlayButton));
    // The lines must exist before one is selected: _setSelectLine finds them by tag and hides Play
    // when it finds none.
    _addMissionLines();
    _setSelectLine(m_selectedMission);
}

void VarnCampaignMission::_addMissionLines() {
    // Filled by loadMissions, which is told the mission count; each list is then read by mission
    // number minus one.
    std::vector<bool> completed, normal, hard, veryHard;
    const VarnGameSetting* setting = _gameSetting();
    VarnWorkingDB().loadMissions(completed, normal, hard, veryHard, kMissionCount,
                                 setting ? setting->getCampaignId() : 0);
    auto* list = dynamic_cast<engine::ui::ScrollView*>(_getWidget(kTagLeftNode, "ScrollViewMission"));
    if (!list) return;
    for (int j = 1; j <= kMissionCount; ++j) {
        const size_t i = static_cast<size_t>(j - 1);
        VarnMissionName* line = VarnMissionName::create(j, normal[i], hard[i], veryHard[i]);
        // A line that could not be made leaves its place empty. The others do not shift, since
        // each position is worked out from the mission number alone.
        if (!line) continue;
        const float h = line->getContentSize().height;
        // Places run from the bottom up, so mission 1 ends at the top. With a height of 60 and the
        // gap of 12, the last mission's y is 30, the one before it 102, and so on in steps of 72.
        line->setPosition(engine::Vec2(0, h * 0.5f + (h + kLineGap) * static_cast<float>(kMissionCount - j)));
        line->setName(kLineNamePrefix + std::to_string(j));
        line->setTouchEnabled(true);
        line->setActiveColor(m_lineColor);
        line->addTouchEventListener(this, toucheventselector(VarnCampaignMission::_onTouchMission));
        // The first mission is always open; each later one once the one before it is completed.
        if (j >= 2 && !completed[i - 1]) line->setDisabledMission(true);
        // The tag is the mission number; missionLine finds the line by it and _onTouchMission
        // selects by it.
        list->addChild(line, kZLine, j);
    }
}

VarnMissionName* VarnCampaignMission::missionLine(int mission) const {
    // The lines live in the list's inner container, which only the scroll view's own lookup reaches.
    auto* list = dynamic_cast<engine::ui::ScrollView*>(_getWidget(kTagLeftNode, "ScrollViewMission"));
    return list ? dynamic_cast<VarnMissionName*>(list->getChildByTag(mission)) : nullptr;
}

// A number past either end wraps round to the other: 0 selects the last mission, and one above the
// count selects the first.
void VarnCampaignMission::_setSelectLine(int mission) {
    if (mission > kMissionCount) mission = 1;
    if (mission < 1) mission = kMissionCount;
    m_selectedMission = mission;
    // All marks are cleared before the new one is set, so no more than one line is marked.
    for (int j = 1; j <= kMissionCount; ++j)
        if (VarnMissionName* line = missionLine(j)) line->setStatusMissionName(false);
    VarnMissionName* selected = missionLine(mission);
    if (selected) selected->setStatusMissionName(true);
    // A locked mission can be selected and becomes the current one, but Play is hidden for it, as
    // it is when the line is missing.
    _setPlayButtonEnable(selected && !selected->isDisabledMission());
    _updateMissionTitle();
}

// Returns the distance from the normal tag, 0 to 2, and not the tag itself. With no difficulty
// widget visible the result is 0, and if several were visible the last would count.
int VarnCampaignMission::_getDifficaltyTag() const {
    int shown = 0;
    for (int tag : kDifficultyTags)
        if (engine::ui::Widget* difficulty = _difficultyWidget(tag); difficulty && difficulty->isVisible())
            shown = tag - kTagDifficultNormal;
    return shown;
}

// Touch and visibility change together, so a hidden button cannot be pressed.
void VarnCampaignMission::_setPlayButtonEnable(bool enable) {
    if (engine::ui::Widget* play = _getWidget(kTagCenterNode, "ButtonPlay")) {
        play->setTouchEnabled(enable);
        play->setVisible(enable);
    }
}

void VarnCampaignMission::_onTouchChangeDifficult(engine::Ref* sender, engine::ui::TouchEventType event) {
    auto* touched = dynamic_cast<engine::ui::Widget*>(sender);
    if (m_leaving || !varn_screen::pressFeedback(touched, event)) return;
    // Must be read before the widgets are hidden: the difficulty is deduced from their visibility
    // and would come out as 0 afterwards.
    const int shown = _getDifficaltyTag();
    for (int tag : kDifficultyTags)
        if (engine::ui::Widget* difficulty = _difficultyWidget(tag)) difficulty->setVisible(false);
    // A touched difficulty widget is simply shown again. Only the change widget steps onward,
    // wrapping after the last: with three difficulties, 2 leads to (2 + 1) % 3 = 0, which is
    // normal.
    engine::ui::Widget* next = touched;
    if (touched->getTag() == kTagChangeDifficult)
        next = _difficultyWidget(kTagDifficultNormal + (shown + 1) % kDifficultyCount);
    if (next) next->setVisible(true);
    // Read anew from the widgets, so the record holds what is on screen, even if the next widget
    // was not found.
    if (VarnGameSetting* setting = _gameSetting()) setting->setDifficultTag(_getDifficaltyTag());
    _updateMissionTitle();
}

void VarnCampaignMission::_onTouchMission(engine::Ref* sender, engine::ui::TouchEventType event) {
    auto* line = dynamic_cast<VarnMissionName*>(sender);
    if (!line || m_leaving) return;
    switch (event) {
        case engine::ui::TOUCH_EVENT_BEGAN:
            line->setTouchMissionName(true);
            VarnSoundPlayer::playSound(VarnSound::kButton);
            break;
        case engine::ui::TOUCH_EVENT_ENDED:
            // The pressed look is taken back on release and on cancel alike, but only a release
            // selects the mission.
            line->setTouchMissionName(false);
            _setSelectLine(line->getTag());
            break;
        case engine::ui::TOUCH_EVENT_CANCELED:
            line->setTouchMissionName(false);
            break;
        default:
            break;
    }
}

void VarnCampaignMission::_onTouchPlayButton(engine::Ref*, engine::ui::TouchEventType event) {
    if (m_leaving) return;
    if (event == engine::ui::TOUCH_EVENT_BEGAN) VarnSoundPlayer::playSound(VarnSound::kButton);
    if (event != engine::ui::TOUCH_EVENT_ENDED) return;
    VarnGameSetting* setting = _gameSetting();
    // Without a record there is nowhere to put the choice, so Play does nothing and the screen
    // stays.
    if (!setting) return;
    const int difficulty = _getDifficaltyTag();
    // Mission, difficulty and reward are all stored before VarnGame::scene() is called, so they
    // are in the record by the time the battle scene is built.
    setting->setMissionId(m_selectedMission);
    setting->setDifficultTag(difficulty);
    // A reward already received at this difficulty is not granted again.
    engine::ui::Widget* reward = _getWidget(kTagCenterNode, "ImageViewReward");
    engine::Node* picture = reward ? reward->getChildByTag(kTagRewardPicture) : nullptr;
    // The mark on the reward picture decides, so the picture has to match the selected mission and
    // difficulty. Otherwise the token is taken from a list grouped by mission: with three
    // difficulties, mission 4 at difficulty 2 uses index (4 - 1) * 3 + 2 = 11.
    if (picture && picture->getChildByTag(kTagRewardReceived))
        setting->clearMissionReward();
    else
        setting->setMissionReward(
            m_rewardTokens[static_cast<size_t>((m_selectedMission - 1) * kDifficultyCount + difficulty)]);
    varn_screen::leaveTo(this, VarnGame::scene(), m_leaving);
    // Comes after the early returns, so a press that started no battle is not reported.
    VarnSendRequestStatistic::sharedSendRequestStatistic()->sendRequest(kLaunchPlayMission, m_selectedMission,
                                                                        difficulty);
}

void VarnCampaignMission::_onTouchMenuButton(engine::Ref*, engine::ui::TouchEventType event) {
    if (m_leaving) return;
    if (event == engine::ui::TOUCH_EVENT_BEGAN) VarnSoundPlayer::playSound(VarnSound::kButton);
    if (event == engine::ui::TOUCH_EVENT_ENDED) _returnMenuScene();
}

void VarnCampaignMission::_returnMenuScene() { varn_screen::leaveTo(this, VarnMenu::scene(), m_leaving); }

// Looks the record up afresh on each call and logs a miss; callers must be ready for null.
VarnGameSetting* VarnCampaignMission::_gameSetting() const {
    VarnGameSetting* setting = varn_screen::findSettingRecord(this);
    if (!setting) engine::log("VarnCampaignMission: no settings record");
    return setting;
}

engine::Node* VarnCampaignMission::_getUpLayer() const {
    return varn_screen::regionLayer(getChildByTag(kTagLayoutRoot), kTagUpNode);
}

engine::Node* VarnCampaignMission::_getCenterLayer() const {
    return varn_screen::regionLayer(getChildByTag(kTagLayoutRoot), kTagCenterNode);
}

engine::Node* VarnCampaignMission::_getLeftLayer() const {
    return varn_screen::regionLayer(getChildByTag(kTagLayoutRoot), kTagLeftNode);
}

engine::Node* VarnCampaignMission::_getRightLayer() const {
    return varn_screen::regionLayer(getChildByTag(kTagLayoutRoot), kTagRightNode);
}

engine::ui::Widget* VarnCampaignMission::_getWidget(int nodeTag, const char* name) const {
    return varn_screen::regionWidget(getChildByTag(kTagLayoutRoot), nodeTag, name, "VarnCampaignMission");
}

// Searches the centre region by tag, for the change widget as well as the three difficulties. A
// missing region or widget is logged and gives null, so each caller tests the result.
engine::ui::Widget* VarnCampaignMission::_difficultyWidget(int tag) const {
    engine::Node* layer = _getCenterLayer();
    engine::ui::Widget* widget = layer ? engine::ui::seekWidgetByTag(layer, tag) : nullptr;
    if (!widget) engine::log("VarnCampaignMission: difficulty widget %d is missing", tag);
    return widget;
}
