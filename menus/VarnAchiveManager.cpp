/*
 * Keeps a battle's tallies while it runs and, at a later launch, charges for a game left
 * unfinished. Pack counts and shots are reported from outside; round 1 starts the clock, completes
 * the start count and stores the mark with the rating at stake. The penalty step reads only that
 * stored mark, so a fresh object can run it without anything from the battle.
 */
#include "menus/VarnAchiveManager.h"

#include <cstdlib>
#include <limits>
#include <memory>
#include <utility>

#include "data/VarnCardData.h"
#include "data/VarnGameSetting.h"
#include "engine/base/Array.h"
#include "engine/director/Director.h"
#include "engine/nodes/Scene.h"
#include "engine/platform/Log.h"
#include "engine/platform/WallClock.h"
#include "store/VarnWorkingDB.h"

namespace {

// One reader serves all managers; being a function static, it exists from its first use, however
// early it is registered.
VarnAchiveManager::CardRecordReader& cardRecordReader() {
    static VarnAchiveManager::CardRecordReader reader;
    return reader;
}

const VarnCardData* recordOf(engine::Ref* card) {
    const auto& reader = cardRecordReader();
    return card && reader ? reader(card) : nullptr;
}

// |value| as a rating loss; the most negative stored value cannot be negated, so it loses the most
// a rating can lose.
int ratingLoss(int value) {
    if (value == std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
    return -std::abs(value);
}

}  // namespace

void VarnAchiveManager::setCardRecordReader(CardRecordReader reader) {
    cardRecordReader() = std::move(reader);
}

VarnAchiveManager::VarnAchiveManager() { engine::log("VarnAchiveManager()"); }

VarnAchiveManager::~VarnAchiveManager() { engine::log("~VarnAchiveManager()"); }

VarnGameSetting* VarnAchiveManager::_gameSetting() {
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    VarnGameSetting* setting = VarnGameSetting::ofScene(scene);
    if (!setting) engine::log("VarnAchiveManager: no settings record");
    return setting;
}

// A pack of 20 reported before round 1 sets both counts to 20; 12 reported later changes only
// endCards_. The value replaces the old one, so it must come before _calculateEndCards adds the
// cards in the array.
void VarnAchiveManager::setCardsPackCount(int count) {
    endCards_ = count;
    if (roundTag_ == 0) startCards_ = count;
}

// Announce round 1 once: a second time would add the array's cards to startCards_ again and
// restart the clock.
void VarnAchiveManager::setRoundTag(int round) {
    roundTag_ = round;
    if (round == 1) _recordStartGameTime();
}

void VarnAchiveManager::setActiveCardFire(engine::Ref* actor, engine::Ref*, engine::Ref*, engine::Ref*) {
    const VarnCardData* record = recordOf(actor);
    // Heal is tested first, so a card with both heal and splash counts as a heal; an actor without
    // a record counts as ordinary.
    if (record && record->getTypeHeal() > 0) {
        ++healShots_;
    } else if (record && record->getTypeSplashDamage() > 0) {
        ++splashShots_;
    } else {
        ++ordinaryShots_;
    }
}

int VarnAchiveManager::_calculateCards() const {
    if (!arrayCards_) return 0;
    int count = 0;
    for (engine::Ref* card : *arrayCards_) {
        const VarnCardData* record = recordOf(card);
        if (record && record->isTypeAlly()) ++count;
    }
    return count;
}

void VarnAchiveManager::_calculateStartCards() { startCards_ += _calculateCards(); }

void VarnAchiveManager::_calculateEndCards() { endCards_ += _calculateCards(); }

void VarnAchiveManager::_recordStartGameTime() {
    startTime_ = engine::WallClock::now();
    _calculateStartCards();
    _saveGameType();
}

// What the player would lose by leaving an online game against a player is stored now, so that the
// next launch can take it even when this battle never reaches its end.
void VarnAchiveManager::_saveGameType() {
    const VarnGameSetting* setting = _gameSetting();
    if (!setting) return;
    const int gameType = setting->getGameType();
    // Against an equal opponent the expected result is 0.5, so (0 - 0.5) * 50 stores -25. Other
    // game types store 0.
    const int value = gameType == kGameTypeOnline
                          ? static_cast<int>((0.0f - _calculateExpectedResult()) * kRaitingFactor)
                          : 0;
    std::make_unique<VarnWorkingDB>()->saveGameTypeInGameLost(gameType, value);
}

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
    // Cleared once the loss is booked; left in place, the mark would charge the same game again at
    // the next launch.
    std::make_unique<VarnWorkingDB>()->saveGameTypeInGameLost(kNoGameLost, 0);
}
