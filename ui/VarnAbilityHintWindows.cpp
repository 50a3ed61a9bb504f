/*
 * Turns a card's abilities into icon windows and lays them out in two columns. The class keeps no
 * state: the caller's vector carries the windows from one stage to the next.
 * appendAbilityWindows() fills it, asking _hasRoom() before createAbilityWindow() makes each
 * window, and placeInPairs() then positions the collected windows and gives them a parent.
 */
#include "ui/VarnAbilityHintWindows.h"

#include "data/VarnLocalized.h"
#include "engine/director/Director.h"
#include "engine/nodes/Node.h"
#include "engine/platform/Log.h"
#include "ui/VarnTextFormat.h"
#include "ui/VarnWindow.h"

namespace {

constexpr float kTop = 758;
constexpr float kLeftX = 10;
constexpr float kRightMargin = 40;

// The number goes only into texts marked as formats; the others are returned as they were looked
// up.
std::string localized(const VarnAbilityText& ability, const char* key, int value) {
    std::string text = VarnLocalized::getString(key);
    return ability.formatted ? VarnTextFormat::format(text, {value}) : text;
}

}  // namespace

VarnWindow* VarnAbilityHintWindows::createWindow(const std::string& text, const std::string& title,
                                                 const char* icon) {
    VarnWindow* window = VarnWindow::create();
    if (!window) return nullptr;
    window->initWindowWithIcon(text.c_str(), title.c_str(), icon, kWindowSize);
    return window;
}

VarnWindow* VarnAbilityHintWindows::createAbilityWindow(const VarnAbilityText& ability, int value) {
    return createWindow(localized(ability, ability.text, value), localized(ability, ability.title, value),
                        ability.icon);
}

// Asked only for abilities the card has, so absent ones are not logged. The eighth window still
// fits; each ability after it gets its own log line.
bool VarnAbilityHintWindows::_hasRoom(const std::vector<VarnWindow*>& windows, const char* owner,
                                      const VarnAbilityText& ability, const char* cardName) {
    if (static_cast<int>(windows.size()) < kMaxWindows) return true;
    engine::log("%s: no room for \"%s\" of \"%s\", left out", owner, ability.title, cardName);
    return false;
}

// The divisions are whole: 758 / 4 is 189. With windows 170 high, one row sits at y = 336, two at
// 399 and 210, three at 493.5, 304.5 and 115.5, four at 588, 399, 210 and 21. Five rows would be
// 151 apart and overlap.
float VarnAbilityHintWindows::rowY(int row, int rows, float h) {
    constexpr int kUsable = static_cast<int>(kTop);
    float drop = 0;
    if (rows <= 2) {
        drop = static_cast<float>((row + 1) * (kUsable / (rows + 2)));
    } else if (rows == 3) {
        drop = static_cast<float>((row + 1) * (kUsable / 4)) - 94.5f;
    } else {
        drop = static_cast<float>(row * (kUsable / rows));
    }
    return kTop - h - drop;
}

void VarnAbilityHintWindows::placeInPairs(engine::Node* parent, const std::vector<VarnWindow*>& windows) {
    const int count = static_cast<int>(windows.size());
    // Rounds up: five windows make three rows, the last with a left window only.
    const int rows = (count + 1) / 2;
    for (int i = 0; i < count; ++i) {
        VarnWindow* window = windows[i];
        const engine::Size& size = window->getContentSize();
        // A window 310 wide in the right column starts at 1280 - 350 = 930.
        const float x = i % 2 == 0 ? kLeftX : engine::Director::kDesignWidth - (size.width + kRightMargin);
        window->setAnchorPoint(engine::Vec2::ZERO);
        window->setPosition(x, rowY(i / 2, rows, size.height));
        parent->addChild(window);
    }
}
