/*
 * Measures and places a grid of equal cells. The column count is settled first and the rows follow
 * by rounding up; CalculateLayout turns them into m_preferred, and SetLayout into child positions.
 * A flexible column count comes from the current width, so the preferred height holds only for the
 * width it was measured at.
 */
#include "engine/ui/GridLayoutGroup.h"

#include <algorithm>
#include <cmath>

namespace engine {

int GridLayoutGroup::ColumnsFor(int n) const {
    n = std::max(n, 1);
    switch (m_constraint) {
        case Constraint::FixedColumnCount: return m_constraintCount;
        // Rounds up: 7 children in 3 rows need (7 + 2) / 3 = 3 columns.
        case Constraint::FixedRowCount: return std::max(1, (n + m_constraintCount - 1) / m_constraintCount);
        case Constraint::Flexible: break;
    }
    Padding p = padding();
    float inner = rectTransform().size().x - p.left - p.right;
    float step = m_cellSize.x + m_spacing.x;
    // A row has one gap fewer than cells, so one spacing is added before dividing: width 320, cell
    // 100 and gap 10 give 330 / 110 = 3. The 0.001 keeps an exact fit from losing a column to
    // rounding. A step of zero or less cannot be divided by, so all children share one row.
    int fit = step > 0 ? static_cast<int>(std::floor((inner + m_spacing.x + 0.001f) / step)) : n;
    return std::clamp(fit, 1, n);
}

void GridLayoutGroup::CalculateLayout() {
    int n = static_cast<int>(LayoutChildren().size());
    // A fixed column count asks for its full width even with fewer children.
    int cols = m_constraint == Constraint::FixedColumnCount ? m_constraintCount : std::min(ColumnsFor(n), std::max(n, 1));
    int rows = n == 0 ? 0 : (n + cols - 1) / cols;
    Padding p = padding();
    auto extent = [](int count, float cell, float gap) { return count > 0 ? count * cell + (count - 1) * gap : 0.0f; };
    m_preferred = {p.left + p.right + extent(cols, m_cellSize.x, m_spacing.x),
                   p.top + p.bottom + extent(rows, m_cellSize.y, m_spacing.y)};
}

void GridLayoutGroup::SetLayout() {
    BeginPlacement();
    std::vector<RectTransform*> children = LayoutChildren();
    int n = static_cast<int>(children.size());
    if (n == 0) return;
    // Columns without children are left out of the block, so alignment acts on the occupied cells
    // only.
    int cols = std::min(ColumnsFor(n), n);
    int rows = (n + cols - 1) / cols;
    float blockW = cols * m_cellSize.x + (cols - 1) * m_spacing.x;
    float blockH = rows * m_cellSize.y + (rows - 1) * m_spacing.y;
    float x0 = AlignedStart(RectTransform::Axis::Horizontal, blockW);
    float y0 = AlignedStart(RectTransform::Axis::Vertical, blockH);
    for (int i = 0; i < n; ++i) {
        int col = i % cols, row = i / cols;
        SetChildAlongAxis(*children[static_cast<size_t>(i)], RectTransform::Axis::Horizontal,
                          x0 + col * (m_cellSize.x + m_spacing.x), m_cellSize.x);
        SetChildAlongAxis(*children[static_cast<size_t>(i)], RectTransform::Axis::Vertical,
                          y0 + row * (m_cellSize.y + m_spacing.y), m_cellSize.y);
    }
}

}  // namespace engine
