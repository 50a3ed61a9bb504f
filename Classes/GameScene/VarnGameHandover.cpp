// The places where the set-up hands over to the versus screen, the tactics phase,
// and the online link. Each is one named step; the code of those phases
// fills it, and until then it does the least that keeps the battle going.
#include "Classes/GameScene/VarnGame.h"
#include "Classes/GameScene/VarnGameIntellect.h"
#include "Classes/GameScene/VarnGameIntellectFire.h"
#include "Classes/GameScene/VarnStatistics.h"
#include "data/VarnCampaignSetting.h"
#include "data/VarnCardData.h"
#include "engine/base/Array.h"
#include "engine/platform/Log.h"
#include "menus/VarnAchiveManager.h"

void VarnGame::_callbackStartAnimation() { _showVersusScreen(); }

// The versus screen introduces both players; it ends in _callbackShowVersusScreen.
void VarnGame::_showVersusScreen() { _callbackShowVersusScreen(); }

void VarnGame::_passArrayCardsOtherClasses() {
    // The ability engines and the computer opponent are created around the array here too.
    statistics_->setArrayCards(arrayCards_);
    achiveManager_->setArrayCards(arrayCards_);
    if (campaignSetting_) campaignSetting_->setArrayCards(arrayCards_);
    intellect_ = std::make_unique<VarnGameIntellect>(arrayCards_, statistics_.get());
    intellectFire_ = std::make_unique<VarnGameIntellectFire>(arrayCards_, statistics_.get(), _gameType());
    if (campaignSetting_) intellectFire_->setCampaignSetting(campaignSetting_.get());
}

void VarnGame::_sortCardinArray() {
    if (!arrayCards_ || arrayCards_->count() < 2) return;
    const size_t count = arrayCards_->count();
    for (size_t pass = 0; pass + 1 < count; ++pass) {
        for (size_t j = 0; j + 1 < count; ++j) {
            const VarnCardData* first =
                _getCardRecord(static_cast<engine::Node*>(arrayCards_->objectAtIndex(j)));
            const VarnCardData* second =
                _getCardRecord(static_cast<engine::Node*>(arrayCards_->objectAtIndex(j + 1)));
            if (!first || !second) continue;
            if (first->getInitiative() < second->getInitiative() ||
                (first->getInitiative() == second->getInitiative() &&
                 first->getActivatePriority() < second->getActivatePriority()))
                arrayCards_->exchangeObjectAtIndex(j, j + 1);
        }
    }
}

// The online link takes side 1's deck and brings side 2's, then deals.
void VarnGame::_startOnlineLink() {}
