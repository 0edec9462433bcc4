#pragma once
// Lays the children in a grid of equal cells, row by row from the top-left corner. The column
// count is as many as fit the padded width (Flexible), or fixed, or follows from a fixed row
// count; the whole block is placed by the child alignment. Every child gets the cell size.
#include "engine/ui/LayoutGroup.h"

namespace engine {

class GridLayoutGroup final : public LayoutGroup {
public:
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

    Vector2 cellSize() const { return m_cellSize; }
    void SetCellSize(Vector2 size) { m_cellSize = size; }
    Vector2 spacing() const { return m_spacing; }
    void SetSpacing(Vector2 spacing) { m_spacing = spacing; }
    Constraint constraint() const { return m_constraint; }
    void SetConstraint(Constraint constraint) { m_constraint = constraint; }
    int constraintCount() const { return m_constraintCount; }
    // At least 1.
    void SetConstraintCount(int count) { m_constraintCount = count < 1 ? 1 : count; }

    // Columns and rows for a number of children at the current width.
    int ColumnsFor(int childCount) const;

    void CalculateLayout() override;
    void SetLayout() override;

private:
    Vector2 m_cellSize{100, 100};
    Vector2 m_spacing;
    Constraint m_constraint = Constraint::Flexible;
    int m_constraintCount = 2;
};

}  // namespace engine
