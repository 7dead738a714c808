#pragma once

#include <vector>

#include "engine/core/Vector2.h"
#include "engine/ui/Image.h"

namespace engine {

// An image drawn over a deformable grid of Columns x Rows points: the
// texture is spread evenly over the grid, and moving a point bends the
// picture (a card that curls, a flag that waves). Points are offsets in UI
// units from the rectangle's bottom-left corner, row by row from the bottom.
// SetGrid lays a regular grid over the rectangle as it is now; grids of more
// than kMaxPoints points a side are clamped with a Warn. The fill, slice and
// tile settings of Image do not apply.
class WarpImage : public Image {
public:
    static constexpr int kMaxPoints = 64;

    int Columns() const { return m_columns; }
    int Rows() const { return m_rows; }
    // At least 2 x 2.
    void SetGrid(int columns, int rows);
    const std::vector<Vector2>& Points() const { return m_points; }
    Vector2 Point(int column, int row) const;
    // Ignored outside the grid.
    void SetPoint(int column, int row, Vector2 offset);

protected:
    void Enabled() override;

private:
    int m_columns = 2;
    int m_rows = 2;
    std::vector<Vector2> m_points;
};

}  // namespace engine
