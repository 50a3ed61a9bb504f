#include "menus/VarnAchiveManager.h"

#include <cstdlib>
#include <limits>
#include <memory>

#include "engine/platform/Log.h"
#include "store/VarnWorkingDB.h"

namespace {

// |value| as a rating loss; the most negative stored value cannot be negated, so it loses the most
// a rating can lose.
int ratingLoss(int value) {
    if (value == std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
    return -std::abs(value);
}

}  // namespace

VarnAchiveManager::VarnAchiveManager() { engine::log("VarnAchiveManager()"); }

VarnAchiveManager::~VarnAchiveManager() { engine::log("~VarnAchiveManager()"); }

void VarnAchiveManager::checkGameLostType() {
    int tag = std::make_unique<VarnWorkingDB>()->getGameTypeInGameLost();
    if (tag == kGameTypeOnline) {
        int value = std::make_unique<VarnWorkingDB>()->getGameValueInGameLost();
        std::make_unique<VarnWorkingDB>()->updatePlayerSetting(0, ratingLoss(value));
    } else if (tag == kGameTypeDraft) {
        std::make_unique<VarnWorkingDB>()->updateDraftSetting(0, -1);
    } else {
        return;
    }
    std::make_unique<VarnWorkingDB>()->saveGameTypeInGameLost(kNoGameLost, 0);
}
