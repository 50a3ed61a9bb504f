/*
 * Spreads a wave of falling numbers over a hexagonal grid and turns each cell it reached into a
 * fading sprite. A touch runs from showTouchEffectPos, which maps the point to a cell, to
 * _showTouchEffect, which stores the strength, has _setWaveEffect fill m_grid and then has
 * _showAllhexagon read it. That order matters, because brightness is a cell's value divided by
 * m_strength. The grid holds numbers only, so a new wave overwrites it while sprites of an earlier
 * one are still fading.
 */
#include "Classes/GameEffects/VarnForceField.h"

#include <algorithm>
#include <cmath>
#include <new>
#include <string>
#include <utility>

#include "Classes/GameEffects/VarnArt.h"
#include "engine/actions/Actions.h"
#include "engine/director/Director.h"
#include "engine/platform/Log.h"
#include "engine/render/Create.h"
#include "engine/render/LabelAtlas.h"

namespace {

constexpr const char* kHexagon = "images/hexagon.png";
// Hexagons interlock: columns stand closer than the picture is wide.
constexpr double kColumnFactor = 32.0 / 39.0;
// Added to the truncated cell count so that the grid reaches past the far edges of the screen:
// with a height of 768 and a picture 32 high, 24 rows become 26.
constexpr int kExtraCells = 2;
constexpr float kStartDelayPerUnit = 0.5f / 100;
constexpr float kFadeInSeconds = 1.0f / 6;
constexpr float kHoldPerUnit = 0.5f / 25;
constexpr float kFadeOutSeconds = 2;
constexpr const char* kNumberFont = "fonts/play_100_atlas_bold.png";
constexpr int kNumberGlyphWidth = 50;
constexpr int kNumberGlyphHeight = 60;
constexpr int kNumberFirstChar = '.';
constexpr float kNumberScale = 0.25f;

using Cell = std::pair<int, int>;  // column, row

// Neighbours in the order the wave visits them; odd columns stand half a cell higher than even ones.
constexpr Cell kEvenNeighbours[] = {{0, -1}, {1, 0}, {0, 1}, {-1, 0}, {-1, -1}, {1, -1}};
// Which rows touch depends on the column's parity: cell (2, 5) borders rows 4 and 5 of columns 1
// and 3, while cell (3, 5) borders rows 5 and 6 of columns 2 and 4.
constexpr Cell kOddNeighbours[] = {{0, -1}, {1, 0}, {0, 1}, {-1, 0}, {-1, 1}, {1, 1}};

// The cell index a coordinate falls in, truncated toward zero and kept inside 0 .. count - 1; NaN
// counts as 0. Clamping before the conversion keeps a far point from overflowing the integer.
int cellIndex(double coordinate, int count) {
    // Written as a negated comparison so that NaN, for which every ordering test is false, lands
    // here along with negative values and those below 1.
    if (!(coordinate >= 1)) return 0;
    if (coordinate >= count - 1) return count - 1;
    return static_cast<int>(coordinate);
}

}  // namespace

VarnForceField::VarnForceField() { engine::log("VarnForceField()"); }

VarnForceField::~VarnForceField() {
    removeAllChildren();
    stopAllActions();
    engine::log("~VarnForceField()");
}

VarnForceField* VarnForceField::create() {
    return engine::finishCreate(new (std::nothrow) VarnForceField(),
                                [](VarnForceField* f) { return f->init(); });
}

bool VarnForceField::init() {
    if (!Node::init()) return false;
    const engine::Size hexagon = VarnArt::pictureSize(kHexagon);
    m_hexWidth = hexagon.width;
    m_hexHeight = hexagon.height;
    // m_rows and m_columns stay 0 in this case, and the other methods take that as the sign of a
    // field without a grid. Going on would divide by a zero size below.
    if (m_hexWidth <= 0 || m_hexHeight <= 0) {
        // Without the picture there is nothing to flash; the field stays an empty node.
        engine::log("VarnForceField: no hexagon picture, no grid");
        return true;
    }
    m_rows = static_cast<int>(double{engine::Director::kDesignHeight} / m_hexHeight) + kExtraCells;
    m_columns = static_cast<int>(engine::Director::kDesignWidth / _columnSpacing()) + kExtraCells;
    _clearGrid();
    return true;
}

double VarnForceField::_columnSpacing() const { return m_hexWidth * kColumnFactor; }

void VarnForceField::_clearGrid() { m_grid.assign(m_rows, std::vector<int>(m_columns, 0)); }

int VarnForceField::getCellValue(int column, int row) const {
    if (column < 0 || column >= m_columns || row < 0 || row >= m_rows) return 0;
    return m_grid[row][column];
}

engine::Vec2 VarnForceField::getCellPosition(int column, int row) const {
    const double x = column * _columnSpacing();
    const float raise = column % 2 != 0 ? m_hexWidth / 2 : 0;
    return {static_cast<float>(x), static_cast<float>(row) * m_hexHeight + raise};
}

void VarnForceField::showTouchEffectPos(const engine::Vec2& point, int strength) {
    // With no columns cellIndex would return -1, and the divisions below would use a zero picture
    // size.
    if (m_rows == 0 || m_columns == 0) return;
    const int column = cellIndex(point.x / _columnSpacing(), m_columns);
    const int row = cellIndex(static_cast<double>(point.y) / m_hexHeight, m_rows);
    _showTouchEffect(column, row, strength);
}

void VarnForceField::_showTouchEffect(int column, int row, int strength) {
    // Returns before anything is stored, so the grid and m_strength still describe the previous
    // wave.
    if (strength < 1) {
        engine::log("VarnForceField: strength %d below 1, no wave", strength);
        return;
    }
    m_strength = strength;
    _setWaveEffect(column, row, strength);
    _showAllhexagon();
}

// A breadth-first fill: the start cell gets the full strength and each pass gives the next ring
// one less. Strength 3 writes 3, then 2, then 1, which away from the edges covers 1 + 6 + 12 = 19
// cells. It does not set m_strength, so a caller that wants to show the wave must do so, as
// _showTouchEffect does.
void VarnForceField::_setWaveEffect(int column, int row, int strength) {
    _clearGrid();
    // Without cells the upper bound below would be -1, under the lower bound, which std::clamp
    // does not allow.
    if (m_rows == 0 || m_columns == 0) return;
    column = std::clamp(column, 0, m_columns - 1);
    row = std::clamp(row, 0, m_rows - 1);
    m_grid[row][column] = strength;
    std::vector<Cell> frontier{{column, row}};
    // The pass that brings value to 0 writes only zeros, so it leaves its cells untouched, and the
    // loop then ends. An empty frontier ends it sooner, once a strong wave has filled the grid.
    for (int value = strength; !frontier.empty() && value != 0;) {
        --value;
        std::vector<Cell> next;
        for (const auto& [c, r] : frontier) {
            for (const auto& [dc, dr] : c % 2 == 0 ? kEvenNeighbours : kOddNeighbours) {
                const int nc = c + dc, nr = r + dr;
                // A non-zero cell already belongs to this wave, since the grid was cleared first.
                // Skipping it keeps the higher value of the nearer ring and stops the wave from
                // running back.
                if (nc < 0 || nc >= m_columns || nr < 0 || nr >= m_rows || m_grid[nr][nc] != 0) continue;
                m_grid[nr][nc] = value;
                next.emplace_back(nc, nr);
            }
        }
        frontier = std::move(next);
    }
}

// Defined in this source file and not in the header, so other source files cannot instantiate it.
// Each sprite starts at opacity 0 and is already a child when make receives it.
template <typename Make>
void VarnForceField::_forEachReachedCell(Make make) {
    for (int r = 0; r < m_rows; ++r) {
        for (int c = 0; c < m_columns; ++c) {
            const int value = m_grid[r][c];
            if (value == 0) continue;
            engine::Sprite* hexagon = VarnArt::createSprite(kHexagon);
            hexagon->setPosition(getCellPosition(c, r));
            hexagon->setOpacity(0);
            addChild(hexagon);
            make(hexagon, value);
        }
    }
}

void VarnForceField::_showAllhexagon() {
    // m_strength is 0 until the first touch, and it is the divisor below.
    if (m_strength == 0) return;
    const int strength = m_strength;
    _forEachReachedCell([strength](engine::Sprite* hexagon, int value) {
        const double brightness = static_cast<double>(value) / strength * 255;
        const auto opacity = static_cast<uint8_t>(std::clamp(static_cast<int>(brightness), 0, 255));
        // Outer rings start later, and stronger cells shine brighter and longer. For strength 10
        // and value 5 the sprite waits 0.025 s, fades in to opacity 127, holds for 0.1 s and fades
        // out over 2 s. RemoveSelf must come last; without it the sprites of every wave would pile
        // up as children.
        hexagon->runAction(engine::Sequence::create(
            engine::DelayTime::create(static_cast<float>(strength - value) * kStartDelayPerUnit),
            engine::FadeTo::create(kFadeInSeconds, opacity),
            engine::DelayTime::create(static_cast<float>(value) * kHoldPerUnit),
            engine::FadeTo::create(kFadeOutSeconds, 0), engine::RemoveSelf::create(true), nullptr));
    });
}

// Needs a filled grid, so it shows nothing before the first wave. No action removes these sprites,
// so each call adds another set on top of the last.
void VarnForceField::showAllhexagonTest() {
    _forEachReachedCell([](engine::Sprite* hexagon, int value) {
        auto* label = engine::LabelAtlas::create(std::to_string(value), kNumberFont, kNumberGlyphWidth,
                                                 kNumberGlyphHeight, kNumberFirstChar);
        if (!label) return;
        const engine::Size& size = hexagon->getContentSize();
        label->setAnchorPoint(engine::Vec2::ANCHOR_MIDDLE);
        label->setPosition(size.width / 2, size.height / 2);
        label->setScale(kNumberScale);
        label->setColor(engine::Color3B::RED);
        hexagon->addChild(label, 1);
    });
}
