// A lobby's screen: the intro both layouts share, the lobby buttons (one of Host, Cancel and Join
// usable at a time), the switch that dims them while an answer is awaited, the list poll, the bot
// timers, the wait window and the way back, which withdraws the player's game first and does not
// wait for ever on the answer.
#include "online/VarnLobbyScene.h"

#include "Classes/GameEffects/VarnSoundPlayer.h"
#include "data/VarnGameSetting.h"
#include "data/VarnLocalized.h"
#include "data/VarnSoundId.h"
#include "engine/actions/Actions.h"
#include "engine/director/Director.h"
#include "engine/nodes/Scene.h"
#include "engine/platform/Log.h"
#include "engine/ui/Text.h"
#include "menus/VarnMenu.h"
#include "online/VarnChallengeName.h"
#include "ui/VarnScreenControls.h"
#include "ui/VarnScreenLookup.h"
#include "ui/VarnTextFormat.h"
#include "ui/VarnWindow.h"

namespace {

// Each intro step takes this long. With all four parts of the screen present the intro runs about
// 0.4 seconds.
constexpr float kIntroStepSeconds = 0.1f;
constexpr float kStartDelaySeconds = 0.001f;
constexpr float kScrollSeconds = 0.1f;

constexpr const char* kOnlineKey = "CS_online";
constexpr const char* kWaitKey = "CS_waitOpponent";
const engine::Size kWaitSize{420, 105};
const engine::Vec2 kWaitPosition{280, 350};
constexpr int kZWait = 2;
constexpr float kWaitFadeSeconds = 0.2f;

struct LobbyButton {
    int tag;
    const char* name;
};
// The names are looked up in the left region. The upper panel has a ButtonCancel of its own, the
// way back, so a name is only clear together with its region's tag.
constexpr LobbyButton kLobbyButtons[] = {
    {VarnLobbyScene::kTagHost, "ButtonHost"},
    {VarnLobbyScene::kTagCancel, "ButtonCancel"},
    {VarnLobbyScene::kTagJoin, "ButtonJoin"},
};
// Dimmed with the lobby buttons, though it takes its touches elsewhere.
constexpr const char* kDeckFrame = "ImageViewDeckContainer";
// The way back, in the upper panel.
constexpr const char* kBackButton = "ButtonCancel";

const char* lobbyButtonName(int tag) {
    for (const LobbyButton& button : kLobbyButtons)
        if (button.tag == tag) return button.name;
    return nullptr;
}

}  // namespace

bool VarnLobbyScene::_loadLayout(const char* file) {
    if (varn_screen::addScaledLayout(this, file, kTagLayoutRoot)) return true;
    engine::log("%s: cannot load %s", m_setup.name, file);
    return false;
}

// Parts are put at their starting places at once, while the actions that bring them home are
// queued to run one after another. A part missing from the layout adds no step; the delay and the
// callback at the end are always added, so _callbackStartAnimation follows even on a bare layout.
void VarnLobbyScene::_runIntro() {
    std::vector<engine::FiniteTimeAction*> steps;
    auto moveFrom = [&](engine::Node* node, const engine::Vec2& away) {
        if (!node) return;
        // Read before the node is moved, or the action would bring it back to the displaced place.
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
    if (engine::Node* left = _region(m_setup.leftNodeTag)) {
        engine::ui::Widget* panel = _getWidget(m_setup.leftNodeTag, "Panel_ChallengeLeft");
        // A panel 280 wide at x 10 starts the region at x -290; without the panel it starts at 0.
        moveFrom(left, {-(panel ? panel->getContentSize().width + panel->getPositionX() : 0),
                        left->getPositionY()});
    }
    steps.push_back(engine::DelayTime::create(kStartDelaySeconds));
    steps.push_back(
        engine::CallFunc::create(this, callfunc_selector(VarnLobbyScene::_callbackStartAnimation)));
    runAction(engine::Sequence::create(steps));
}

// The three lobby buttons start disabled and stay so until _setActiveButton picks one. The way
// back is wired without being disabled, so it does not depend on that choice.
void VarnLobbyScene::_wireLobbyButtons() {
    for (const LobbyButton& button : kLobbyButtons)
        if (engine::ui::Widget* widget = _getWidget(m_setup.leftNodeTag, button.name)) {
            widget->addTouchEventListener(this, toucheventselector(VarnLobbyScene::_onTouchButton));
            widget->setEnabled(false);
        }
    if (engine::ui::Widget* back = _getWidget(kTagUpNode, kBackButton))
        back->addTouchEventListener(this, toucheventselector(VarnLobbyScene::_onTouchButton));
    for (const char* name : {"ImageViewGameUp", "ImageViewGameDown"})
        if (engine::ui::Widget* arrow = _getWidget(kTagCenterNode, name)) {
            arrow->setTouchEnabled(true);
            arrow->addTouchEventListener(this, toucheventselector(VarnLobbyScene::_onTouchScroolViewButton));
        }
}

// The first list request goes out at once and the poll repeats it. Switching the buttons off also
// clears m_buttonsOn, so poll ticks send nothing until the flag is set again.
void VarnLobbyScene::_startLobby() {
    _setHTTPApiListGames();
    schedule(schedule_selector(VarnLobbyScene::_setUpdateListGames), kListPollSeconds);
    _setButtonStatus(false);
    _setActiveButton(kTagHost);
    switch (_bot()) {
        case Bot::kHosts:
            schedule(schedule_selector(VarnLobbyScene::_setUpdateBotGreateGame), kBotSeconds);
            break;
        case Bot::kJoins:
            schedule(schedule_selector(VarnLobbyScene::_setUpdateBotJoinGame), kBotSeconds);
            break;
        case Bot::kNone:
            break;
    }
}

// Opacity is more than looks: _onTouchButton drops a press on a button at kOpacityOff, which also
// covers presses made in code. An entry with touch false is dimmed and keeps its touch setting.
void VarnLobbyScene::_switchWidget(const SwitchedWidget& entry, bool on) {
    engine::ui::Widget* widget = _getWidget(entry.nodeTag, entry.name);
    if (!widget) return;
    widget->setOpacity(on ? kOpacityOn : kOpacityOff);
    if (entry.touch) widget->setTouchEnabled(on);
}

// Dims or restores everything that waits on an answer and records the state in m_buttonsOn, which
// the list poll reads. It leaves alone which lobby button is enabled; that is _setActiveButton's
// part.
void VarnLobbyScene::_setButtonStatus(bool on) {
    for (const LobbyButton& button : kLobbyButtons)
        _switchWidget({m_setup.leftNodeTag, button.name, true}, on);
    _switchWidget({m_setup.leftNodeTag, kDeckFrame, false}, on);
    _switchWidget({kTagUpNode, kBackButton, true}, on);
    for (const SwitchedWidget& entry : m_setup.ownSwitched) _switchWidget(entry, on);
    m_buttonsOn = on;
}

// At most one of the three ends up enabled. Asked for Host while _canPlay() is false, it leaves
// all three disabled; Cancel can be enabled either way.
void VarnLobbyScene::_setActiveButton(int tag) {
    for (const LobbyButton& button : kLobbyButtons) {
        engine::ui::Widget* widget = _getWidget(m_setup.leftNodeTag, button.name);
        // Without a deck there is nothing to host or join with.
        const bool needsDeck = button.tag == kTagHost || button.tag == kTagJoin;
        if (widget) widget->setEnabled(button.tag == tag && (_canPlay() || !needsDeck));
    }
}

void VarnLobbyScene::_setDisableGamesListLabel() {
    for (VarnChallengeName* line : gameLines()) line->setStatusGameName(false);
}

void VarnLobbyScene::_addWindowWaitOpponent() {
    engine::ui::Widget* centre = _getWidget(kTagCenterNode, "Panel_ChallengeCenter");
    if (!centre) return;
    // Clears an earlier window first, so that the tag names one window and the removal finds it.
    _removeWindowWaitOpponent();
    VarnWindow* window = VarnWindow::create();
    if (!window) return;
    window->initWindowHint(VarnLocalized::getString(kWaitKey).c_str(), "", kWaitSize);
    window->setPosition(kWaitPosition);
    centre->addChild(window, kZWait, kTagWaitWindow);
    window->setWindowOpacity(0);
    window->setWindowFadeTo(kWaitFadeSeconds, 255, false);
}

void VarnLobbyScene::_removeWindowWaitOpponent() {
    engine::ui::Widget* centre = _getWidget(kTagCenterNode, "Panel_ChallengeCenter");
    if (engine::Node* window = centre ? centre->getChildByTag(kTagWaitWindow) : nullptr)
        window->removeFromParent();
}

void VarnLobbyScene::_setUpdateListGames(float) {
    engine::log("_setUpdateListGames");
    // A tick is skipped while an answer is awaited. Clearing the flag before the request keeps the
    // next tick from sending another; the widgets are not dimmed for a poll.
    if (!m_buttonsOn) return;
    m_buttonsOn = false;
    _setHTTPApiListGames();
}

// The leave timeout is not among these: _returnMenuScene calls this before arming it, and
// _replaseMenuScene stops it separately.
void VarnLobbyScene::_stopAllSceneSchedule() {
    unschedule(schedule_selector(VarnLobbyScene::_setUpdateListGames));
    unschedule(schedule_selector(VarnLobbyScene::_setUpdateBotGreateGame));
    unschedule(schedule_selector(VarnLobbyScene::_setUpdateBotJoinGame));
}

// The press sound comes with the touch's start and the action with its end. The tests at the top
// apply to the bot's presses from _press as well, since those call this method directly.
void VarnLobbyScene::_onTouchButton(engine::Ref* sender, engine::ui::TouchEventType event) {
    auto* button = dynamic_cast<engine::ui::Widget*>(sender);
    if (!button || m_leaving || _isButtonsBlocked() || button->getOpacity() == kOpacityOff) return;
    if (event == engine::ui::TOUCH_EVENT_BEGAN) VarnSoundPlayer::playSound(VarnSound::kButton);
    if (event != engine::ui::TOUCH_EVENT_ENDED) return;
    const int tag = button->getTag();
    engine::log("button - %d", tag);
    // Tested again here because _press does not look at whether the button is enabled.
    if ((tag == kTagHost || tag == kTagJoin) && !_canPlay()) return;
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
            // Must run before the mode changes below, as only kModeHosting leads to a withdrawal
            // and a wait window to take down.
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
            // Kept in a local because _setDisableGamesListLabel takes the choice off the lines
            // further down. If several lines were active, the last would be joined.
            int joinId = 0;
            for (VarnChallengeName* line : gameLines())
                if (line->isActiveGameName()) joinId = line->getGameId();
            // No game chosen: there is nothing to join.
            if (joinId == 0) return;
            // The player's own game is withdrawn before the join request goes out, and leaving
            // kModeHosting lets a later press on Host act again.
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
            _onOwnButton(tag);
            return;
    }
}

// Serves the deck arrows and the games arrows, told apart by tag. The games list goes to either
// end, 0 for the top and 100 for the bottom; the deck strip moves by one step.
void VarnLobbyScene::_onTouchScroolViewButton(engine::Ref* sender, engine::ui::TouchEventType event) {
    auto* arrow = dynamic_cast<engine::ui::Widget*>(sender);
    if (!arrow) return;
    engine::log("tag = %d", arrow->getTag());
    if (!varn_screen::pressFeedback(arrow, event)) return;
    const int tag = arrow->getTag();
    if (tag == m_setup.deckLeftTag || tag == m_setup.deckRightTag) {
        varn_screen::scrollStripStep(_deckStrip(), tag == m_setup.deckLeftTag);
    } else if (tag == kTagGamesUp || tag == kTagGamesDown) {
        if (engine::ui::ScrollView* list = _gameList())
            list->scrollToPercentVertical(tag == kTagGamesUp ? 0 : 100, kScrollSeconds, true);
    }
}

// Stands in for a finished touch. No start event is sent, so no sound plays, and a tag outside
// kLobbyButtons is ignored.
void VarnLobbyScene::_press(int tag) {
    const char* name = lobbyButtonName(tag);
    if (engine::ui::Widget* button = name ? _getWidget(m_setup.leftNodeTag, name) : nullptr)
        _onTouchButton(button, engine::ui::TOUCH_EVENT_ENDED);
}

// The timer keeps running, so a press dropped because the buttons are dimmed is tried again after
// kBotSeconds. While hosting, the tick does nothing.
void VarnLobbyScene::_setUpdateBotGreateGame(float) {
    engine::log("_setUpdateBotGreateGame");
    if (m_lobbyMode != kModeHosting) _press(kTagHost);
}

void VarnLobbyScene::_setUpdateBotJoinGame(float) {
    engine::log("_setUpdateBotJoinGame");
    const std::vector<VarnChallengeName*> lines = gameLines();
    if (lines.empty() || lines.front()->isActiveGameName()) return;
    // The line is chosen first because the Join branch looks for an active line and gives up
    // without one.
    lines.front()->setStatusGameName(true);
    _setActiveButton(kTagJoin);
    _press(kTagJoin);
}

// Setting m_leaving makes _onTouchButton ignore further presses and a second call return at once.
// With a game to withdraw, the scene change is left to the deletegame answer or to the timeout,
// whichever comes first.
void VarnLobbyScene::_returnMenuScene() {
    if (m_leaving) return;
    m_leaving = true;
    _stopAllSceneSchedule();
    _removeWindowWaitOpponent();
    // Nothing hosted or joined, nothing to withdraw.
    if (m_gameId == 0) {
        _replaseMenuScene();
        return;
    }
    _setHTTPApiDeleteGame();
    // A deletegame that never comes back must not keep the player here.
    scheduleOnce(schedule_selector(VarnLobbyScene::_onLeaveTimeout), kLeaveTimeoutSeconds);
}

void VarnLobbyScene::_onLeaveTimeout(float) {
    engine::log("%s: no answer to the withdrawal; leaving all the same", m_setup.name);
    _replaseMenuScene();
}

// Can be reached more than once, so m_replaced guards it, and leaveTo is handed the same flag. The
// timeout is stopped here so it does not fire after an answer has already led to the menu.
void VarnLobbyScene::_replaseMenuScene() {
    if (m_replaced) return;
    _stopAllSceneSchedule();
    unschedule(schedule_selector(VarnLobbyScene::_onLeaveTimeout));
    varn_screen::leaveTo(this, VarnMenu::scene(), m_replaced);
}

VarnGameSetting* VarnLobbyScene::_gameSetting() const {
    VarnGameSetting* setting = varn_screen::findSettingRecord(this);
    if (!setting) engine::log("%s: no settings record", m_setup.name);
    return setting;
}

engine::Node* VarnLobbyScene::_root() const { return getChildByTag(kTagLayoutRoot); }

engine::Node* VarnLobbyScene::_region(int nodeTag) const {
    engine::Node* root = _root();
    return root ? root->getChildByTag(nodeTag) : nullptr;
}

engine::ui::Widget* VarnLobbyScene::_getWidget(int nodeTag, const char* name) const {
    return varn_screen::regionWidget(_root(), nodeTag, name, m_setup.name);
}

// Without the label the count is dropped; otherwise it fills the placeholder of the localized
// text.
void VarnLobbyScene::_setOnlineCount(int count) {
    if (auto* label =
            dynamic_cast<engine::ui::TextBase*>(_getWidget(kTagCenterNode, "LabelBMFont_PlayerName")))
        label->setText(VarnTextFormat::format(VarnLocalized::getString(kOnlineKey), {count}));
}
