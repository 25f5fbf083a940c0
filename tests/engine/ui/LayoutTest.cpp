/*
 * Checks the positions and sizes that layout groups give their children. Row cases come from a
 * table: each one adjusts the same row of three children, runs some frames and compares left edges
 * and widths. A separate test covers a column that grows with its content and a grid with fixed
 * columns. Changes to groups and children take effect in the next frame, so a Run stands before
 * the measurements.
 */
#include "engine/ui/LayoutGroup.h"

#include "UiFixture.h"

namespace engine {
namespace {

/// A row 600 wide, padded 20 at the sides (so 560 of room), of three children 100, 200 and 150 wide, 10
/// apart.
struct RowCase {
    const char* name;
    // Runs after the three children exist and before the first frame, so a case can alter the row
    // as well as single children.
    std::function<void(HorizontalLayoutGroup&, std::vector<Node*>&)> configure;
    // Left edges are measured from the row's left edge. A child that ignores the layout has no
    // entry in either list.
    std::vector<float> lefts, widths;
};

void PrintTo(const RowCase& row, std::ostream* out) {
    *out << row.name;
}

// The children and two gaps take 100 + 200 + 150 + 20 = 470 of the 560 of room. Centred, the spare
// 90 is halved, so the first child starts at 20 + 45 = 65.
const RowCase kRows[] = {
    {"KeepsSizesInTheMiddle", [](auto&, auto&) {}, {65, 175, 385}, {100, 200, 150}},
    {"KeepsSizesOnTheLeft",
     [](HorizontalLayoutGroup& row, auto&) {
         row.childAlignment = {0, 0.5f};
     },
     {20, 130, 340},
     {100, 200, 150}},
    {"SharesTheWidthOut",
     [](HorizontalLayoutGroup& row, auto&) {
         // Without the two gaps 540 remain, which makes 180 for each of the three children
         // whatever their own widths were.
         row.controlChildWidth = true;
         row.expandChildWidth = true;
     },
     {20, 210, 400},
     {180, 180, 180}},
    {"GivesTheSpareRoomToAFlexibleChild",
     [](HorizontalLayoutGroup&, std::vector<Node*>& children) {
         // The one flexible child takes the whole spare 90 and grows from 200 to 290.
         children[1]->Add<LayoutElement>().flexible = {1, 0};
     },
     {20, 130, 430},
     {100, 290, 150}},
    {"TakesPreferredWidths",
     [](HorizontalLayoutGroup&, std::vector<Node*>& children) {
         children[0]->Add<LayoutElement>().SetPreferredWidth(60);
         // The ignored child takes neither width nor gap: 60 + 10 + 200 = 270 leaves 290 spare,
         // and half of it puts the first child at 20 + 145 = 165.
         children[2]->Add<LayoutElement>().ignoreLayout = true;
     },
     {165, 235},
     {60, 200}},
};

class Rows : public UiFixture, public testing::WithParamInterface<RowCase> {};

TEST_P(Rows, PlaceTheirChildren) {
    Node& rowNode = AddRect("Row", {0, 0}, {600, 200});
    auto& row = rowNode.Add<HorizontalLayoutGroup>();
    row.padding = {.left = 20, .right = 20, .top = 10, .bottom = 10};
    row.spacing = 10;
    std::vector<Node*> children;
    for (float width : {100.f, 200.f, 150.f})
        children.push_back(&AddRect("Child", {0, 0}, {width, 50}, &rowNode));
    GetParam().configure(row, children);
    // Several frames show that laying out an already placed row again does not shift it.
    Run(3);  // and it stays so

    std::vector<float> lefts, widths;
    for (Node* child : children) {
        if (child->Get<LayoutElement>() && child->Get<LayoutElement>()->ignoreLayout) continue;
        const Rect rect = child->Get<RectTransform>()->LocalRect();
        // Child positions count from the row's middle, so adding half its width of 600 gives the
        // distance from the left edge.
        lefts.push_back(child->LocalPosition().x + rect.min.x + 300);
        widths.push_back(rect.Width());
        EXPECT_NEAR(child->LocalPosition().y + rect.Center().y, 0, 1e-3f)
            << "in the middle of the row's height";
    }
    // Pointwise also fails when the lengths differ, so a missing or extra child is noticed.
    EXPECT_THAT(lefts, testing::Pointwise(testing::FloatNear(1e-3f), GetParam().lefts));
    EXPECT_THAT(widths, testing::Pointwise(testing::FloatNear(1e-3f), GetParam().widths));
}

INSTANTIATE_TEST_SUITE_P(Ui, Rows, testing::ValuesIn(kRows),
                         [](const auto& info) { return std::string(info.param.name); });

class Layouts : public UiFixture {};

TEST_F(Layouts, AColumnWithASizeFitterGrowsWithItsChildrenAndAGridFillsRowByRow) {
    Node& column = AddRect("Column", {0, 0}, {400, 0});
    // With the pivot on the top edge the column grows downwards and child positions count down
    // from its top.
    column.Get<RectTransform>()->SetPivot({0.5f, 1});
    auto& group = column.Add<VerticalLayoutGroup>();
    group.padding = {.top = 10, .bottom = 10};
    group.spacing = 10;
    column.Add<ContentSizeFitter>();
    for (float height : {50.f, 100.f, 80.f}) AddRect("Item", {0, 0}, {300, height}, &column);
    Run();
    // Items of 50 + 100 + 80, two gaps of 10 and padding of 10 at both ends make 270. The late
    // item adds 40 and one more gap, hence 320.
    EXPECT_FLOAT_EQ(column.Get<RectTransform>()->Size().y, 270);
    AddRect("Late", {0, 0}, {300, 40}, &column);
    Run();
    EXPECT_FLOAT_EQ(column.Get<RectTransform>()->Size().y, 320);
    // Top padding, the three earlier items, three gaps and half of the late item's own height.
    EXPECT_FLOAT_EQ(column.Children().back()->LocalPosition().y, -(10 + 50 + 100 + 80 + 30 + 20));

    Node& gridNode = AddRect("Grid", {0, 0}, {400, 400});
    auto& grid = gridNode.Add<GridLayoutGroup>();
    grid.SetCellSize({100, 100});
    grid.spacing = {10, 10};
    grid.constraint = GridLayoutGroup::Constraint::FixedColumnCount;
    grid.childAlignment = {0, 1};
    std::vector<Node*> cells;
    for (int i = 0; i < 5; ++i) cells.push_back(&AddRect("Cell", {0, 0}, {10, 10}, &gridNode));
    Run();
    // Five cells in two columns need three rows: 3 * 100 + 2 * 10 = 320.
    EXPECT_FLOAT_EQ(grid.ContentLength(1), 320);
    EXPECT_EQ(cells[1]->LocalPosition(), Vec2(-200 + 110 + 50, 200 - 50));
    // The fifth cell opens the third row: two steps of 110 down from the top edge at 200, then
    // half a cell to its middle.
    EXPECT_EQ(cells[4]->LocalPosition(), Vec2(-200 + 50, 200 - 220 - 50));
    EXPECT_EQ(cells[4]->Get<RectTransform>()->Size(), Vec2(100, 100));
}

}  // namespace
}  // namespace engine
