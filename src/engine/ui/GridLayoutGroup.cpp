/*
 * Reports the size a grid wants and places its children in equal cells. The horizontal set pass
 * only anchors and sizes the children; the vertical one positions them on both axes. Under the
 * flexible constraint the vertical calculation reads the rect's current width, so the width has to
 * be settled before it runs. The constraint decides the cells per row and column, and the start
 * axis and corner decide which cell each child gets.
 */
#include "engine/ui/GridLayoutGroup.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "engine/core/RectTransform.h"

namespace engine {

namespace {

int CeilDiv(int count, int per) {
    // Rounds up in integers: 7 children at 3 per row give (7 + 2) / 3 = 3 rows.
    return per <= 0 ? count : (count + per - 1) / per;
}

// How many cells of `cell` with `spacing` fit in `space` (at least 1).
int CellsThatFit(float space, float cell, float spacing) {
    if (cell + spacing <= 0)
        return INT_MAX;
    // One spacing is added to the space because n cells have n - 1 gaps: 320 wide with cells of
    // 100 and spacing 10 gives 330 / 110 = 3. The small addend keeps an exact fit from losing a
    // cell to float error.
    return std::max(1, static_cast<int>(std::floor((space + spacing + 0.001f) / (cell + spacing))));
}

}  // namespace

void GridLayoutGroup::SetCellSize(Vector2 size) {
    m_cellSize = size;
    SetDirty();
}

void GridLayoutGroup::SetSpacing(Vector2 spacing) {
    m_spacing = spacing;
    SetDirty();
}

void GridLayoutGroup::SetStartCorner(Corner corner) {
    m_startCorner = corner;
    SetDirty();
}

void GridLayoutGroup::SetStartAxis(Axis axis) {
    m_startAxis = axis;
    SetDirty();
}

void GridLayoutGroup::SetConstraint(Constraint constraint) {
    m_constraint = constraint;
    SetDirty();
}

void GridLayoutGroup::SetConstraintCount(int32_t count) {
    // The lower bound matters because SetCellsAlongAxis divides child indices by this count.
    m_constraintCount = std::max<int32_t>(1, count);
    SetDirty();
}

void GridLayoutGroup::CalculateLayoutInputHorizontal() {
    LayoutGroup::CalculateLayoutInputHorizontal();
    const int count = static_cast<int>(m_rectChildren.size());
    int minColumns = 1;
    int preferredColumns = 1;
    if (m_constraint == Constraint::FixedColumnCount) {
        minColumns = preferredColumns = m_constraintCount;
    } else if (m_constraint == Constraint::FixedRowCount) {
        minColumns = preferredColumns = CeilDiv(count, m_constraintCount);
    } else {
        // Prefers a nearly square grid: 7 children have a root of about 2.65, hence 3 columns. The
        // minimum stays at one column.
        preferredColumns = static_cast<int>(std::ceil(std::sqrt(static_cast<double>(count))));
    }
    const float padding = static_cast<float>(Padding().Horizontal());
    const float step = m_cellSize.x + m_spacing.x;
    // Each step includes a gap, so the last one is taken off: 3 columns of 100 with spacing 10
    // need 3 * 110 - 10 = 320 plus padding.
    SetLayoutInputForAxis(padding + step * static_cast<float>(minColumns) - m_spacing.x,
                          padding + step * static_cast<float>(preferredColumns) - m_spacing.x, -1,
                          0);
}

void GridLayoutGroup::CalculateLayoutInputVertical() {
    const int count = static_cast<int>(m_rectChildren.size());
    int minRows = 1;
    if (m_constraint == Constraint::FixedColumnCount) {
        minRows = CeilDiv(count, m_constraintCount);
    } else if (m_constraint == Constraint::FixedRowCount) {
        minRows = m_constraintCount;
    } else {
        // Depends on the width already given to this rect; a stale width would yield the wrong
        // number of rows.
        const float width = Rect().Rect().width;
        const int columns = CellsThatFit(width - static_cast<float>(Padding().Horizontal()),
                                         m_cellSize.x, m_spacing.x);
        minRows = CeilDiv(count, columns);
    }
    const float space = static_cast<float>(Padding().Vertical()) +
                        (m_cellSize.y + m_spacing.y) * static_cast<float>(minRows) - m_spacing.y;
    // Minimum and preferred height are equal, since the rows are already fixed here.
    SetLayoutInputForAxis(space, space, -1, 1);
}

void GridLayoutGroup::SetLayoutHorizontal() {
    SetCellsAlongAxis(0);
}

void GridLayoutGroup::SetLayoutVertical() {
    SetCellsAlongAxis(1);
}

void GridLayoutGroup::SetCellsAlongAxis(int axis) {
    const int count = static_cast<int>(m_rectChildren.size());
    if (axis == 0) {
        // Sizes only; positions need both axes and are set in the vertical pass.
        for (RectTransform* child : m_rectChildren) {
            child->SetAnchorMin({0, 1});
            child->SetAnchorMax({0, 1});
            child->SetSizeDelta(m_cellSize);
        }
        return;
    }
    const Vector2 size = Rect().Rect().Size();
    int cellsX = 1;
    int cellsY = 1;
    if (m_constraint == Constraint::FixedColumnCount) {
        cellsX = m_constraintCount;
        if (count > cellsX)
            cellsY = CeilDiv(count, cellsX);
    } else if (m_constraint == Constraint::FixedRowCount) {
        cellsY = m_constraintCount;
        if (count > cellsY)
            cellsX = CeilDiv(count, cellsY);
    } else {
        cellsX = CellsThatFit(size.x - static_cast<float>(Padding().Horizontal()), m_cellSize.x,
                              m_spacing.x);
        cellsY = CellsThatFit(size.y - static_cast<float>(Padding().Vertical()), m_cellSize.y,
                              m_spacing.y);
    }
    // Decodes the Corner enum by its order: LowerLeft is 2, so x is 0 and y is 1. Reordering the
    // enum would break this.
    const int cornerX = static_cast<int>(m_startCorner) % 2;
    const int cornerY = static_cast<int>(m_startCorner) / 2;
    // Keeps the upper bound of the clamps below at 1 or more when there are no children, as
    // std::clamp needs.
    const int clampedCount = std::max(1, count);
    int perMainAxis = 0;
    int actualX = 0;
    int actualY = 0;
    if (m_startAxis == Axis::Horizontal) {
        perMainAxis = cellsX;
        // Counts the cells really used, so that alignment moves the filled block and not the whole
        // capacity: 5 children with room for 4 by 3 use 4 columns and 2 rows. The index arithmetic
        // below still uses the full perMainAxis.
        actualX = std::clamp(cellsX, 1, clampedCount);
        actualY = std::clamp(cellsY, 1, std::max(1, CeilDiv(count, perMainAxis)));
    } else {
        perMainAxis = cellsY;
        actualY = std::clamp(cellsY, 1, clampedCount);
        actualX = std::clamp(cellsX, 1, std::max(1, CeilDiv(count, perMainAxis)));
    }
    const float requiredX =
        static_cast<float>(actualX) * m_cellSize.x + static_cast<float>(actualX - 1) * m_spacing.x;
    const float requiredY =
        static_cast<float>(actualY) * m_cellSize.y + static_cast<float>(actualY - 1) * m_spacing.y;
    // The required size leaves out padding and has no trailing gap.
    const float startX = GetStartOffset(0, requiredX);
    const float startY = GetStartOffset(1, requiredY);
    for (int i = 0; i < count; ++i) {
        int x = 0;
        int y = 0;
        if (m_startAxis == Axis::Horizontal) {
            // With 4 per row, child 5 lands in column 1 of row 1.
            x = i % perMainAxis;
            y = i / perMainAxis;
        } else {
            x = i / perMainAxis;
            y = i % perMainAxis;
        }
        // Mirrors within the used columns: of 4, column 0 becomes 3, so filling starts at the
        // right edge of the block.
        if (cornerX == 1)
            x = actualX - 1 - x;
        if (cornerY == 1)
            y = actualY - 1 - y;
        RectTransform& child = *m_rectChildren[static_cast<std::size_t>(i)];
        // Both axes are written in this one pass, because a child's column and row both come from
        // its index.
        SetChildAlongAxis(child, 0, startX + (m_cellSize.x + m_spacing.x) * static_cast<float>(x),
                          m_cellSize.x);
        SetChildAlongAxis(child, 1, startY + (m_cellSize.y + m_spacing.y) * static_cast<float>(y),
                          m_cellSize.y);
    }
}

}  // namespace engine
