// The presentation fixture: the engine harness with a running scene holding a battle layer, the
// sheets, the target-lighting and status armatures the card node draws from, the sample card
// catalogue plus a few test cards for cases the sample set does not hold, and a battle state to
// link cards to.
#pragma once

#include <memory>
#include <string>

#include "Classes/GameScene/VarnStatistics.h"
#include "engine/nodes/Scene.h"
#include "tests/support/EngineTest.h"
#include "tests/support/TempDir.h"

class VarnCard;

namespace varn::test {

class PresentationTest : public EngineTest {
protected:
    // Initiative 10 with anti-air, a force shield of 2 and stealth: four frames in the icon's cycle.
    static constexpr const char* kShieldCard = "test_shield_cycle";
    // Initiative 0 with anti-air and a force shield: every period derived from it is unbounded.
    static constexpr const char* kNoInitiativeCard = "test_no_initiative";
    // A card file that is no JSON: its record carries an error key.
    static constexpr const char* kBadCard = "test_bad_file";
    // A mechanical detector with a fixed attack of 3, 6 health and an explosive value of 2.
    static constexpr const char* kFixedAttackCard = "test_fixed_attack";

    void SetUp() override;
    void TearDown() override;

    engine::Scene* scene() const { return scene_; }
    engine::Node* layer() const { return layer_; }
    VarnStatistics* statistics() const { return statistics_.get(); }

    // A card of the side (ally or enemy), on the layer and linked to the battle state; null when
    // it cannot be made.
    VarnCard* addCard(const char* name, bool ally, int tag);

private:
    TempDir cards_;
    engine::Scene* scene_ = nullptr;
    engine::Node* layer_ = nullptr;
    std::unique_ptr<VarnStatistics> statistics_;
};

}  // namespace varn::test
