// The tiles' fixture: the engine harness with a running scene, the sheets the tiles draw from, the
// sample card catalogue plus a few test cards for cases the sample set does not hold (a unit with a
// size but no nature, cards with five and nine abilities), and the packaged data base as the
// player's, so deck tiles read the sample decks.
#pragma once

#include <string>

#include "engine/nodes/Scene.h"
#include "tests/support/EngineTest.h"
#include "tests/support/TempDir.h"

namespace engine::ui {
class TextBMFont;
}
class VarnBuilderCardSprite;

namespace varn::test {

class TilesTest : public EngineTest {
protected:
    // A unit with TypeLight and no organic, mechanical or cybernetic flag.
    static constexpr const char* kLightOnlyUnit = "test_light_only";
    // Regeneration 2, stealth, detector, flying and anti-air.
    static constexpr const char* kFiveAbilities = "test_five_abilities";
    // The five above and invincible, resistance, bloodthirst and counterattack.
    static constexpr const char* kNineAbilities = "test_nine_abilities";

    void SetUp() override;
    void TearDown() override;

    engine::Scene* scene() const { return scene_; }

    // The tile's "error" mark, or null.
    static engine::ui::TextBMFont* errorMark(const VarnBuilderCardSprite* tile);
    // The text of the number label (tag 5) inside a tile part.
    static std::string numberOn(const VarnBuilderCardSprite* tile, int partTag);

private:
    TempDir cards_;
    engine::Scene* scene_ = nullptr;
};

}  // namespace varn::test
