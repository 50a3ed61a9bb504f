// The fixture of the rule tables: a dealt duel in its first tactics phase, with the armatures the
// card lights and the pass need, and a scripted situation to put exact cards on its table.
#pragma once

#include <memory>

#include "Classes/GameScene/VarnCard.h"
#include "Classes/GameScene/VarnGame.h"
#include "data/VarnCardData.h"
#include "data/VarnGameSetting.h"
#include "engine/armature/ArmatureDataManager.h"
#include "tests/battle/BattleTest.h"
#include "tests/support/BattleSituation.h"

namespace varn::test {

class SituationTest : public BattleTest {
public:
    static constexpr int kDeckCards = 8;

protected:
    void SetUp() override {
        BattleTest::SetUp();
        for (const char* file : {"animations/Lighting.ExportJson", "animations/SkipTurn.ExportJson"})
            ASSERT_TRUE(engine::ArmatureDataManager::getInstance()->addArmatureFileInfo(file)) << file;
    }

    // A new dealt duel and an empty situation on it. Each side's deck holds that many cards, five of
    // which the first deal takes: a deck of five leaves its pack empty, and its side tires at the end
    // of each round.
    BattleSituation& openSituation(int playerDeck = kDeckCards, int opponentDeck = kDeckCards) {
        const int sizes[] = {playerDeck, opponentDeck};
        for (int deck : {1, 2})
            saveDeck(deck,
                     {{"uef_rifleman", sizes[deck - 1] / 2},
                      {"uef_grenadier", sizes[deck - 1] - sizes[deck - 1] / 2}},
                     "100000");
        VarnGame* game = openBattle(VarnGameSetting::kGameTypeDuel);
        stepPastDeal();
        situation_ = std::make_unique<BattleSituation>(
            game,
            [this](const std::function<bool()>& done, double seconds) { return runUntil(done, seconds); });
        return *situation_;
    }

    VarnCardData& record(const char* label) const { return *situation_->card(label)->getCardData(); }
    int health(const char* label) const {
        VarnCard* card = situation_->card(label);
        return card ? card->getCardData()->getHealth() : -1;
    }

    std::unique_ptr<BattleSituation> situation_;
};

}  // namespace varn::test
