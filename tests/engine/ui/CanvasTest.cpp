/*
 * Checks canvas scaling, anchoring and the conversion between canvas and world positions on
 * several screen shapes, then how child rectangles react when their parent is resized. The shape
 * tests build the fixture at each screen size and compare positions on that screen with the scale
 * factor. The rectangle tests work in local units and build on one another's state, so the order
 * of their steps matters.
 */
#include "engine/ui/Canvas.h"

#include "UiFixture.h"

namespace engine {
namespace {

struct Shape {
    int width, height;
    Vec2 canvasSize;  ///< In reference units.
};

class CanvasShapes : public UiFixture, public testing::WithParamInterface<Shape> {
protected:
    CanvasShapes() : UiFixture(GetParam().width, GetParam().height) {}
};

TEST_P(CanvasShapes, KeepsTheReferenceScreenInViewAndAnchorsToTheEdges) {
    const Shape shape = GetParam();
    camera->GetNode().SetPosition({3, 2});  // the canvas follows the camera
    Node& corner = AddRect("Corner", {-40, -40}, {200, 120});
    // With the pivot on the anchored corner, the position of -40 is the gap between the two
    // corners, whatever the rectangle's size.
    corner.Get<RectTransform>()->SetAnchor({1, 1}).SetPivot({1, 1});
    Node& band = AddRect("Band", {0, 0}, {0, 0});
    band.Get<RectTransform>()->Stretch({30, 50});
    Run();

    const float factor = canvas->ScaleFactor();
    // The smaller ratio wins, so the whole 1080 by 1920 reference fits and the other axis gains
    // units.
    EXPECT_NEAR(factor, std::min(shape.width / 1080.f, shape.height / 1920.f), 1e-4f);
    EXPECT_NEAR(canvas->GetRect().Size().x, shape.canvasSize.x, 0.01f);
    EXPECT_NEAR(canvas->GetRect().Size().y, shape.canvasSize.y, 0.01f);

    // The top right corner lies 40 units in from the screen's, whatever its shape.
    const Vec2 cornerOnScreen = ScreenOf(corner, corner.Get<RectTransform>()->LocalRect().max);
    // ScreenOf counts y upwards from the bottom, so the top edge is at the full height.
    EXPECT_NEAR(cornerOnScreen.x, shape.width - 40 * factor, 0.01f);
    EXPECT_NEAR(cornerOnScreen.y, shape.height - 40 * factor, 0.01f);
    const Vec2 cornerSize = ScreenOf(corner, {100, 60}) - ScreenOf(corner, {-100, -60});
    EXPECT_NEAR(cornerSize.x, 200 * factor, 0.01f);

    // A stretched rectangle follows the canvas's shape.
    EXPECT_NEAR(band.Get<RectTransform>()->Size().x, shape.canvasSize.x - 60, 0.01f);
    EXPECT_NEAR(band.Get<RectTransform>()->Size().y, shape.canvasSize.y - 100, 0.01f);

    // Canvas and world positions meet through the camera: the canvas covers exactly its view.
    const Rect view = camera->View();
    const Rect canvasRect = canvas->GetRect().LocalRect();
    EXPECT_NEAR(glm::distance(canvas->CanvasToWorld(canvasRect.max), view.max), 0, 1e-4f);
    EXPECT_NEAR(glm::distance(canvas->CanvasToWorld(canvasRect.min), view.min), 0, 1e-4f);
    EXPECT_NEAR(glm::distance(canvas->WorldToCanvas({3, 2}), Vec2(0)), 0, 1e-3f);
}

// For 1536 by 2048 the ratios are 1.422 and 1.067; dividing the width by the smaller gives 1440
// units.
INSTANTIATE_TEST_SUITE_P(Screens, CanvasShapes,
                         testing::Values(Shape{540, 960, {1080, 1920}}, Shape{1080, 2340, {1080, 2340}},
                                         Shape{1536, 2048, {1440, 1920}}));

class Rects : public UiFixture {};

TEST_F(Rects, ChildrenFollowTheirParentAndKeepMovesMadeToTheirNode) {
    Node& parent = AddRect("Parent", {0, 0}, {400, 300});
    Node& child = AddRect("Child", {0, 0}, {0, 0}, &parent);
    // Anchored along the parent's bottom edge, the width is 400 - 20 and the pivot sits at y =
    // -150.
    child.Get<RectTransform>()->SetAnchors({0, 0}, {1, 0}).SetPivot({0.5f, 0}).SetSizeDelta({-20, 50});
    EXPECT_EQ(child.Get<RectTransform>()->Size(), Vec2(380, 50));
    EXPECT_EQ(child.LocalPosition(), Vec2(0, -150));

    // This moves the node 10 right and 10 up from its anchored place. The taller parent's bottom
    // is at -250, so the child lands at -240.
    child.SetLocalPosition({10, -140});  // as a tween of the node would
    parent.Get<RectTransform>()->SetSizeDelta({600, 500});
    EXPECT_EQ(child.Get<RectTransform>()->Size(), Vec2(580, 50));
    EXPECT_EQ(child.LocalPosition(), Vec2(10, -240));
    EXPECT_EQ(child.Get<RectTransform>()->AnchoredPosition(), Vec2(10, 10));

    // Offsets count from the bottom corners: 600 - 5 - 7 = 588 wide, 80 - 6 = 74 high.
    child.Get<RectTransform>()->SetOffsets({5, 6}, {-7, 80});
    EXPECT_EQ(child.Get<RectTransform>()->Size(), Vec2(588, 74));
    EXPECT_EQ(child.Get<RectTransform>()->OffsetMin(), Vec2(5, 6));
    EXPECT_EQ(child.Get<RectTransform>()->OffsetMax(), Vec2(-7, 80));
}

}  // namespace
}  // namespace engine
