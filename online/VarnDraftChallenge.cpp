// The draft lobby's scene and screen: the layout and its intro, the wins and lives, the start once
// the scene runs (the life lost in the last battle burns, then the lobby runs or the run ends), the
// buttons (one of Host, Cancel and Join usable at a time, the concession, the way back), the list
// poll, the bot timers, the wait window and leaving, which withdraws the player's game first and
// does not wait for ever on the answer.
#include "online/VarnDraftChallenge.h"

#include <new>

#include "Classes/GameEffects/VarnSoundPlayer.h"
#include "collection/VarnCardZoom.h"
#include "data/VarnGameSetting.h"
#include "data/VarnLocalized.h"
#include "data/VarnSoundId.h"
#include "engine/actions/Actions.h"
#include "engine/director/Director.h"
#include "engine/nodes/Scene.h"
#include "engine/platform/Log.h"
#include "engine/render/Create.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"
#include "engine/ui/TouchGroup.h"
#include "menus/VarnMenu.h"
#include "online/VarnChallengeName.h"
#include "store/VarnWorkingDB.h"
#include "ui/VarnBuilderManaCurve.h"
#include "ui/VarnScreenControls.h"
#include "ui/VarnScreenLookup.h"
#include "ui/VarnTextFormat.h"
#include "ui/VarnWindow.h"

namespace {

constexpr float kIntroStepSeconds = 0.1f;
constexpr float kStartDelaySeconds = 0.001f;
constexpr const char* kBackgroundPicture = "images/background/bckgrnddraftchallenge.png";
constexpr int kZBackground = 1;
constexpr int kZDialogLayer = 1000;

constexpr const char* kOnlineKey = "CS_online";
constexpr const char* kWaitKey = "CS_waitOpponent";
const engine::Size kWaitSize{420, 105};
const engine::Vec2 kWaitPosition{280, 350};
constexpr int kZWait = 2;
constexpr float kWaitFadeSeconds = 0.2f;

// The concession dialog.
constexpr const char* kConcedeTextKey = "MGWT_concede";
constexpr const char* kConcedeTitleKey = "MGWN_concedeDraft";
const engine::Size kConcedeSize{480, 210};
constexpr float kConcedeScale = 1.1f;
constexpr float kConcedeY = 300;
constexpr float kConcedeFade = 0.3f;
constexpr int kZConcede = 50;

// The life icons: lit white, lost black; a lost life burns.
const engine::Color3B kLifeLit{255, 255, 255};
const engine::Color3B kLifeLost{0, 0, 0};
constexpr float kLifeTintSeconds = 0.3f;
constexpr const char* kLifeFire = "particle/firedeadcard.plist";
constexpr float kLifeFireScale = 0.8f;
constexpr int kZLifeFire = 10;

// The buttons the switch dims and locks: the three lobby buttons, the concession, the way back and
// the deck tile (which takes no touch while dimmed).
struct SwitchedWidget {
    int nodeTag;
    const char* name;
    bool touch;
};
constexpr SwitchedWidget kSwitched[] = {
    {VarnDraftChallenge::kTagLeftNode, "ButtonHost", true},
    {VarnDraftChallenge::kTagLeftNode, "ButtonCancel", true},
    {VarnDraftChallenge::kTagLeftNode, "ButtonJoin", true},
    {VarnDraftChallenge::kTagLeftNode, "ImageViewDeckContainer", false},
    {VarnDraftChallenge::kTagUpNode, "ButtonRetreat", true},
    {VarnDraftChallenge::kTagUpNode, "ButtonCancel", true},
};

struct LobbyButton {
    int tag;
    const char* name;
};
constexpr LobbyButton kLobbyButtons[] = {
    {VarnDraftChallenge::kTagHost, "ButtonHost"},
    {VarnDraftChallenge::kTagCancel, "ButtonCancel"},
    {VarnDraftChallenge::kTagJoin, "ButtonJoin"},
};

const char* lobbyButtonName(int tag) {
    for (const LobbyButton& button : kLobbyButtons)
        if (button.tag == tag) return button.name;
    return nullptr;
}

void setText(engine::Node* node, const std::string& text) {
    if (auto* label = dynamic_cast<engine::ui::TextBase*>(node)) label->setText(text);
}

std::string lifeIconName(int i) { return "ImageViewLive" + std::to_string(i); }

}  // namespace

VarnDraftChallenge::VarnDraftChallenge() { engine::log("VarnDraftChallenge()"); }

VarnDraftChallenge::~VarnDraftChallenge() {
    setTouchEnabled(false);
    engine::log("~VarnDraftChallenge()");
}

engine::Scene* VarnDraftChallenge::scene() {
    engine::Scene* scene = engine::Scene::create();
    if (VarnDraftChallenge* layer = create()) scene->addChild(layer, 0, kLayerTag);
    return scene;
}

VarnDraftChallenge* VarnDraftChallenge::create() {
    return engine::finishCreate(new (std::nothrow) VarnDraftChallenge(),
                                [](VarnDraftChallenge* layer) { return layer->init(); });
}

bool VarnDraftChallenge::init() {
    if (!Layer::init()) return false;
    if (!_loadLayout()) {
        engine::log("VarnDraftChallenge: cannot load %s", kLayoutFile);
        return false;
    }
    m_curve = std::make_unique<VarnBuilderManaCurve>();
    m_zoom = std::make_unique<VarnCardZoom>(this, VarnCardZoom::kDraftStyle);
    _root()->addChild(engine::ui::TouchGroup::create(), kZDialogLayer, kTagDialogLayer);
    varn_screen::addMovingBackground(_root(), kBackgroundPicture, kTagBackgroundNode, kZBackground);
    _addDeckNodes();
    _setOnlineCount(1);
    setText(_getWidget(kTagUpNode, "LabelBMFontStringWins"), VarnLocalized::getString("DS_wins"));
    setText(_getWidget(kTagUpNode, "LabelBMFontStringLives"), VarnLocalized::getString("DS_lives"));
    VarnWorkingDB().loadDraftSetting(m_wins, m_lives);
    setText(_getWidget(kTagUpNode, "LabelBMFontWins"), std::to_string(m_wins));
    if (m_lives == 0)
        if (engine::ui::Widget* retreat = _getWidget(kTagUpNode, "ButtonRetreat")) retreat->setEnabled(false);
    _showLives();
    _wireButtons();
    if (engine::Node* final = _region(kTagFinalNode)) final->setVisible(false);
    _runIntro();
    VarnSoundPlayer::playSound(VarnSound::kElementMove);
    return true;
}

void VarnDraftChallenge::onEnterTransitionDidFinish() { Layer::onEnterTransitionDidFinish(); }

void VarnDraftChallenge::onExit() {
    Layer::onExit();
    varn_screen::clearLeavingScreen(this);
}

bool VarnDraftChallenge::_loadLayout() {
    return varn_screen::addScaledLayout(this, kLayoutFile, kTagLayoutRoot) != nullptr;
}

// The life lost in the last battle still shows, so that the start can burn it where it is seen.
void VarnDraftChallenge::_showLives() {
    VarnGameSetting* setting = _gameSetting();
    const int shown = m_lives + (setting && setting->isReduceDraftLive() ? 1 : 0);
    for (int i = 1; i <= kLifeIcons; ++i)
        if (engine::ui::Widget* icon = _getWidget(kTagUpNode, lifeIconName(i).c_str()))
            icon->setColor(shown < i ? kLifeLost : kLifeLit);
}

void VarnDraftChallenge::_wireButtons() {
    for (const LobbyButton& button : kLobbyButtons)
        if (engine::ui::Widget* widget = _getWidget(kTagLeftNode, button.name)) {
            widget->addTouchEventListener(this, toucheventselector(VarnDraftChallenge::_onTouchButton));
            widget->setEnabled(false);
        }
    for (const char* name : {"ButtonCancel", "ButtonRetreat"})
        if (engine::ui::Widget* widget = _getWidget(kTagUpNode, name))
            widget->addTouchEventListener(this, toucheventselector(VarnDraftChallenge::_onTouchButton));
    if (engine::ui::Widget* ok = _getWidget(kTagFinalNode, "ButtonOk")) {
        ok->addTouchEventListener(this, toucheventselector(VarnDraftChallenge::_onTouchButton));
        ok->setEnabled(false);
    }
    if (engine::ui::Widget* close = _getWidget(kTagDetailNode, "ButtonCancelDetail"))
        close->addTouchEventListener(this, toucheventselector(VarnDraftChallenge::_onTouchButton));
    for (const char* name : {"ImageViewGameUp", "ImageViewGameDown"})
        if (engine::ui::Widget* arrow = _getWidget(kTagCenterNode, name)) {
            arrow->setTouchEnabled(true);
            arrow->addTouchEventListener(this,
                                         toucheventselector(VarnDraftChallenge::_onTouchScroolViewButton));
        }
}

void VarnDraftChallenge::_runIntro() {
    std::vector<engine::FiniteTimeAction*> steps;
    auto moveFrom = [&](engine::Node* node, const engine::Vec2& away) {
        if (!node) return;
        const engine::Vec2 home = node->getPosition();
        node->setPosition(away);
        steps.push_back(
            engine::TargetedAction::create(node, engine::MoveTo::create(kIntroStepSeconds, home)));
    };
    if (engine::Node* up = _region(kTagUpNode))
        moveFrom(up, {up->getPositionX(), engine::Director::kDesignHeight});
    if (engine::Node* centre = _region(kTagCenterNode))
        moveFrom(centre, {engine::Director::kDesignWidth, centre->getPositionY()});
    if (engine::ui::Widget* games = _getWidget(kTagCenterNode, "Panel_Games")) {
        // The games panel opens about its middle while its two edges move apart.
        std::vector<engine::FiniteTimeAction*> opening;
        const float middle = games->getPositionY() + games->getContentSize().height / 2;
        games->setScaleY(0);
        opening.push_back(
            engine::TargetedAction::create(games, engine::ScaleTo::create(kIntroStepSeconds, 1, 1)));
        for (const char* edge : {"ImageViewGameUp", "ImageViewGameDown"}) {
            engine::ui::Widget* image = _getWidget(kTagCenterNode, edge);
            if (!image) continue;
            const engine::Vec2 home = image->getPosition();
            image->setPositionY(middle);
            opening.push_back(
                engine::TargetedAction::create(image, engine::MoveTo::create(kIntroStepSeconds, home)));
        }
        steps.push_back(engine::Spawn::create(opening));
    }
    if (engine::Node* left = _region(kTagLeftNode)) {
        engine::ui::Widget* panel = _getWidget(kTagLeftNode, "Panel_ChallengeLeft");
        moveFrom(left, {-(panel ? panel->getContentSize().width + panel->getPositionX() : 0),
                        left->getPositionY()});
    }
    steps.push_back(engine::DelayTime::create(kStartDelaySeconds));
    steps.push_back(
        engine::CallFunc::create(this, callfunc_selector(VarnDraftChallenge::_callbackStartAnimation)));
    runAction(engine::Sequence::create(steps));
}

void VarnDraftChallenge::_callbackStartAnimation() {
    if (!varn_screen::isSceneRunningElseRetry(this, kSceneTag,
                                              callfunc_selector(VarnDraftChallenge::_callbackStartAnimation)))
        return;
    _loadDraftDeck();
    VarnGameSetting* setting = _gameSetting();
    if (setting && setting->isReduceDraftLive()) {
        setting->setReduceDraftLive(false);
        for (int i = kLifeIcons; i >= 1; --i) {
            engine::ui::Widget* icon = _getWidget(kTagUpNode, lifeIconName(i).c_str());
            if (!icon || icon->getColor() != kLifeLit) continue;
            icon->runAction(engine::TintTo::create(kLifeTintSeconds, kLifeLost.r, kLifeLost.g, kLifeLost.b));
            _setPlayFireEffectLive(icon);
            break;
        }
    }
    if (m_lives != 0 && m_wins < VarnDraftPrizes::kRunWins) {
        _setHTTPApiListGames();
        schedule(schedule_selector(VarnDraftChallenge::_setUpdateListGames), kListPollSeconds);
        _setButtonStatus(false);
        _setActiveButton(kTagHost);
        if (_isBot())
            schedule(setting->getDraftplayerBotState() == 1
                         ? schedule_selector(VarnDraftChallenge::_setUpdateBotGreateGame)
                         : schedule_selector(VarnDraftChallenge::_setUpdateBotJoinGame),
                     kBotSeconds);
        return;
    }
    _setButtonStatus(false);
    m_runOver = true;
    runAction(engine::Sequence::create(
        engine::DelayTime::create(kFinalDelay),
        engine::CallFunc::create(this, callfunc_selector(VarnDraftChallenge::_showFinalPanel)), nullptr));
}

void VarnDraftChallenge::_setButtonStatus(bool on) {
    for (const SwitchedWidget& entry : kSwitched) {
        engine::ui::Widget* widget = _getWidget(entry.nodeTag, entry.name);
        if (!widget) continue;
        widget->setOpacity(on ? kOpacityOn : kOpacityOff);
        if (entry.touch) widget->setTouchEnabled(on);
    }
    m_buttonsOn = on;
}

void VarnDraftChallenge::_setActiveButton(int tag) {
    for (const LobbyButton& button : kLobbyButtons)
        if (engine::ui::Widget* widget = _getWidget(kTagLeftNode, button.name))
            widget->setEnabled(button.tag == tag);
}

void VarnDraftChallenge::_setDisableGamesListLabel() {
    for (VarnChallengeName* line : gameLines()) line->setStatusGameName(false);
}

void VarnDraftChallenge::_addWindowWaitOpponent() {
    engine::ui::Widget* centre = _getWidget(kTagCenterNode, "Panel_ChallengeCenter");
    if (!centre) return;
    _removeWindowWaitOpponent();
    VarnWindow* window = VarnWindow::create();
    if (!window) return;
    window->initWindowHint(VarnLocalized::getString(kWaitKey).c_str(), "", kWaitSize);
    window->setPosition(kWaitPosition);
    centre->addChild(window, kZWait, kTagWaitWindow);
    window->setWindowOpacity(0);
    window->setWindowFadeTo(kWaitFadeSeconds, 255, false);
}

void VarnDraftChallenge::_removeWindowWaitOpponent() {
    engine::ui::Widget* centre = _getWidget(kTagCenterNode, "Panel_ChallengeCenter");
    if (engine::Node* window = centre ? centre->getChildByTag(kTagWaitWindow) : nullptr)
        window->removeFromParent();
}

void VarnDraftChallenge::_setUpdateListGames(float) {
    engine::log("_setUpdateListGames");
    if (!m_buttonsOn) return;
    m_buttonsOn = false;
    _setHTTPApiListGames();
}

void VarnDraftChallenge::_stopAllSceneSchedule() {
    unschedule(schedule_selector(VarnDraftChallenge::_setUpdateListGames));
    unschedule(schedule_selector(VarnDraftChallenge::_setUpdateBotGreateGame));
    unschedule(schedule_selector(VarnDraftChallenge::_setUpdateBotJoinGame));
}

void VarnDraftChallenge::_onTouchButton(engine::Ref* sender, engine::ui::TouchEventType event) {
    auto* button = dynamic_cast<engine::ui::Widget*>(sender);
    if (!button || m_leaving || button->getOpacity() == kOpacityOff) return;
    if (event == engine::ui::TOUCH_EVENT_BEGAN) VarnSoundPlayer::playSound(VarnSound::kButton);
    if (event != engine::ui::TOUCH_EVENT_ENDED) return;
    const int tag = button->getTag();
    engine::log("button - %d", tag);
    switch (tag) {
        case kTagHost:
            if (m_lobbyMode == kModeHosting) return;
            m_lobbyMode = kModeHosting;
            _setButtonStatus(false);
            _setActiveButton(kTagCancel);
            _setDisableGamesListLabel();
            _setHTTPApiCreateGame();
            _addWindowWaitOpponent();
            return;
        case kTagCancel:
            _setButtonStatus(false);
            _setActiveButton(kTagHost);
            _setDisableGamesListLabel();
            if (m_lobbyMode == kModeHosting) {
                _setHTTPApiDeleteGame();
                _removeWindowWaitOpponent();
            }
            m_lobbyMode = kModeHostingCancelled;
            return;
        case kTagJoin: {
            int joinId = 0;
            for (VarnChallengeName* line : gameLines())
                if (line->isActiveGameName()) joinId = line->getGameId();
            // No game chosen: there is nothing to join.
            if (joinId == 0) return;
            if (m_lobbyMode == kModeHosting) _setHTTPApiDeleteGame();
            m_lobbyMode = kModeIdle;
            _setHTTPApiJoinGame(joinId);
            _setButtonStatus(false);
            _setActiveButton(kTagCancel);
            _setDisableGamesListLabel();
            return;
        }
        case kTagRetreat:
            _openConcession();
            return;
        case kTagOk:
        case kTagBack:
            _returnMenuScene();
            return;
        case kTagCancelDetail:
            _setViewModeDetail(false);
            return;
        default:
            return;
    }
}

void VarnDraftChallenge::_openConcession() {
    engine::Node* layer = _root()->getChildByTag(kTagDialogLayer);
    if (!layer || layer->getChildByTag(kTagDialog)) return;
    _setButtonStatus(false);
    VarnWindow* window = VarnWindow::create();
    if (!window) return;
    window->initWindowWithDialog(VarnLocalized::getString(kConcedeTextKey).c_str(),
                                 VarnLocalized::getString(kConcedeTitleKey).c_str(), kConcedeSize);
    window->m_callbackTarget = this;
    window->m_callback =
        static_cast<VarnWindow::SEL_WindowButton>(&VarnDraftChallenge::_callbackTouchDialogButton);
    window->setScale(kConcedeScale);
    window->setPosition(
        {engine::Director::kDesignWidth / 2 - window->getContentSize().width * kConcedeScale / 2, kConcedeY});
    window->setWindowOpacity(0);
    window->setWindowFadeTo(kConcedeFade, 255, false);
    layer->addChild(window, kZConcede, kTagDialog);
}

void VarnDraftChallenge::_callbackTouchDialogButton(engine::ui::ImageView* button) {
    auto* window = button ? dynamic_cast<VarnWindow*>(button->getParent()) : nullptr;
    if (!window || m_runOver) return;
    if (engine::ui::ImageView* background = window->getBackgroundWindow()) background->setTouchEnabled(false);
    window->m_callbackTarget = nullptr;
    window->setTag(0);
    window->setWindowFadeTo(kConcedeFade, 0, true);
    _setButtonStatus(true);
    if (button->getTag() != kTagConcede) return;
    // The wins stay: the prizes follow the wins reached.
    _burnLives();
    VarnWorkingDB().updateDraftSetting(0, -kLifeIcons);
    m_conceded = true;
    _stopAllSceneSchedule();
    if (m_lobbyMode == kModeHosting) {
        _setHTTPApiDeleteGame();
        _removeWindowWaitOpponent();
        m_lobbyMode = kModeHostingCancelled;
    }
    _setButtonStatus(false);
    m_runOver = true;
    runAction(engine::Sequence::create(
        engine::DelayTime::create(kFinalDelay),
        engine::CallFunc::create(this, callfunc_selector(VarnDraftChallenge::_showFinalPanel)), nullptr));
}

void VarnDraftChallenge::_burnLives() {
    for (int i = kLifeIcons; i >= 1; --i) {
        engine::ui::Widget* icon = _getWidget(kTagUpNode, lifeIconName(i).c_str());
        if (!icon || icon->getColor() != kLifeLit) continue;
        icon->runAction(engine::TintTo::create(kLifeTintSeconds, kLifeLost.r, kLifeLost.g, kLifeLost.b));
        _setPlayFireEffectLive(icon);
    }
}

void VarnDraftChallenge::_setPlayFireEffectLive(engine::Node* icon) {
    if (!icon) return;
    VarnSoundPlayer::playSound(VarnSound::kCardBurn);
    engine::Node* parent = icon->getParent();
    engine::ParticleSystem* fire = parent ? engine::ParticleSystem::create(kLifeFire) : nullptr;
    if (!fire) return;
    fire->setScale(kLifeFireScale);
    fire->setPosition(icon->getPosition());
    fire->setAutoRemoveOnFinish(true);
    parent->addChild(fire, kZLifeFire);
}

void VarnDraftChallenge::_press(int tag) {
    const char* name = lobbyButtonName(tag);
    if (engine::ui::Widget* button = name ? _getWidget(kTagLeftNode, name) : nullptr)
        _onTouchButton(button, engine::ui::TOUCH_EVENT_ENDED);
}

void VarnDraftChallenge::_setUpdateBotGreateGame(float) {
    engine::log("_setUpdateBotGreateGame");
    if (m_lobbyMode != kModeHosting) _press(kTagHost);
}

void VarnDraftChallenge::_setUpdateBotJoinGame(float) {
    engine::log("_setUpdateBotJoinGame");
    const std::vector<VarnChallengeName*> lines = gameLines();
    if (lines.empty() || lines.front()->isActiveGameName()) return;
    lines.front()->setStatusGameName(true);
    _setActiveButton(kTagJoin);
    _press(kTagJoin);
}

void VarnDraftChallenge::_returnMenuScene() {
    if (m_leaving) return;
    m_leaving = true;
    _stopAllSceneSchedule();
    _removeWindowWaitOpponent();
    // Nothing hosted, nothing to withdraw.
    if (m_gameId == 0) {
        _replaseMenuScene();
        return;
    }
    _setHTTPApiDeleteGame();
    // A deletegame that never comes back must not keep the player here.
    scheduleOnce(schedule_selector(VarnDraftChallenge::_onLeaveTimeout), kLeaveTimeoutSeconds);
}

void VarnDraftChallenge::_onLeaveTimeout(float) {
    engine::log("VarnDraftChallenge: no answer to the withdrawal; leaving all the same");
    _replaseMenuScene();
}

void VarnDraftChallenge::_replaseMenuScene() {
    if (m_replaced) return;
    _stopAllSceneSchedule();
    unschedule(schedule_selector(VarnDraftChallenge::_onLeaveTimeout));
    varn_screen::leaveTo(this, VarnMenu::scene(), m_replaced);
}

bool VarnDraftChallenge::_isBot() const {
    VarnGameSetting* setting = _gameSetting();
    return setting && setting->getGameType() == VarnGameSetting::kGameTypeDraftBot;
}

VarnGameSetting* VarnDraftChallenge::_gameSetting() const {
    VarnGameSetting* setting = varn_screen::findSettingRecord(this);
    if (!setting) engine::log("VarnDraftChallenge: no settings record");
    return setting;
}

engine::Node* VarnDraftChallenge::_root() const { return getChildByTag(kTagLayoutRoot); }

engine::Node* VarnDraftChallenge::_region(int nodeTag) const {
    engine::Node* root = _root();
    return root ? root->getChildByTag(nodeTag) : nullptr;
}

engine::ui::Widget* VarnDraftChallenge::_getWidget(int nodeTag, const char* name) const {
    return varn_screen::regionWidget(_root(), nodeTag, name, "VarnDraftChallenge");
}

void VarnDraftChallenge::_setOnlineCount(int count) {
    setText(_getWidget(kTagCenterNode, "LabelBMFont_PlayerName"),
            VarnTextFormat::format(VarnLocalized::getString(kOnlineKey), {count}));
}
