// The force field: the wave's rings in the grid and the hexagons that flash and fade in simulated
// time, from the middle of the screen, from a corner, and from points beyond the grid.
#include <map>
#include <vector>

#include "Classes/GameEffects/VarnForceField.h"
#include "engine/render/Sprite.h"
#include "tests/toolkit/TilesTest.h"

namespace varn::test {
namespace {

// The hexagon picture is 40 x 46: columns 40 x 32/39 apart, rows 46 apart.
constexpr double kColumnSpacing = 40.0 * 32 / 39;
constexpr float kRowSpacing = 46;

class ForceFieldTest : public TilesTest {
protected:
    void SetUp() override {
        TilesTest::SetUp();
        field_ = VarnForceField::create();
        ASSERT_NE(field_, nullptr);
        scene()->addChild(field_, 0, 11073);
    }

    // A point well inside the cell.
    static engine::Vec2 inside(int column, int row) {
        return {static_cast<float>((column + 0.5) * kColumnSpacing),
                (static_cast<float>(row) + 0.5f) * kRowSpacing};
    }

    // How many cells of the grid hold each value.
    std::map<int, int> ringSizes() const {
        std::map<int, int> sizes;
        for (int r = 0; r < field_->getRows(); ++r) {
            for (int c = 0; c < field_->getColumns(); ++c) {
                if (int v = field_->getCellValue(c, r)) ++sizes[v];
            }
        }
        return sizes;
    }

    // The cell value under each hexagon, found by the hexagon's place.
    std::vector<std::pair<int, engine::Node*>> hexagons() const {
        std::vector<std::pair<int, engine::Node*>> out;
        for (engine::Node* child : field_->getChildren()) {
            int value = 0;
            for (int r = 0; r < field_->getRows() && !value; ++r) {
                for (int c = 0; c < field_->getColumns() && !value; ++c) {
                    if (field_->getCellPosition(c, r) == child->getPosition())
                        value = field_->getCellValue(c, r);
                }
            }
            out.emplace_back(value, child);
        }
        return out;
    }

    VarnForceField* field_ = nullptr;
};

TEST_F(ForceFieldTest, GridCoversTheScreenWithAMargin) {
    EXPECT_EQ(field_->getRows(), 768 / 46 + 2);
    EXPECT_EQ(field_->getColumns(), static_cast<int>(1280 / kColumnSpacing) + 2);
    EXPECT_EQ(ringSizes().size(), 0u);
    // Odd columns stand half a hexagon's width higher.
    EXPECT_EQ(field_->getCellPosition(1, 2), engine::Vec2(static_cast<float>(kColumnSpacing), 2 * 46 + 20));
    EXPECT_EQ(field_->getCellPosition(2, 2), engine::Vec2(static_cast<float>(2 * kColumnSpacing), 2 * 46));
}

TEST_F(ForceFieldTest, WaveFromTheMiddleFlashesRingByRing) {
    field_->showTouchEffectPos(inside(20, 9), 5);
    EXPECT_EQ(field_->getStrength(), 5);
    EXPECT_EQ(field_->getCellValue(20, 9), 5);
    EXPECT_EQ(ringSizes(), (std::map<int, int>{{5, 1}, {4, 6}, {3, 12}, {2, 18}, {1, 24}}));
    ASSERT_EQ(field_->getChildrenCount(), 61u);

    // One frame in: the centre brightens while the outer ring still waits out its start delay.
    stepFrames(1);
    for (const auto& [value, hexagon] : hexagons()) {
        if (value == 5) {
            EXPECT_GT(hexagon->getOpacity(), 0);
        } else if (value == 1) {
            EXPECT_EQ(hexagon->getOpacity(), 0);
        }
    }
    // 0.2 s in: every ring at its full brightness and still holding it.
    step(0.2 - 1.0 / 60);
    const std::map<int, int> kOpacity = {{5, 255}, {4, 204}, {3, 153}, {2, 102}, {1, 51}};
    for (const auto& [value, hexagon] : hexagons()) {
        SCOPED_TRACE(value);
        ASSERT_NE(value, 0);
        EXPECT_EQ(hexagon->getOpacity(), kOpacity.at(value));
    }
    // Faded over 2 s after the longest hold (0.1 s), every hexagon has removed itself.
    step(2.1);
    EXPECT_EQ(field_->getChildrenCount(), 0u);
}

TEST_F(ForceFieldTest, WaveFromACornerStaysInsideTheGrid) {
    field_->showTouchEffectPos({5, 5}, 3);
    EXPECT_EQ(ringSizes(), (std::map<int, int>{{3, 1}, {2, 2}, {1, 4}}));
    EXPECT_EQ(field_->getCellValue(0, 0), 3);
    for (auto [c, r] : {std::pair{1, 0}, std::pair{0, 1}}) EXPECT_EQ(field_->getCellValue(c, r), 2);
    for (auto [c, r] : {std::pair{2, 0}, std::pair{1, 1}, std::pair{2, 1}, std::pair{0, 2}}) {
        EXPECT_EQ(field_->getCellValue(c, r), 1);
    }
    // 11 frames in: all faded in, the outer ring's 0.02 s hold not yet over.
    stepFrames(11);
    const std::map<int, int> kOpacity = {{3, 255}, {2, 170}, {1, 85}};
    for (const auto& [value, hexagon] : hexagons()) {
        SCOPED_TRACE(value);
        EXPECT_EQ(hexagon->getOpacity(), kOpacity.at(value));
    }
}

TEST_F(ForceFieldTest, TouchBeyondTheGridStartsInTheNearestEdgeCell) {
    const int lastColumn = field_->getColumns() - 1, lastRow = field_->getRows() - 1;
    struct Case {
        const char* name;
        engine::Vec2 point;
        int column, row;
    };
    const Case kCases[] = {
        {"left of the origin by less than a column", {-20, 100}, 0, 2},
        {"far left and below", {-5000, -5000}, 0, 0},
        {"far right and above", {1e30f, 1e30f}, lastColumn, lastRow},
        {"right of the screen", {2000, 300}, lastColumn, 6},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        field_->showTouchEffectPos(c.point, 2);
        EXPECT_EQ(field_->getCellValue(c.column, c.row), 2);
        EXPECT_EQ(ringSizes()[2], 1);
    }
    // Called with a cell beyond the grid, the wave starts at the edge too.
    field_->_showTouchEffect(-3, lastRow + 10, 1);
    EXPECT_EQ(field_->getCellValue(0, lastRow), 1);
    EXPECT_EQ(ringSizes(), (std::map<int, int>{{1, 1}}));
}

TEST_F(ForceFieldTest, SecondTouchReplacesTheGridButNotTheFadingHexagons) {
    field_->showTouchEffectPos(inside(10, 5), 2);
    step(0.1);
    field_->showTouchEffectPos(inside(30, 12), 1);
    EXPECT_EQ(ringSizes(), (std::map<int, int>{{1, 1}}));
    EXPECT_EQ(field_->getCellValue(30, 12), 1);
    EXPECT_EQ(field_->getChildrenCount(), 7u + 1u);
    // A strength-1 flash: full brightness, held 0.02 s, then its 2 s fade.
    step(0.18);
    EXPECT_EQ(field_->getChildren().back()->getOpacity(), 255);
    step(2.1);
    EXPECT_EQ(field_->getChildrenCount(), 0u);
}

TEST_F(ForceFieldTest, StrengthBelowOneMakesNoWave) {
    field_->showTouchEffectPos(inside(10, 5), 0);
    EXPECT_EQ(field_->getChildrenCount(), 0u);
    EXPECT_TRUE(logContains("strength 0 below 1, no wave"));
}

}  // namespace
}  // namespace varn::test
