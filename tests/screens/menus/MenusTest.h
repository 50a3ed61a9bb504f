// The fixture of the results and reward tests: a fresh engine on the built package (real texts), a
// copy of the packaged "Varn0.db3" as the player's data base in the temporary writable directory, a
// running scene whose user data is a settings record, the wall clock fixed, and plain engine nodes
// standing for battle cards, each with its own card record that the results read through their seam.
#pragma once

#include <ctime>
#include <map>
#include <memory>
#include <string>

#include "data/VarnCardData.h"
#include "data/VarnGameSetting.h"
#include "engine/base/Types.h"
#include "tests/support/EngineTest.h"

namespace engine {
class Array;
class Node;
class Ref;
class Scene;
}  // namespace engine

namespace varn::test {

class MenusTest : public EngineTest {
protected:
    static constexpr std::time_t kBattleStart = 1700000000;

    void SetUp() override;
    void TearDown() override;

    // A card node in the battle's array with its own record.
    struct CardKind {
        bool ally = true;
        int heal = 0;
        int splash = 0;
    };
    engine::Node* addCard(const CardKind& kind);
    // A node in the array that the battle layer would not know as a card.
    engine::Node* addStranger();
    void removeCard(engine::Node* card);
    // An empty battle array again, and the record reader registered.
    void clearCards();

    VarnGameSetting& setting() { return *setting_; }
    engine::Scene* scene() const { return scene_; }
    engine::Array* cards() const { return cards_; }

    // Straight reads of the player's data base, as a test checks it.
    std::string value(const std::string& sql) const;
    int number(const std::string& sql) const;
    void exec(const std::string& sql) const;
    int credits() const;
    int raiting() const;
    int draftWins() const;
    int draftLives() const;

    // How many times the button-press sound has played since the test began.
    size_t pressSounds() const;

private:
    std::unique_ptr<VarnGameSetting> setting_;
    engine::Scene* scene_ = nullptr;
    engine::Array* cards_ = nullptr;
    std::map<engine::Ref*, std::unique_ptr<VarnCardData>> records_;
};

}  // namespace varn::test
