/*
 * Sets the positions of finished hint windows, either in the battle's column or, through the
 * shared helper, in pairs.
 */
#include <algorithm>

#include "Classes/GameScene/VarnCardHint.h"
#include "ui/VarnAbilityHintWindows.h"
#include "ui/VarnWindow.h"

namespace {

// The battle's column of rows beside the zoom: a second window of a row stands to the first's right.
constexpr int kGameRows = 4;
constexpr float kGameSingleX = 160;
constexpr int kGameRowWidth = 640;

}  // namespace

void VarnCardHint::_setPlaceHintWindowGameMode(const std::vector<VarnWindow*>& windows) {
    const int count = std::min(static_cast<int>(windows.size()), VarnAbilityHintWindows::kMaxWindows);
    // Reading the height from the first window below needs at least one to exist.
    if (count == 0) return;
    const int rows = std::min(count, kGameRows);
    const float h = windows.front()->getContentSize().height;
    for (int i = 0; i < count; ++i) {
        const int row = i % kGameRows;
        const int column = i / kGameRows;
        // A row holds two windows only if the index four further on exists. With five windows, row
        // 0 has indexes 0 and 4 at x 0 and 320, while rows 1 to 3 have one each at 160.
        const int inRow = row + kGameRows < count ? 2 : 1;
        const float x = inRow == 1 ? kGameSingleX : static_cast<float>(column * (kGameRowWidth / inRow));
        VarnWindow* window = windows[i];
        window->setAnchorPoint(engine::Vec2::ZERO);
        window->setPosition(x, VarnAbilityHintWindows::rowY(row, rows, h));
        addChild(window);
    }
}

void VarnCardHint::_setPlaceHintWindowOtherMode(const std::vector<VarnWindow*>& windows) {
    VarnAbilityHintWindows::placeInPairs(this, windows);
}
