/*
 * Keeps the grid as one flat vector, row after row, so a point sits at row * columns + column.
 * SetGrid replaces the points, SetPoint moves one of them, and both report changed geometry.
 */
#include "engine/ui/WarpImage.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/RectTransform.h"

namespace engine {

void WarpImage::SetGrid(int columns, int rows) {
    if (columns > kMaxPoints || rows > kMaxPoints)
        Log::Warn("WarpImage: a grid of " + std::to_string(columns) + " x " + std::to_string(rows) +
                  " points is clamped to " + std::to_string(kMaxPoints) + " a side");
    m_columns = std::clamp(columns, 2, kMaxPoints);
    m_rows = std::clamp(rows, 2, kMaxPoints);
    const engine::RectTransform* transform = RectTransform();
    const Rect rect = transform ? transform->Rect() : Rect{};
    // Laying a new grid drops earlier bends. The clamp to at least 2 keeps both divisors below at
    // 1 or more: 3 columns over a width of 200 give 0, 100 and 200.
    m_points.clear();
    m_points.reserve(static_cast<std::size_t>(m_columns * m_rows));
    for (int r = 0; r < m_rows; ++r) {
        for (int c = 0; c < m_columns; ++c) {
            m_points.push_back(
                {rect.width * static_cast<float>(c) / static_cast<float>(m_columns - 1),
                 rect.height * static_cast<float>(r) / static_cast<float>(m_rows - 1)});
        }
    }
    GeometryChanged();
}

Vector2 WarpImage::Point(int column, int row) const {
    if (column < 0 || row < 0 || column >= m_columns || row >= m_rows || m_points.empty())
        return {};
    return m_points[static_cast<std::size_t>(row * m_columns + column)];
}

void WarpImage::SetPoint(int column, int row, Vector2 offset) {
    if (column < 0 || row < 0 || column >= m_columns || row >= m_rows || m_points.empty())
        return;
    Vector2& point = m_points[static_cast<std::size_t>(row * m_columns + column)];
    // An equal offset returns before the geometry is reported as changed.
    if (point == offset)
        return;
    point = offset;
    GeometryChanged();
}

void WarpImage::Enabled() {
    Image::Enabled();
    // Points that already exist survive a disable and enable.
    if (m_points.empty())
        SetGrid(m_columns, m_rows);
}

}  // namespace engine
