#pragma once

#include "engine/ui/layout/LayoutGroup.h"

namespace Inkvale {

/// Puts its children into equal cells, row by row from the top left.
class GridLayoutGroup final : public LayoutGroup {
public:
    void Fields(FieldVisitor& visit) override;
    float PreferredLength(Axis axis) override;

    Vector2 cellSize{100.0f};
    Vector2 spacing;
    /// At 0 there are as many columns as `rows` calls for, or else as fit the width.
    int columns = 0;
    int rows = 0;

private:
    void ApplyLayout(Axis axis) override;
    /// The columns and rows that so many children take.
    Vector2Int CellCounts(int childCount) const;
    float LengthOf(int cellCount, Axis axis) const;
};

}  // namespace Inkvale
