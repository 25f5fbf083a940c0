#pragma once

#include "engine/ui/LayoutGroup.h"

/// Shares a grid's width (or height) among its fixed number of columns (or rows), once the first
/// frame has given the grid its size. A later change of size is not followed.
class GridAutoResize : public engine::Component {
public:
    enum class ExpandSetting { X, Y };

    ExpandSetting expandingSetting = ExpandSetting::X;
    engine::Ref<engine::GridLayoutGroup> _gridlayout;
    int maxConstraintCount = 0;
    engine::Ref<engine::RectTransform> layoutRect;

    /// The grid on this node, unless one has been set.
    engine::GridLayoutGroup& gridlayout();
    /// Across, the padding at both sides is left out; down, the top and bottom padding are not, so
    /// the rows fill the whole height.
    void UpdateCellSize();

private:
    void Start() override;
    engine::Routine FitAtEndOfFrame();
};

/// The same fit under its other name, which some screens carry.
class GridContentFitler : public GridAutoResize {};
