/*
 * Checks how cameras, canvases, grids, icons and pages take their size from the screen, a sprite
 * or the space around them. The first test goes through a table of screen shapes with the expected
 * results worked out beforehand; the others set up one component each and compare exact sizes.
 * When a fit is applied differs: some act in the first frame, so one is run before the check,
 * while others act at once on being added or called.
 */
#include <gmock/gmock.h>

#include "engine/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Picture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "game/foundation/fitting/AutofitScreen.h"
#include "game/foundation/fitting/BackgroundScroller.h"
#include "game/foundation/fitting/GridAutoResize.h"
#include "game/foundation/fitting/IconResize.h"
#include "game/foundation/fitting/RectFitSceen.h"
#include "game/foundation/fitting/ScaleScreenController.h"

namespace {

// The fits compare width / height with 0.5625, the shape of 1080 x 1920. The tall phone has
// 0.4615: its match is 0, the camera size grows to 5 * 0.5625 / 0.4615 = 6.09 and the camera moves
// to 5 - 0.4615 * 5 / 0.5625 = 0.90. The tablet has 0.75: its match is 1, the size stays 5 and the
// camera moves to 5 - 6.67 = -1.67.
struct Shape {
    int width, height;
    float match;        ///< Of the canvas.
    float cameraSize;   ///< From 5.
    float cameraY;      ///< From 0, with a distance of 5.
    float boundedSize;  ///< Of the main camera, from 5.
};

/// A phone, a tall phone and a tablet, with what each fit makes of them.
constexpr Shape kShapes[] = {
    {1080, 1920, 0.5f, 5, 0, 5},
    {1080, 2340, 0, 5 * 0.5625f / (1080.f / 2340), 5 - (1080.f / 2340 * 5 / 0.5625f),
     5 * 0.5625f / (1080.f / 2340)},
    {1536, 2048, 1, 5, -1.6666667f, 5},
};

class Fitting : public testing::Test {
protected:
    void Run(int frames) {
        while (frames-- > 0) _engine.Frame();
    }

    engine::Engine _engine;
};

engine::Camera& AddCamera(const char* name) {
    return engine::SceneManager::CreateNode(name).Add<engine::Camera>();
}

TEST(ScreenShapes, CanvasAndCamerasFollowTheScreensShape) {
    for (const Shape& shape : kShapes) {
        SCOPED_TRACE(testing::Message() << shape.width << " x " << shape.height);
        // Every shape gets a new engine, which is why this test does without the fixture. The
        // screen is set before the nodes are created, so the fits find the right shape when they
        // start.
        engine::Engine engine;
        engine::Screen::Configure(shape.width, shape.height);
        engine::Camera& main = AddCamera("Main");
        main.GetNode().Add<BoundScale>();
        engine::Camera& fitted = AddCamera("Fitted");
        fitted.captureOnly = true;
        auto& autofit = fitted.GetNode().Add<AutofitScreen>();
        autofit.fitDistance = true;

        engine::Node& canvas = engine::SceneManager::CreateNode("Canvas");
        canvas.Add<engine::Canvas>();
        auto& scaler = canvas.Add<engine::CanvasScaler>();
        canvas.Add<ScaleScreenController>();
        // One frame is enough for all three fits to have done their work.
        engine.Frame();

        EXPECT_FLOAT_EQ(scaler.Match(), shape.match);
        EXPECT_NEAR(fitted.orthographicSize, shape.cameraSize, 1e-4);
        EXPECT_NEAR(fitted.GetNode().Position().y, shape.cameraY, 1e-4);
        EXPECT_NEAR(main.orthographicSize, shape.boundedSize, 1e-4);
        EXPECT_FLOAT_EQ(main.GetNode().Position().y, 0) << "the bound fit does not move the camera";
    }
}

TEST_F(Fitting, GridsShareTheirLengthOnceTheFirstFrameHasEnded) {
    // Across, 1000 less two gaps of 20 and the padding of 10 and 30 leaves 920, so each of 3
    // columns is 306.67 wide. Down, 600 less one gap of 30 leaves 570, so each of 2 rows is 285
    // high. The side that does not expand keeps its 100.
    struct Case {
        GridAutoResize::ExpandSetting setting;
        engine::GridLayoutGroup::Constraint constraint;
        engine::Vec2 cell;
    };
    // 1000 x 600, spacing 20 across and 30 down, padding 10 left, 30 right, 40 top, 50 bottom.
    for (const auto& [setting, constraint, cell] :
         {Case{GridAutoResize::ExpandSetting::X,
               engine::GridLayoutGroup::Constraint::FixedColumnCount,
               {(1000 - 2 * 20 - 10 - 30) / 3.f, 100}},
          Case{GridAutoResize::ExpandSetting::Y,
               engine::GridLayoutGroup::Constraint::FixedRowCount,
               {100, (600 - 30) / 2.f}}}) {  // down, the padding is not left out
        engine::Node& node = engine::SceneManager::CreateNode("Grid");
        node.Add<engine::RectTransform>().SetSizeDelta({1000, 600});
        auto& grid = node.Add<engine::GridLayoutGroup>();
        grid.constraint = constraint;
        grid.constraintCount = constraint == engine::GridLayoutGroup::Constraint::FixedColumnCount ? 3 : 2;
        grid.spacing = {20, 30};
        grid.padding = {.left = 10, .right = 30, .top = 40, .bottom = 50};
        auto& fit = node.Add<GridContentFitler>();
        fit.expandingSetting = setting;
        // Four cells, a number that differs from both constraint counts: the length is shared by
        // the columns or rows that were set, not by the children.
        for (int i = 0; i < 4; ++i) node.AddChild("Cell").Add<engine::RectTransform>();
        // Before the first frame the grid still has its default cell size, so the change below
        // comes from the fit.
        EXPECT_EQ(grid.CellSize(), engine::Vec2(100));

        Run(1);
        EXPECT_NEAR(grid.CellSize().x, cell.x, 1e-3);
        EXPECT_NEAR(grid.CellSize().y, cell.y, 1e-3);
        EXPECT_EQ(fit.maxConstraintCount, grid.constraintCount);
        // Takes the grid out before the next case builds its own.
        node.Destroy();
    }
}

TEST_F(Fitting, IconsKeepOneSideAndTakeTheSpritesShape) {
    auto& icon = engine::SceneManager::CreateNode("Icon").Add<IconResize>();
    icon.image = icon.GetNode().Add<engine::Image>();
    icon.image->GetRect().SetSizeDelta({200, 300});

    // With false the height stays: 300 high and a square sprite give a width of 300.
    icon.SetSprite(engine::Sprite(engine::Picture(64, 64)), false);
    EXPECT_EQ(icon.image->GetRect().Size(), engine::Vec2(300, 300));
    // With true the width stays, and it is the 300 left by the call before, not the 200 from the
    // start. A 60 x 30 sprite is half as high as it is wide, so the height becomes 150.
    icon.SetSprite(engine::Sprite(engine::Picture(60, 30)), true);
    EXPECT_EQ(icon.image->GetRect().Size(), engine::Vec2(300, 150));
    icon.SetSprite(engine::Sprite(), true);
    EXPECT_EQ(icon.image->GetRect().Size(), engine::Vec2(300, 150)) << "no picture, no shape to follow";
}

TEST_F(Fitting, APageAsksForOneScreenAndScenerySlides) {
    engine::Screen::Configure(1080, 2340);
    engine::Node& page = engine::SceneManager::CreateNode("Page");
    auto& element = page.Add<engine::LayoutElement>();
    page.Add<RectFitSceen>();
    // No frame has run yet, so the page takes over the screen size as soon as the component is
    // added. The layout element must already be on the node at that point.
    EXPECT_EQ(element.PreferredSize(), engine::Vec2(1080, 2340));

    auto& scroller = engine::SceneManager::CreateNode("Scenery").Add<BackgroundScroller>();
    scroller._image = scroller.GetNode().Add<engine::RawImage>();
    // Only the speed down is set here; the small shift across that is checked below comes from the
    // component's default.
    scroller._y = 0.5f;
    Run(60);
    const engine::Rect uv = scroller._image->uvRect;
    EXPECT_NEAR(uv.min.x, 0.01f, 1e-4);
    EXPECT_NEAR(uv.min.y, 0.5f, 1e-4);
    // Width and height stay at 1: the picture slides by moving its window, without being stretched
    // or zoomed.
    EXPECT_NEAR(uv.Width(), 1, 1e-5);
    EXPECT_NEAR(uv.Height(), 1, 1e-5);
}

}  // namespace
