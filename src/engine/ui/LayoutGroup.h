#pragma once

#include <vector>

#include "engine/ui/Layout.h"

namespace engine {

struct Padding {
    float left = 0, right = 0, top = 0, bottom = 0;
};

/// Places its node's active children.
class LayoutGroup : public LayoutController {
public:
    Padding padding;
    /// Where the children gather if there is room to spare, from (0, 0) at the bottom left to (1, 1).
    Vec2 childAlignment{0.5f, 1};

    /// The width (axis 0) or height that holds the children and the padding.
    virtual float ContentLength(int axis) const = 0;

protected:
    std::vector<RectTransform*> Items() const;
    float PaddingAlong(int axis) const;
    /// How far from the left or top edge something of that length begins.
    float StartOf(int axis, float length) const;
    /// Puts a child that far from the left or top edge.
    void Put(RectTransform& item, int axis, float start, float length) const;
};

/// A row or a column. A child keeps its own size unless it has a `LayoutElement` or a switch here says
/// otherwise.
class LinearLayoutGroup : public LayoutGroup {
public:
    float spacing = 0;
    bool controlChildWidth = false;  ///< Children get the width that they ask for.
    bool controlChildHeight = false;
    bool expandChildWidth = false;  ///< Children fill the group's width, or share what is left of it.
    bool expandChildHeight = false;

    float ContentLength(int axis) const override;

protected:
    explicit LinearLayoutGroup(int axis) : _axis(axis) {}

private:
    void Arrange(int axis) override;
    float BaseLength(const RectTransform& item, int axis) const;
    float LengthOf(const RectTransform& item, int axis) const;
    float WeightOf(const RectTransform& item, int axis) const;

    int _axis;
};

class HorizontalLayoutGroup : public LinearLayoutGroup {
public:
    HorizontalLayoutGroup() : LinearLayoutGroup(0) { childAlignment = Vec2(0.5f); }
};

class VerticalLayoutGroup : public LinearLayoutGroup {
public:
    VerticalLayoutGroup() : LinearLayoutGroup(1) {}
};

/// Equal cells, filled row by row from the top left.
class GridLayoutGroup : public LayoutGroup {
public:
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

    Vec2 spacing{0};
    Constraint constraint = Constraint::Flexible;
    int constraintCount = 2;

    Vec2 CellSize() const { return _cellSize; }
    void SetCellSize(Vec2 size);

    float ContentLength(int axis) const override;

private:
    void Arrange(int axis) override;
    int Columns(int items) const;

    Vec2 _cellSize{100};
};

}  // namespace engine
