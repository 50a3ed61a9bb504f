// The ripple of hexagons that flashes outward where a card lands on the battle table or on the deck
// area of the deck builder and the draft: an invisible grid of hexagonal cells over the 1280 x 768
// design screen. A touch starts a wave in the cell under the point; it spreads one ring of
// neighbours per step, losing one unit of strength per ring, and every reached cell flashes a
// hexagon whose brightness and hold follow the strength left there. The grid keeps only the last
// wave; the hexagons of a wave are independent sprites that remove themselves when they have faded.
#pragma once

#include <vector>

#include "engine/base/Types.h"
#include "engine/nodes/Node.h"

class VarnForceField : public engine::Node {
public:
    // Autoreleased with an all-zero grid; null when the node cannot be initialised.
    static VarnForceField* create();
    ~VarnForceField() override;

    // A wave at a point of the force field's space; a point beyond the grid counts in the nearest
    // cell on its edge.
    void showTouchEffectPos(const engine::Vec2& point, int strength);
    void _showTouchEffect(int column, int row, int strength);
    void _setWaveEffect(int column, int row, int strength);
    void _showAllhexagon();
    // A debugging view: every reached cell's value written on an invisible hexagon, left in place.
    void showAllhexagonTest();

    int getRows() const { return m_rows; }
    int getColumns() const { return m_columns; }
    int getStrength() const { return m_strength; }
    // The strength left in a cell by the last wave; 0 for an untouched cell or one beyond the grid.
    int getCellValue(int column, int row) const;
    // Where a cell's hexagon is centred, in the force field's space.
    engine::Vec2 getCellPosition(int column, int row) const;

protected:
    VarnForceField();
    bool init() override;

private:
    void _clearGrid();
    double _columnSpacing() const;
    template <typename Make>
    void _forEachReachedCell(Make make);

    std::vector<std::vector<int>> m_grid;  // rows of cells
    int m_rows = 0;
    int m_columns = 0;
    int m_strength = 0;
    float m_hexWidth = 0;
    float m_hexHeight = 0;
};
