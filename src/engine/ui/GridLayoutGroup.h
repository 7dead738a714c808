#pragma once

#include <cstdint>

#include "engine/core/Vector2.h"
#include "engine/ui/LayoutGroup.h"

namespace engine {

// Lays the children out in a grid of equal CellSize cells with Spacing
// between them, inside Padding, filling rows (StartAxis Horizontal) or
// columns (Vertical) from StartCorner. The grid as a whole is placed by
// ChildAlignment. The number of columns is free (as many as fit), or fixed
// by Constraint: FixedColumnCount or FixedRowCount with ConstraintCount.
// Children always get the cell size.
class GridLayoutGroup : public LayoutGroup {
public:
    enum class Corner { UpperLeft, UpperRight, LowerLeft, LowerRight };
    enum class Axis { Horizontal, Vertical };
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

    Vector2 CellSize() const { return m_cellSize; }
    void SetCellSize(Vector2 size);
    Vector2 Spacing() const { return m_spacing; }
    void SetSpacing(Vector2 spacing);
    Corner StartCorner() const { return m_startCorner; }
    void SetStartCorner(Corner corner);
    Axis StartAxis() const { return m_startAxis; }
    void SetStartAxis(Axis axis);
    // (Named GetConstraint because Constraint is the enum.)
    Constraint GetConstraint() const { return m_constraint; }
    void SetConstraint(Constraint constraint);
    // At least 1.
    int32_t ConstraintCount() const { return m_constraintCount; }
    void SetConstraintCount(int32_t count);

    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;

private:
    void SetCellsAlongAxis(int axis);

    Vector2 m_cellSize{100, 100};
    Vector2 m_spacing;
    Corner m_startCorner = Corner::UpperLeft;
    Axis m_startAxis = Axis::Horizontal;
    Constraint m_constraint = Constraint::Flexible;
    int32_t m_constraintCount = 2;
};

}  // namespace engine
