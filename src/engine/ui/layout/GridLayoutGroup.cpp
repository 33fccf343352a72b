/*
 * Places children in equal cells and reports the length that they need. Both use the same cell
 * counts, so size and placement agree. Columns that follow from the width need it settled before
 * the height is asked.
 */
#include "engine/ui/layout/GridLayoutGroup.h"

#include "engine/base/Fields.h"

namespace Inkvale {

void GridLayoutGroup::Fields(FieldVisitor& visit) {
    LayoutGroup::Fields(visit);
    visit("cellSize", cellSize);
    visit("spacing", spacing);
    visit("columns", columns);
    visit("rows", rows);
}

float GridLayoutGroup::PreferredLength(Axis axis) {
    const int childCount = static_cast<int>(CollectChildren().size());
    return LengthOf(CellCounts(childCount)[axis], axis) + padding.Total()[axis];
}

void GridLayoutGroup::ApplyLayout(Axis axis) {
    const int childCount = static_cast<int>(CollectChildren().size());
    const Vector2Int counts = CellCounts(childCount);
    const float start = AlignedStart(axis, LengthOf(counts[axis], axis));
    for (int i = 0; i < childCount; ++i) {
        // With 3 columns, child 4, counted from 0, goes to column 1 of row 1.
        const int cell = axis == Axis::Horizontal ? i % counts.x : i / counts.x;
        PlaceChild(i, axis, start + cell * (cellSize + spacing)[axis], cellSize[axis]);
    }
}

Vector2Int GridLayoutGroup::CellCounts(int childCount) const {
    if (childCount == 0) return {0, 0};
    int across = columns;
    if (across <= 0 && rows > 0) {
        across = (childCount + rows - 1) / rows;
    } else if (across <= 0) {
        constexpr float RoundingSlack = 0.01f;
        // The last cell needs no gap, so one is added to the room: width 320 with cells of 100 and
        // gaps of 10 gives 330 / 110 = 3. The slack keeps a rounding error from losing a column.
        const float room = InnerLength(Axis::Horizontal) + spacing.x + RoundingSlack;
        across = FloorToInt(room / std::max(cellSize.x + spacing.x, 1.0f));
    }
    across = std::clamp(across, 1, childCount);
    return {across, (childCount + across - 1) / across};
}

float GridLayoutGroup::LengthOf(int cellCount, Axis axis) const {
    return cellCount > 0 ? cellCount * (cellSize + spacing)[axis] - spacing[axis] : 0.0f;
}

}  // namespace Inkvale
