// What the player chooses on the menu: the twelve items (one table, VarnMenuItems), the demo battle,
// the exit button and back key, the patch notes behind the game name, and the bot modes' countdown
// that opens a lobby by itself. Every choice that opens a screen goes through _openScreen, which
// opens at most one.
#include <string>

#include "Classes/GameEffects/VarnSoundPlayer.h"
#include "Classes/GameScene/VarnGame.h"
#include "data/VarnGameHelper.h"
#include "data/VarnGameSetting.h"
#include "data/VarnLocalized.h"
#include "data/VarnSoundId.h"
#include "engine/director/Director.h"
#include "engine/director/TransitionFade.h"
#include "engine/network/ServiceConfig.h"
#include "engine/nodes/Scene.h"
#include "engine/platform/Config.h"
#include "engine/platform/Device.h"
#include "engine/platform/Log.h"
#include "engine/platform/Random.h"
#include "engine/render/LabelBMFont.h"
#include "engine/render/Sprite.h"
#include "menus/VarnMenu.h"
#include "menus/VarnMenuItems.h"
#include "online/VarnSendRequestStatistic.h"
#include "store/VarnWorkingDB.h"
#include "ui/VarnTextFormat.h"

namespace {

// The item rows in VarnMenuItems use launch actions from 2 to 14, so 15 and 16 keep the demo and
// exit counts apart from theirs.
constexpr int kLaunchDemo = 15;
constexpr int kLaunchExit = 16;
constexpr int kDemoDeckId = 1;
constexpr int kTutorialDeckId = 1;

constexpr const char* kUnavailableIcon = "images/iconunavailable.png";
constexpr float kUnavailableIconX = 250;
constexpr float kUnavailableIconScale = 0.5f;
constexpr int kZUnavailableIcon = 10;

// The patch-notes page: a path on the configured host (whose own path, if any, goes first).
constexpr const char* kPatchNotesKey = "services.patchNotesHost";
constexpr const char* kPatchNotesPath = "/patchnote/api.php";
constexpr const char* kPatchNotesFormat = "%s?action=get&local=%s";

constexpr const char* kBotFont = "fonts/play_24_0.fnt";
constexpr int kZBotLabel = 100;
// Anchored at its lower right corner, the label keeps its right edge at x 1278 and a longer text
// grows to the left.
const engine::Vec2 kBotLabelAnchor{1, 0};
const engine::Vec2 kBotLabelPosition{1278, 2};
constexpr const char* kBotMultiplayerKey = "MM_botMultiplayerActivate";
constexpr const char* kBotDraftKey = "MM_botDraftActivate";

// Rows marked kNoLaunchAction (0), such as the codes row, pass through here without sending a
// request.
void sendLaunchAction(int action) {
    if (action == VarnMenuItem::kNoLaunchAction) return;
    VarnSendRequestStatistic::sharedSendRequestStatistic()->sendRequest(action);
}

// The sum must stay within 0 to 255, as the cast to uint8_t would wrap it. An available label goes
// from 180 to 255 on press (+75) and back to 180 on release (-75), which uses the range to its
// upper end.
void changeOpacity(engine::Node* node, int delta) {
    if (node) node->setOpacity(static_cast<uint8_t>(node->getOpacity() + delta));
}

// Trailing slashes are stripped because kPatchNotesPath brings its own: a host ending in "/base//"
// gives "/base/patchnote/api.php". Every language but Russian gets the "en" notes.
std::string patchNotesUrl() {
    std::string host =
        engine::Config::shared().getString(kPatchNotesKey, engine::ServiceConfig::kDefaultHost);
    while (!host.empty() && host.back() == '/') host.pop_back();
    const char* local =
        engine::Device::getLanguage() == static_cast<int>(engine::LanguageType::RUSSIAN) ? "ru" : "en";
    return VarnTextFormat::format(kPatchNotesFormat, {host + kPatchNotesPath, local});
}

}  // namespace

// The label's opacity doubles as the item's state: 80 locks the item, while 180 at rest and 255
// when pressed let touches through. Press multiplies the scale by 1.05 and release or cancel
// divides it again, so an item returns to whatever scale the layout gave it.
void VarnMenu::onTouchMenu(engine::Ref* sender, engine::ui::TouchEventType event) {
    auto* item = dynamic_cast<engine::ui::Widget*>(sender);
    engine::Node* label = item ? item->getChildByTag(kTagItemLabel) : nullptr;
    // An unavailable item, or any item once a screen is opening, takes no touch at all.
    if (!label || label->getOpacity() == kOpacityUnavailable || leaving_) return;
    switch (event) {
        case engine::ui::TOUCH_EVENT_BEGAN:
            item->setScale(item->getScale() * kPressedScale);
            changeOpacity(label, kOpacityPressedRaise);
            VarnSoundPlayer::playSound(VarnSound::kButton);
            return;
        case engine::ui::TOUCH_EVENT_CANCELED:
            item->setScale(item->getScale() / kPressedScale);
            changeOpacity(label, -kOpacityPressedRaise);
            return;
        case engine::ui::TOUCH_EVENT_ENDED:
            break;
        default:
            return;
    }
    // Touch goes off before anything is opened, so the item cannot be pressed again meanwhile.
    // Both early returns below must switch it back on, or the item would stay dead on a menu that
    // remains.
    item->setTouchEnabled(false);
    item->setScale(item->getScale() / kPressedScale);
    changeOpacity(label, -kOpacityPressedRaise);
    engine::log("tag - %d", item->getTag());
    VarnSoundPlayer::stopSound();

    const VarnMenuItem* choice = varn_menu::findMenuItem(item->getTag());
    VarnGameSetting* setting = _gameSetting();
    if (!choice || !choice->screen || !setting) {
        item->setTouchEnabled(true);
        return;
    }
    // The record is filled before the screen is opened, since the next scene receives this same
    // record.
    if (choice->gameType != VarnMenuItem::kNoGameType) setting->setGameType(choice->gameType);
    if (choice->tutorialDecks) {
        setting->setPlayerDeckId(kTutorialDeckId);
        setting->setOpponentDeckId(kTutorialDeckId);
    }
    // Only the draft item has its table screen replaced at the moment of choice.
    const VarnMenuScreen& screen = choice->tag == varn_menu::kItemDraft ? _draftScreen() : *choice->screen;
    if (!_openScreen(screen, setting)) {
        item->setTouchEnabled(true);
        return;
    }
    // Sent only once the screen has really opened, so a refused choice is not counted.
    sendLaunchAction(choice->launchAction);
}

// The count is read anew on each call, so a deck finished since the last visit is noticed: 29
// cards still give the draft, 30 give the lobby. The bot countdown relies on the same choice.
const VarnMenuScreen& VarnMenu::_draftScreen() const {
    return VarnWorkingDB().getDeckCardDraftCount() >= varn_menu::kDraftDeckComplete
               ? varn_menu::kScreenDraftLobby
               : varn_menu::kScreenDraft;
}

// The new scene is built before it carries the record, so its factory cannot read the settings
// from the new scene's own user data. leaving_ is set only after the scene has been replaced, so a
// refusal leaves the menu usable. The screen reference is needed only during the call, which lets
// the demo pass a temporary.
bool VarnMenu::_openScreen(const VarnMenuScreen& screen, VarnGameSetting* setting) {
    if (leaving_) return false;
    if (!screen.scene) {
        engine::log("VarnMenu: the screen %s is not there yet; the menu stays", screen.name);
        return false;
    }
    engine::Scene* next = screen.scene();
    next->setTag(screen.sceneTag);
    next->setUserData(setting);
    engine::Director::getInstance()->replaceScene(engine::TransitionFade::create(kFadeSeconds, next));
    leaving_ = true;
    return true;
}

// The demo has no row in the item table, so its game type, decks and launch action are set here by
// hand. The random generator is seeded before _openScreen builds the battle scene, so whatever
// that scene draws from it follows the new seed.
void VarnMenu::_onTouchDemo(engine::Ref* sender, engine::ui::TouchEventType event) {
    if (leaving_) return;
    if (event == engine::ui::TOUCH_EVENT_BEGAN) VarnSoundPlayer::playSound(VarnSound::kButton);
    if (event != engine::ui::TOUCH_EVENT_ENDED) return;
    VarnGameSetting* setting = _gameSetting();
    auto* button = dynamic_cast<engine::Node*>(sender);
    if (!setting || !button) return;
    setting->setGameType(VarnGameSetting::kGameTypeDemo);
    engine::Random::seedFromClock();
    setting->setPlayerDeckId(kDemoDeckId);
    setting->setOpponentDeckId(kDemoDeckId);
    VarnSoundPlayer::stopSound();
    sendLaunchAction(kLaunchDemo);
    // The battle scene bears the demo button's own tag.
    _openScreen(VarnMenuScreen{"VarnGame", &VarnGame::scene, button->getTag()}, setting);
}

void VarnMenu::_onTouchExit(engine::Ref*, engine::ui::TouchEventType event) {
    if (leaving_) return;
    if (event == engine::ui::TOUCH_EVENT_BEGAN) VarnSoundPlayer::playSound(VarnSound::kButton);
    if (event == engine::ui::TOUCH_EVENT_ENDED) _exitGame();
}

// If the layout has no exit button, the key is not held back by it and still quits.
void VarnMenu::keyBackClicked() {
    // During the intro the exit button is still disabled, and so is the key.
    engine::ui::Widget* exit = _getWidget(kTagExitNode, "ButtonExit");
    if ((exit && !exit->isTouchEnabled()) || leaving_) return;
    _exitGame();
}

// Shared by the exit button and the back key. The exit action is sent before menuCloseCallback,
// because that call ends the director.
void VarnMenu::_exitGame() {
    VarnSoundPlayer::stopMusic();
    VarnSoundPlayer::stopSound();
    sendLaunchAction(kLaunchExit);
    menuCloseCallback(this);
}

// leaving_ goes up first, so the touch handlers and the back key ignore further input once the
// record is deleted. The running scene stands in when the menu is not attached to a scene.
void VarnMenu::menuCloseCallback(engine::Ref*) {
    leaving_ = true;
    engine::Scene* owner = getScene();
    if (!owner) owner = engine::Director::getInstance()->getRunningScene();
    VarnGameSetting::deleteOfScene(owner);
    engine::Director::getInstance()->end();
}

// Unlike the items, the name is set to a fixed scale of 1.05 and back to 1. Opening the notes
// leaves leaving_ untouched, so the menu stays usable afterwards.
void VarnMenu::_onTouchGameName(engine::Ref* sender, engine::ui::TouchEventType event) {
    auto* name = dynamic_cast<engine::Node*>(sender);
    if (!name || leaving_) return;
    switch (event) {
        case engine::ui::TOUCH_EVENT_BEGAN:
            VarnSoundPlayer::playSound(VarnSound::kButton);
            name->setScale(kPressedScale);
            break;
        case engine::ui::TOUCH_EVENT_CANCELED:
            name->setScale(1);
            break;
        case engine::ui::TOUCH_EVENT_ENDED:
            name->setScale(1);
            VarnGameHelper::openURL(patchNotesUrl().c_str());
            break;
        default:
            break;
    }
}

// The opacity is set before the icon is looked at, because that value is what makes onTouchMenu
// refuse the item; a missing picture therefore does not unlock it. Lobby replies can call this
// repeatedly for one label, and an icon already found under the tag ends the call. The icon sits
// at x 250 or -250 from the parent's origin.
void VarnMenu::_addIconUnaviable(engine::Node* label, bool right) {
    if (!label) return;
    label->setOpacity(kOpacityUnavailable);
    engine::Node* parent = label->getParent();
    if (!parent || parent->getChildByTag(kTagUnavailableIcon)) return;
    engine::Sprite* icon = engine::Sprite::create(kUnavailableIcon);
    if (!icon) return;
    icon->setPosition(right ? kUnavailableIconX : -kUnavailableIconX, 0);
    icon->setScale(kUnavailableIconScale);
    if (auto* widget = dynamic_cast<engine::ui::Widget*>(parent))
        widget->addNode(icon, kZUnavailableIcon, kTagUnavailableIcon);
    else
        parent->addChild(icon, kZUnavailableIcon, kTagUnavailableIcon);
}

// Starting from kBotCountdown (5), the ticks show 5, 4, 3, 2, 1, 0 and the sixth opens the lobby.
// Any game type other than kGameTypeOnlineBot is treated as the draft bot. A missing panel or
// label hides the count but does not stop it.
void VarnMenu::_updateTimerToPlayBot(float) {
    VarnGameSetting* setting = _gameSetting();
    if (!setting) return;
    const bool multiplayer = setting->getGameType() == VarnGameSetting::kGameTypeOnlineBot;
    const std::string text = VarnTextFormat::format(
        VarnLocalized::getString(multiplayer ? kBotMultiplayerKey : kBotDraftKey), {botCountdown_});
    if (auto* panel = dynamic_cast<engine::ui::Widget*>(_panelBackground())) {
        auto* label = dynamic_cast<engine::LabelBMFont*>(panel->getChildByTag(kTagBotLabel));
        if (!label && (label = engine::LabelBMFont::create(text, kBotFont))) {
            label->setAnchorPoint(kBotLabelAnchor);
            label->setPosition(kBotLabelPosition);
            panel->addNode(label, kZBotLabel, kTagBotLabel);
        }
        if (label) label->setString(text);
    }
    // Unscheduling comes before the opening, so the countdown tries it once, even if _openScreen
    // refuses because the player has already chosen a screen.
    if (botCountdown_ < 1) {
        VarnSoundPlayer::stopSound();
        unschedule(schedule_selector(VarnMenu::_updateTimerToPlayBot));
        // The bot plays on in its own game type, and the statistics count no choice.
        _openScreen(multiplayer ? varn_menu::kScreenChallenge : _draftScreen(), setting);
    }
    --botCountdown_;
}
