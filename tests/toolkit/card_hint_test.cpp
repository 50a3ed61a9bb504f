// The ability hint: which windows a card gets, in which order, with which texts, and where they stand.
#include <string>
#include <vector>

#include "data/VarnLocalized.h"
#include "engine/render/LabelTTF.h"
#include "engine/ui/Text.h"
#include "tests/toolkit/TilesTest.h"
#include "tests/support/WindowQueries.h"
#include "ui/VarnBuilderCardHint.h"
#include "ui/VarnBuilderCardSprite.h"
#include "ui/VarnWindow.h"

namespace varn::test {
namespace {

using Corner = engine::Vec2;

class CardHintTest : public TilesTest {
protected:
    VarnBuilderCardHint* hintFor(const char* id) {
        VarnBuilderCardSprite* tile = VarnBuilderCardSprite::create(id, 1);
        scene()->addChild(tile);
        VarnBuilderCardHint* hint = VarnBuilderCardHint::create();
        scene()->addChild(hint);
        hint->setCardHint(tile);
        return hint;
    }

    // The lower-left corner of a window in the hint's space.
    static Corner cornerOf(const VarnWindow* window) {
        const engine::Rect box = window->getBoundingBox();
        return {box.origin.x, box.origin.y};
    }
};

TEST_F(CardHintTest, EmptyHintIsTheSizeOfTheColumnPair) {
    VarnBuilderCardHint* hint = VarnBuilderCardHint::create();
    ASSERT_NE(hint, nullptr);
    EXPECT_EQ(hint->getContentSize(), engine::Size(624, 1024));
    EXPECT_EQ(hint->getAnchorPoint(), engine::Vec2::ZERO);
    EXPECT_TRUE(hint->getChildren().empty());
}

TEST_F(CardHintTest, WindowsStandInRowsOfTwo) {
    struct Case {
        const char* name;
        const char* id;
        std::vector<Corner> corners;
    };
    const Case kCases[] = {
        {"no ability", "bae_annihilator", {}},
        {"three abilities", "dna_abomination", {{10, 399}, {930, 399}, {10, 210}}},
        {"five abilities",
         kFiveAbilities,
         {{10, 493.5f}, {930, 493.5f}, {10, 304.5f}, {930, 304.5f}, {10, 115.5f}}},
        {"nine abilities: the four rows hold eight",
         kNineAbilities,
         {{10, 588}, {930, 588}, {10, 399}, {930, 399}, {10, 210}, {930, 210}, {10, 21}, {930, 21}}},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        const size_t logged = logCount("arrayHint->count() = " + std::to_string(c.corners.size()));
        VarnBuilderCardHint* hint = hintFor(c.id);
        const auto windows = windowsOf(hint);
        ASSERT_EQ(windows.size(), c.corners.size());
        EXPECT_EQ(hint->getChildrenCount(), c.corners.size());
        EXPECT_EQ(logCount("arrayHint->count() = " + std::to_string(c.corners.size())), logged + 1);
        for (size_t i = 0; i < windows.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(windows[i]->getContentSize(), engine::Size(310, 170));
            EXPECT_FLOAT_EQ(cornerOf(windows[i]).x, c.corners[i].x);
            EXPECT_FLOAT_EQ(cornerOf(windows[i]).y, c.corners[i].y);
        }
    }
}

TEST_F(CardHintTest, AbilitiesPastEightAreLeftOutAndLogged) {
    const auto windows = windowsOf(hintFor(kNineAbilities));
    ASSERT_EQ(windows.size(), 8u);
    // The table's order: counterattack, the ninth, has no room.
    EXPECT_EQ(titleOf(windows.back()), VarnLocalized::getString("CHWN_bloodthirst"));
    EXPECT_TRUE(logContains("no room for \"CHWN_counterattack\" of \"test_nine_abilities\", left out"));
}

TEST_F(CardHintTest, ValueAbilitiesFormatTheirTexts) {
    const auto windows = windowsOf(hintFor(kFiveAbilities));
    ASSERT_EQ(windows.size(), 5u);
    // Regeneration 2 comes first, its texts formatted; stealth follows with its texts as they stand.
    EXPECT_EQ(titleOf(windows[0]), "Regeneration 2");
    EXPECT_EQ(textOf(windows[0]), "Restores 2 health at the end of every round.");
    EXPECT_EQ(titleOf(windows[1]), VarnLocalized::getString("CHWN_stealth"));
    EXPECT_EQ(textOf(windows[1]), VarnLocalized::getString("CHWT_stealth"));
    auto* icon = dynamic_cast<engine::ui::ImageView*>(windows[0]->getChildByTag(VarnWindow::kTagPicture));
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->getImage().name, "icon/abil_regeneration.png");
}

}  // namespace
}  // namespace varn::test
