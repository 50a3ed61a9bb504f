// The three warnings of an online battle about its connection: the opponent silent, no reply from
// the service, and the return from the background. One shows at a time, its title counting the
// seconds; all go as soon as a message with fewer than 10 seconds arrives.
#include "Classes/GameScene/VarnGame.h"
#include "Classes/GameScene/VarnGameTags.h"
#include "data/VarnLocalized.h"
#include "engine/platform/Log.h"
#include "engine/ui/Text.h"
#include "online/VarnRequestMultiplayer.h"
#include "ui/VarnTextFormat.h"
#include "ui/VarnWindow.h"

using namespace varn_game;

namespace {

// Beside the two warnings the concede window hides.
constexpr int kTagWarningBackground = 1017;

struct Warning {
    int kind;
    int tag;
    const char* title;  // a format that takes the seconds as a real number
    const char* text;
    const char* icon;
};

constexpr Warning kWarnings[] = {
    {VarnRequestMultiplayer::kMessageOpponentDelay, kTagDialogHidden2, "PG_opponentDelay",
     "PG_woDisconnected", "warningicon/wi_opponent.png"},
    {VarnRequestMultiplayer::kMessageNoReply, kTagDialogHidden1, "PG_disconnectDelay", "PG_noConnection",
     "warningicon/wi_noconnect.png"},
    {VarnRequestMultiplayer::kMessageBackground, kTagWarningBackground, "PG_disconnectDelay", "PG_gameStop",
     "warningicon/wi_noconnect.png"},
};

constexpr int kZWarning = 10;
constexpr float kWarningWidth = 420;
constexpr float kWarningHeight = 110;
constexpr float kWarningCentreX = 640;
constexpr float kWarningY = 500;
constexpr float kWarningFadeSeconds = 0.5f;
constexpr int kFullOpacity = 255;
// A window fading out is no warning on screen any more.
constexpr int kTagLeaving = -1;

std::string titleOf(const Warning& warning, float seconds) {
    return VarnTextFormat::format(VarnLocalized::getString(warning.title), {static_cast<double>(seconds)});
}

}  // namespace

void VarnGame::_calbackMultiplayerGetMessage(int kind, float seconds) {
    if (seconds < VarnRequestMultiplayer::kWarningSeconds) {
        _hideOnlineWarnings(0);
        return;
    }
    _showOnlineWarning(kind, seconds);
}

void VarnGame::_showOnlineWarning(int kind, float seconds) {
    const Warning* warning = nullptr;
    for (const Warning& entry : kWarnings)
        if (entry.kind == kind) warning = &entry;
    if (!warning) return;
    _hideOnlineWarnings(warning->tag);
    engine::Node* dialog = _getRoot()->getChildByTag(kTagDialogLayer);
    if (!dialog) return;
    const std::string title = titleOf(*warning, seconds);
    if (auto* shown = dynamic_cast<VarnWindow*>(dialog->getChildByTag(warning->tag))) {
        if (auto* label = dynamic_cast<engine::ui::TextBMFont*>(shown->getChildByTag(VarnWindow::kTagTitle)))
            label->setText(title);
        return;
    }
    VarnWindow* window = VarnWindow::create();
    if (!window) return;
    window->initWindowWithIcon(VarnLocalized::getString(warning->text).c_str(), title.c_str(), warning->icon,
                               engine::Size(kWarningWidth, kWarningHeight));
    window->setPosition(engine::Vec2(kWarningCentreX - window->getContentSize().width / 2, kWarningY));
    window->setWindowOpacity(0);
    window->setWindowFadeTo(kWarningFadeSeconds, kFullOpacity, false);
    dialog->addChild(window, kZWarning, warning->tag);
}

void VarnGame::_hideOnlineWarnings(int keptTag) {
    engine::Node* dialog = _getRoot()->getChildByTag(kTagDialogLayer);
    if (!dialog) return;
    for (const Warning& entry : kWarnings) {
        if (entry.tag == keptTag) continue;
        auto* window = dynamic_cast<VarnWindow*>(dialog->getChildByTag(entry.tag));
        if (!window) continue;
        window->setTag(kTagLeaving);
        window->setWindowFadeTo(kWarningFadeSeconds, 0, true);
    }
}
