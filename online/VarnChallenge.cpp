// The online lobby's scene and screen: the layout and its intro, the start once the scene runs, the
// lobby buttons (one of Host, Cancel and Join usable at a time), the list poll, the bot timers, the
// wait window and the way back, which withdraws the player's game first.
#include "online/VarnChallenge.h"

#include <new>

#include "Classes/GameEffects/VarnSoundPlayer.h"
#include "data/VarnGameSetting.h"
#include "data/VarnLocalized.h"
#include "data/VarnSoundId.h"
#include "engine/actions/Actions.h"
#include "engine/director/Director.h"
#include "engine/nodes/Scene.h"
#include "engine/platform/Log.h"
#include "engine/render/Create.h"
#include "engine/ui/Text.h"
#include "menus/VarnMenu.h"
#include "online/VarnChallengeName.h"
#include "ui/VarnScreenControls.h"
#include "ui/VarnScreenLookup.h"
#include "ui/VarnTextFormat.h"
#include "ui/VarnWindow.h"

namespace {

constexpr float kIntroStepSeconds = 0.1f;
constexpr float kStartDelaySeconds = 0.001f;
constexpr const char* kBackgroundPicture = "images/background/bckgrndchallenge.png";
constexpr int kZBackground = 1;

constexpr const char* kTitleKey = "MM_challenge";
constexpr const char* kOnlineKey = "CS_online";
constexpr const char* kWaitKey = "CS_waitOpponent";
const engine::Size kWaitSize{420, 105};
const engine::Vec2 kWaitPosition{280, 350};
constexpr int kZWait = 2;
constexpr float kWaitFadeSeconds = 0.2f;

// The buttons the switch dims and locks: the three lobby buttons and the way back.
struct SwitchedWidget {
    int nodeTag;
    const char* name;
    bool touch;
};
constexpr SwitchedWidget kSwitched[] = {
    {VarnChallenge::kTagLeftNode, "ButtonHost", true},
    {VarnChallenge::kTagLeftNode, "ButtonCancel", true},
    {VarnChallenge::kTagLeftNode, "ButtonJoin", true},
    {VarnChallenge::kTagLeftNode, "ImageViewDeckContainer", false},
    {VarnChallenge::kTagUpNode, "ButtonCancel", true},
};

struct LobbyButton {
    int tag;
    const char* name;
};
constexpr LobbyButton kLobbyButtons[] = {
    {VarnChallenge::kTagHost, "ButtonHost"},
    {VarnChallenge::kTagCancel, "ButtonCancel"},
    {VarnChallenge::kTagJoin, "ButtonJoin"},
};

const char* lobbyButtonName(int tag) {
    for (const LobbyButton& button : kLobbyButtons)
        if (button.tag == tag) return button.name;
    return nullptr;
}

void setText(engine::Node* node, const std::string& text) {
    if (auto* label = dynamic_cast<engine::ui::TextBase*>(node)) label->setText(text);
}

}  // namespace

VarnChallenge::VarnChallenge() { engine::log("VarnChallenge()"); }

VarnChallenge::~VarnChallenge() { engine::log("~VarnChallenge()"); }

engine::Scene* VarnChallenge::scene() {
    engine::Scene* scene = engine::Scene::create();
    if (VarnChallenge* layer = create()) scene->addChild(layer, 0, kLayerTag);
    return scene;
}

VarnChallenge* VarnChallenge::create() {
    return engine::finishCreate(new (std::nothrow) VarnChallenge(),
                                [](VarnChallenge* layer) { return layer->init(); });
}

bool VarnChallenge::init() {
    if (!Layer::init()) return false;
    if (!_loadLayout()) {
        engine::log("VarnChallenge: cannot load %s", kLayoutFile);
        return false;
    }
    _runIntro();
    setText(_getWidget(kTagUpNode, "LabelBMFontChallenge"), VarnLocalized::getString(kTitleKey));
    _setOnlineCount(1);
    varn_screen::addMovingBackground(getChildByTag(kTagLayoutRoot), kBackgroundPicture, kTagBackgroundNode,
                                     kZBackground);
    _wireButtons();
    VarnSoundPlayer::playSound(VarnSound::kElementMove);
    return true;
}

void VarnChallenge::onExit() {
    Layer::onExit();
    varn_screen::clearLeavingScreen(this);
}

bool VarnChallenge::_loadLayout() {
    return varn_screen::addScaledLayout(this, kLayoutFile, kTagLayoutRoot) != nullptr;
}

void VarnChallenge::_runIntro() {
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
    // The games panel opens about its middle while its two edges move apart.
    engine::ui::Widget* games = _getWidget(kTagCenterNode, "Panel_Games");
    if (games) {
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
        const float width = panel ? panel->getContentSize().width + panel->getPositionX() : 0;
        moveFrom(left, {-width, left->getPositionY()});
    }
    steps.push_back(engine::DelayTime::create(kStartDelaySeconds));
    steps.push_back(
        engine::CallFunc::create(this, callfunc_selector(VarnChallenge::_callbackStartAnimation)));
    runAction(engine::Sequence::create(steps));
}

void VarnChallenge::_wireButtons() {
    for (const LobbyButton& button : kLobbyButtons) {
        if (engine::ui::Widget* widget = _getWidget(kTagLeftNode, button.name)) {
            widget->addTouchEventListener(this, toucheventselector(VarnChallenge::_onTouchButton));
            widget->setEnabled(false);
        }
    }
    if (engine::ui::Widget* back = _getWidget(kTagUpNode, "ButtonCancel"))
        back->addTouchEventListener(this, toucheventselector(VarnChallenge::_onTouchButton));
    if (engine::ui::Widget* frame = _deckFrame())
        frame->addTouchEventListener(this, toucheventselector(VarnChallenge::_onTouchPackButton));
    const struct {
        int nodeTag;
        const char* name;
    } kArrows[] = {{kTagCenterNode, "ImageViewGameUp"},
                   {kTagCenterNode, "ImageViewGameDown"},
                   {kTagDeckPanelNode, "ButtonDeckNameRight"},
                   {kTagDeckPanelNode, "ButtonDeckNameLeft"}};
    for (const auto& arrow : kArrows) {
        if (engine::ui::Widget* widget = _getWidget(arrow.nodeTag, arrow.name)) {
            widget->setTouchEnabled(true);
            widget->addTouchEventListener(this, toucheventselector(VarnChallenge::_onTouchScroolViewButton));
        }
    }
}

void VarnChallenge::_callbackStartAnimation() {
    if (!varn_screen::isSceneRunningElseRetry(this, kSceneTag,
                                              callfunc_selector(VarnChallenge::_callbackStartAnimation)))
        return;
    _loadDecksWithBack();
    _setUpdateNameCount();
    _setHTTPApiListGames();
    schedule(schedule_selector(VarnChallenge::_setUpdateListGames), kListPollSeconds);
    _setButtonStatus(false);
    _setActiveButton(kTagHost);
    VarnGameSetting* setting = _gameSetting();
    if (setting && setting->getGameType() == VarnGameSetting::kGameTypeOnlineBot) {
        if (setting->getMultiplayerBotState() == 1)
            schedule(schedule_selector(VarnChallenge::_setUpdateBotGreateGame), kBotSeconds);
        else
            schedule(schedule_selector(VarnChallenge::_setUpdateBotJoinGame), kBotSeconds);
    }
}

void VarnChallenge::_setButtonStatus(bool on) {
    for (const SwitchedWidget& entry : kSwitched) {
        engine::ui::Widget* widget = _getWidget(entry.nodeTag, entry.name);
        if (!widget) continue;
        widget->setOpacity(on ? kOpacityOn : kOpacityOff);
        if (entry.touch) widget->setTouchEnabled(on);
    }
    m_buttonsOn = on;
}

void VarnChallenge::_setActiveButton(int tag) {
    for (const LobbyButton& button : kLobbyButtons) {
        engine::ui::Widget* widget = _getWidget(kTagLeftNode, button.name);
        // Without a deck there is nothing to host or join with.
        const bool needsDeck = button.tag == kTagHost || button.tag == kTagJoin;
        if (widget) widget->setEnabled(button.tag == tag && (_hasDeck() || !needsDeck));
    }
}

void VarnChallenge::_setDisableGamesListLabel() {
    for (VarnChallengeName* line : gameLines()) line->setStatusGameName(false);
}

void VarnChallenge::_addWindowWaitOpponent() {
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

void VarnChallenge::_removeWindowWaitOpponent() {
    engine::ui::Widget* centre = _getWidget(kTagCenterNode, "Panel_ChallengeCenter");
    if (engine::Node* window = centre ? centre->getChildByTag(kTagWaitWindow) : nullptr)
        window->removeFromParent();
}

void VarnChallenge::_setUpdateListGames(float) {
    engine::log("_setUpdateListGames");
    if (!m_buttonsOn) return;
    m_buttonsOn = false;
    _setHTTPApiListGames();
}

void VarnChallenge::_stopAllSceneSchedule() {
    unschedule(schedule_selector(VarnChallenge::_setUpdateListGames));
    unschedule(schedule_selector(VarnChallenge::_setUpdateBotGreateGame));
    unschedule(schedule_selector(VarnChallenge::_setUpdateBotJoinGame));
}

void VarnChallenge::_onTouchButton(engine::Ref* sender, engine::ui::TouchEventType event) {
    auto* button = dynamic_cast<engine::ui::Widget*>(sender);
    if (!button || m_leaving || m_deckPanelShown || button->getOpacity() == kOpacityOff) return;
    if (event == engine::ui::TOUCH_EVENT_BEGAN) VarnSoundPlayer::playSound(VarnSound::kButton);
    if (event != engine::ui::TOUCH_EVENT_ENDED) return;
    const int tag = button->getTag();
    engine::log("button - %d", tag);
    if ((tag == kTagHost || tag == kTagJoin) && !_hasDeck()) return;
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
            } else {
                // No answer is coming to switch the buttons back: the list poll goes on meanwhile.
                m_buttonsOn = true;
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
        case kTagBack:
            _returnMenuScene();
            return;
        default:
            return;
    }
}

void VarnChallenge::_onTouchScroolViewButton(engine::Ref* sender, engine::ui::TouchEventType event) {
    auto* arrow = dynamic_cast<engine::ui::Widget*>(sender);
    if (!arrow) return;
    engine::log("tag = %d", arrow->getTag());
    if (!varn_screen::pressFeedback(arrow, event)) return;
    constexpr float kScrollSeconds = 0.1f;
    switch (arrow->getTag()) {
        case kTagDeckLeft:
        case kTagDeckRight:
            varn_screen::scrollStripStep(_deckStrip(), arrow->getTag() == kTagDeckLeft);
            break;
        case kTagGamesUp:
        case kTagGamesDown:
            if (engine::ui::ScrollView* list = _gameList())
                list->scrollToPercentVertical(arrow->getTag() == kTagGamesUp ? 0 : 100, kScrollSeconds, true);
            break;
        default:
            break;
    }
}

void VarnChallenge::_press(int tag) {
    const char* name = lobbyButtonName(tag);
    if (engine::ui::Widget* button = name ? _getWidget(kTagLeftNode, name) : nullptr)
        _onTouchButton(button, engine::ui::TOUCH_EVENT_ENDED);
}

void VarnChallenge::_setUpdateBotGreateGame(float) {
    engine::log("_setUpdateBotGreateGame");
    if (m_lobbyMode != kModeHosting) _press(kTagHost);
}

void VarnChallenge::_setUpdateBotJoinGame(float) {
    engine::log("_setUpdateBotJoinGame");
    const std::vector<VarnChallengeName*> lines = gameLines();
    if (lines.empty() || lines.front()->isActiveGameName()) return;
    lines.front()->setStatusGameName(true);
    _press(kTagJoin);
}

void VarnChallenge::_returnMenuScene() {
    m_leaving = true;
    _setHTTPApiDeleteGame();
    _removeWindowWaitOpponent();
    _stopAllSceneSchedule();
    // A deletegame that never comes back must not keep the player here.
    scheduleOnce(schedule_selector(VarnChallenge::_onLeaveTimeout), kLeaveTimeoutSeconds);
}

void VarnChallenge::_onLeaveTimeout(float) {
    engine::log("VarnChallenge: no answer to the withdrawal; leaving all the same");
    _replaseMenuScene();
}

void VarnChallenge::_replaseMenuScene() {
    if (m_replaced) return;
    _stopAllSceneSchedule();
    unschedule(schedule_selector(VarnChallenge::_onLeaveTimeout));
    varn_screen::leaveTo(this, VarnMenu::scene(), m_replaced);
}

VarnGameSetting* VarnChallenge::_gameSetting() const {
    VarnGameSetting* setting = varn_screen::findSettingRecord(this);
    if (!setting) engine::log("VarnChallenge: no settings record");
    return setting;
}

engine::Node* VarnChallenge::_region(int nodeTag) const {
    engine::Node* root = getChildByTag(kTagLayoutRoot);
    return root ? root->getChildByTag(nodeTag) : nullptr;
}

engine::ui::Widget* VarnChallenge::_getWidget(int nodeTag, const char* name) const {
    return varn_screen::regionWidget(getChildByTag(kTagLayoutRoot), nodeTag, name, "VarnChallenge");
}

void VarnChallenge::_setOnlineCount(int count) {
    setText(_getWidget(kTagCenterNode, "LabelBMFont_PlayerName"),
            VarnTextFormat::format(VarnLocalized::getString(kOnlineKey), {count}));
}
