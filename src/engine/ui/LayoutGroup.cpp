/*
 * Lays out a node's children one axis at a time, as a row, a column or a grid. `Arrange` takes the
 * children from `Items`, settles a length for each and passes it with a start to `Put`, which
 * writes the child's rectangle. `ContentLength` measures the same children without moving them.
 * Starts are counted from the left or top edge throughout, so only `StartOf` and `Put` deal with a
 * y axis that points up.
 */
#include "engine/ui/LayoutGroup.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutSystem.h"

namespace engine {
namespace {

// A disabled element has no say, so its `ignoreLayout` does not take the child out of the layout.
bool Ignored(const RectTransform& item) {
    const auto* element = item.GetNode().Get<LayoutElement>();
    return element && element->IsActiveAndEnabled() && element->ignoreLayout;
}

const LayoutElement* ElementOf(const RectTransform& item) {
    const auto* element = item.GetNode().Get<LayoutElement>();
    return element && element->IsActiveAndEnabled() ? element : nullptr;
}

}  // namespace

// Child order is layout order, and a child that is switched off leaves no gap. Only the child's
// own switch is read, so a group under an inactive parent still measures its children.
std::vector<RectTransform*> LayoutGroup::Items() const {
    std::vector<RectTransform*> items;
    GetNode().ForEachChild([&](Node& child) {
        auto* rect = child.Get<RectTransform>();
        if (rect && child.IsActiveSelf() && !Ignored(*rect)) items.push_back(rect);
    });
    return items;
}

float LayoutGroup::PaddingAlong(int axis) const {
    return axis == 0 ? padding.left + padding.right : padding.top + padding.bottom;
}

// With a width of 300, 10 of padding on each side and a length of 100, the room is 280, and an
// alignment of 0.5 starts at 10 + 180 / 2 = 100. A length greater than the room makes the
// difference negative, so content overflows on the side away from the alignment.
float LayoutGroup::StartOf(int axis, float length) const {
    const float room = GetRect().Size()[axis] - PaddingAlong(axis);
    // The alignment's y grows upwards but starts are counted downwards, so 1, the top, has to
    // become 0.
    const float alignment = axis == 0 ? childAlignment.x : 1 - childAlignment.y;
    return (axis == 0 ? padding.left : padding.top) + (room - length) * alignment;
}

void LayoutGroup::Put(RectTransform& item, int axis, float start, float length) const {
    // Anchored to the group's left or top edge along this axis.
    Vec2 anchorMin = item.AnchorMin(), anchorMax = item.AnchorMax();
    // Both axes are read and written back, so what the other axis was given stays as it is.
    Vec2 sizeDelta = item.SizeDelta(), position = item.AnchoredPosition();
    const float edge = axis == 0 ? 0 : 1;
    // With both anchors on one point the parent adds nothing to the size, so the size delta below
    // is the length itself.
    anchorMin[axis] = anchorMax[axis] = edge;
    sizeDelta[axis] = length;
    const float pivot = item.Pivot()[axis];
    // Downwards is negative: a start of 10, a length of 40 and a pivot of 0.5 put the pivot at
    // -(10 + 20) = -30.
    position[axis] = axis == 0 ? start + pivot * length : -(start + (1 - pivot) * length);
    if (anchorMin != item.AnchorMin() || anchorMax != item.AnchorMax()) item.SetAnchors(anchorMin, anchorMax);
    if (sizeDelta != item.SizeDelta()) item.SetSizeDelta(sizeDelta);
    if (position != item.AnchoredPosition()) item.SetAnchoredPosition(position);
}

/// What a child asks for by its content alone; a child that only has its present size asks for nothing,
/// so that one that shares out spare room does not grow in each pass.
float LinearLayoutGroup::BaseLength(const RectTransform& item, int axis) const {
    const Node& node = item.GetNode();
    const LayoutElement* element = ElementOf(item);
    const auto* group = node.Get<LayoutGroup>();
    const auto* graphic = node.Get<Graphic>();
    // A negative preferred size means that the element asks for nothing on this axis; zero is a
    // real request.
    const bool measured = (element && element->PreferredSize()[axis] >= 0) ||
                          (group && group->IsActiveAndEnabled()) ||
                          (graphic && graphic->IsActiveAndEnabled() && graphic->MeasuresContent());
    return measured ? PreferredLength(item, axis) : 0;
}

// A preferred size on the child's element counts even when the group does not control that axis.
float LinearLayoutGroup::LengthOf(const RectTransform& item, int axis) const {
    const bool controls = axis == 0 ? controlChildWidth : controlChildHeight;
    const LayoutElement* element = ElementOf(item);
    if (controls || (element && element->PreferredSize()[axis] >= 0)) return PreferredLength(item, axis);
    return item.Size()[axis];
}

float LinearLayoutGroup::WeightOf(const RectTransform& item, int axis) const {
    const bool expands = axis == 0 ? expandChildWidth : expandChildHeight;
    const LayoutElement* element = ElementOf(item);
    // The switch sets a floor of 1: a flexible value of 0.5 is raised to 1, while 3 stays 3.
    return std::max(element ? element->flexible[axis] : 0.f, expands ? 1.f : 0.f);
}

// Lengths add up along the group's own axis; across it the longest child decides. Three children
// of 50 with a spacing of 10 and 10 of padding in all need 150 + 20 + 10 = 180.
float LinearLayoutGroup::ContentLength(int axis) const {
    const auto items = Items();
    float length = 0;
    for (const RectTransform* item : items) {
        const float itemLength = LengthOf(*item, axis);
        length = axis == _axis ? length + itemLength : std::max(length, itemLength);
    }
    // The count is unsigned, so taking 1 from an empty list would wrap round to a huge number.
    if (axis == _axis && !items.empty()) length += spacing * float(items.size() - 1);
    return length + PaddingAlong(axis);
}

void LinearLayoutGroup::Arrange(int axis) {
    const auto items = Items();
    // Also keeps the unsigned `items.size() - 1` below from wrapping.
    if (items.empty()) return;
    const float room = GetRect().Size()[axis] - PaddingAlong(axis);
    const bool controls = axis == 0 ? controlChildWidth : controlChildHeight;

    if (axis != _axis) {
        // Across the row: each child on its own, aligned in the room.
        for (RectTransform* item : items) {
            const LayoutElement* element = ElementOf(*item);
            // Expanding alone does not resize a plain child: without control or an element it
            // keeps its size and is only aligned.
            const bool fills = WeightOf(*item, axis) > 0 && (controls || element);
            const float length = fills ? room : LengthOf(*item, axis);
            Put(*item, axis, StartOf(axis, length), length);
        }
        return;
    }

    std::vector<float> lengths;
    float used = spacing * float(items.size() - 1), weights = 0;
    for (const RectTransform* item : items) {
        // A child that will be stretched starts from its content, since its present size already
        // holds the share of an earlier pass. The others are not resized by their share, so their
        // usual length is used.
        const bool shares = (controls || ElementOf(*item)) && WeightOf(*item, axis) > 0;
        lengths.push_back(shares ? BaseLength(*item, axis) : LengthOf(*item, axis));
        used += lengths.back();
        weights += WeightOf(*item, axis);
    }
    // Children are not shrunk when they need more than the room; they run over instead.
    const float spare = std::max(0.f, room - used);
    // Once any child has weight, the spare room is all handed out, so the row counts as that much
    // longer and alignment has no slack left to move it.
    float start = StartOf(axis, weights > 0 ? used + spare : used);
    for (std::size_t i = 0; i < items.size(); ++i) {
        // In a room of 300, bases of 50 and 100 with a spacing of 10 leave 140. Weights of 1 and 3
        // give shares of 35 and 105, so the lengths 85 and 205 with the gap fill 300 exactly.
        const float share = weights > 0 ? spare * WeightOf(*items[i], axis) / weights : 0;
        const LayoutElement* element = ElementOf(*items[i]);
        if (controls || element) {
            // The child takes its share of the spare room.
            Put(*items[i], axis, start, lengths[i] + share);
        } else {
            // The child keeps its size in the middle of its share.
            Put(*items[i], axis, start + share / 2, lengths[i]);
        }
        // The whole share is stepped over, also when the child was only centred in it.
        start += lengths[i] + share + spacing;
    }
}

// No rectangle changes here, so the pass has to be asked for.
void GridLayoutGroup::SetCellSize(Vec2 size) {
    _cellSize = size;
    LayoutSystem::MarkDirty();
}

// The result is at least 1, because callers divide by it even when there are no items.
int GridLayoutGroup::Columns(int items) const {
    const int count = std::max(1, constraintCount);
    switch (constraint) {
        case Constraint::FixedColumnCount:
            return count;
        case Constraint::FixedRowCount:
            // Rounds up: 7 items in 3 rows need 3 columns.
            return std::max(1, (items + count - 1) / count);
        case Constraint::Flexible:
            break;
    }
    // A row of n cells has n - 1 gaps, so one spacing is added to the room: 320 with cells of 100
    // and a spacing of 10 gives 330 / 110 = 3. This reads the present width, so the height is
    // right only after the width is set.
    const float room = GetRect().Size().x - PaddingAlong(0) + spacing.x;
    return std::max(1, int(std::floor(room / (_cellSize.x + spacing.x))));
}

float GridLayoutGroup::ContentLength(int axis) const {
    const int items = int(Items().size());
    const int columns = Columns(items);
    // Two items in three columns take the width of two cells; seven items take three rows.
    const int cells = axis == 0 ? std::min(columns, items) : (items + columns - 1) / columns;
    // Without cells the formula below would subtract a spacing.
    if (cells == 0) return PaddingAlong(axis);
    return PaddingAlong(axis) + float(cells) * _cellSize[axis] + float(cells - 1) * spacing[axis];
}

void GridLayoutGroup::Arrange(int axis) {
    const auto items = Items();
    const int columns = Columns(int(items.size()));
    // The block of cells is aligned as a whole, so a last row that is not full still begins at the
    // first column.
    const float length = ContentLength(axis) - PaddingAlong(axis);
    const float start = StartOf(axis, length);
    for (std::size_t i = 0; i < items.size(); ++i) {
        // With 3 columns, item 4 lands in column 1 of row 1, both counted from 0.
        const int cell = axis == 0 ? int(i) % columns : int(i) / columns;
        Put(*items[i], axis, start + float(cell) * (_cellSize[axis] + spacing[axis]), _cellSize[axis]);
    }
}

}  // namespace engine
