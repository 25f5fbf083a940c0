/*
 * Waits for the end of the first frame, then divides the rectangle's length along the chosen axis
 * by the grid's constraint count and writes the result back as the cell size.
 */
#include "game/foundation/fitting/GridAutoResize.h"

#include "engine/core/Node.h"

engine::GridLayoutGroup& GridAutoResize::gridlayout() {
    if (!_gridlayout) _gridlayout = GetNode().Get<engine::GridLayoutGroup>();
    return *_gridlayout;
}

void GridAutoResize::Start() {
    StartRoutine(FitAtEndOfFrame());
}

engine::Routine GridAutoResize::FitAtEndOfFrame() {
    co_await engine::EndOfFrame();
    UpdateCellSize();
}

void GridAutoResize::UpdateCellSize() {
    engine::GridLayoutGroup& grid = gridlayout();
    maxConstraintCount = grid.constraintCount;
    layoutRect = GetNode().GetOrAdd<engine::RectTransform>();
    const int count = maxConstraintCount;
    if (count < 1) return;  // no share to give
    const engine::Vec2 size = layoutRect->Size();
    // Starts from the present cell, so the side that is not shared out keeps its value.
    engine::Vec2 cell = grid.CellSize();
    switch (expandingSetting) {
        case ExpandSetting::X:
            // A width of 1000 with 3 columns, spacing 20 and padding 30 on each side gives (1000 -
            // 40 - 60) / 3 = 300.
            cell.x = (size.x - grid.spacing.x * float(count - 1) - grid.padding.left - grid.padding.right) /
                     float(count);
            break;
        case ExpandSetting::Y:
            cell.y = (size.y - grid.spacing.y * float(count - 1)) / float(count);
            break;
        default:
            return;
    }
    grid.SetCellSize(cell);
}
