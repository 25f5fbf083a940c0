/*
 * Runs the foundation effects on a bare engine with just a camera and a canvas. Tests speak to
 * them as a device would: they feed pointer positions in screen pixels, then step frames so that
 * the input, the layout and the routines take effect before anything is checked. Positions on the
 * canvas are turned into screen points through the camera. Routines that need an owner run on a
 * plain component, and the last test reads back a rendered picture.
 */
#include <gmock/gmock.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/core/Input.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Picture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "game/foundation/GameUtils.h"
#include "game/foundation/PointerTools.h"
#include "game/foundation/effects/CutoutImageMask.h"
#include "game/foundation/effects/SimpleVelmVFX.h"
#include "game/foundation/effects/TapFX.h"
#include "game/foundation/effects/UIDragableObject.h"
#include "game/foundation/effects/UISpriteAnimSheet.h"
#include "game/foundation/effects/WorldSpriteHandler.h"

namespace {

/// A camera over a 540 x 960 screen with a canvas on it, on the engine's clock.
class Effects : public testing::Test {
protected:
    Effects() {
        camera = engine::SceneManager::CreateNode("Camera").Add<engine::Camera>();
        canvas = engine::SceneManager::CreateNode("Canvas");
        canvas->Add<engine::Canvas>();
        canvas->Add<engine::CanvasScaler>();
    }

    // Adding a half rounds to the nearest whole frame. Without it a product that lands just below
    // a whole number would lose a frame, and a request for a single frame could run none.
    void Run(float seconds) {
        for (int frames = int(seconds * 60 + 0.5f); frames > 0; --frames) _engine.Frame();
    }
    // Node positions are in world units and the input takes screen pixels, so every point that is
    // fed for a node goes through here.
    engine::Vec2 OnScreen(const engine::Node& node) const { return camera->WorldToScreen(node.Position()); }
    /// A 200 x 200 image on the canvas, at that canvas position.
    engine::Image& AddImage(engine::Node& parent, engine::Vec2 at) {
        engine::Node& node = parent.AddChild("Image");
        engine::Image& image = node.Add<engine::Image>();
        image.GetRect().SetSizeDelta({200, 200}).SetAnchoredPosition(at);
        // Only a raycast target is found by the pointer, and the tests that press, drag or point
        // at the image depend on that.
        image.raycastTarget = true;
        return image;
    }

    // Members are built in the order they are declared and destroyed in reverse. Standing first,
    // the engine exists before the constructor body creates its nodes and outlives both
    // references.
    engine::Engine _engine;
    engine::Ref<engine::Camera> camera;
    engine::Ref<engine::Node> canvas;
};

TEST_F(Effects, EveryPressBurstsWhereItIsAlsoOnAButton) {
    engine::Node& fx = engine::SceneManager::CreateNode("TapFX");
    auto& tap = fx.Add<TapFX>();
    auto& particles = fx.AddChild("Burst").Add<engine::ParticleSystem>();
    // With this off, a playing system later in the test can only have been started by the press.
    particles.playOnEnable = false;
    particles.emitters.push_back({.burst = 5});
    tap.tapFX = particles;

    // The button lies away from the centre, so a burst that was left at the origin would fail the
    // distance check.
    engine::Image& face = AddImage(*canvas, {0, -400});
    auto& button = face.GetNode().Add<engine::Button>();
    int clicks = 0;
    button.onClick.Subscribe(&button, [&] { ++clicks; });
    Run(0.1f);

    // Read after the frames above, once the layout has given the button its place.
    const engine::Vec2 point = OnScreen(face.GetNode());
    engine::Input::FeedMove(point);
    engine::Input::FeedPress(point);
    Run(1 / 60.f);
    EXPECT_TRUE(particles.IsPlaying());
    // The press is fed in screen pixels, and the burst must stand at the matching point in the
    // world.
    EXPECT_NEAR(glm::distance(particles.GetNode().Position(), camera->ScreenToWorld(point)), 0, 1e-4);
    engine::Input::FeedRelease(point);
    Run(1 / 60.f);
    EXPECT_EQ(clicks, 1) << "the burst takes nothing from the button";
}

TEST_F(Effects, ADraggedElementGoesOnTopAndGlidesHomeWhenLetGo) {
    engine::Node& slot = canvas->AddChild("Slot");
    slot.Add<engine::RectTransform>().SetSizeDelta({300, 300}).SetAnchoredPosition({-200, -300});
    engine::Image& image = AddImage(slot, {10, 20});
    canvas->AddChild("Cover").Add<engine::RectTransform>();  // drawn after the slot, until the drag
    auto& drag = image.GetNode().Add<UIDragableObject>();
    drag.image = image;
    Run(0.1f);
    // The parent is remembered before any drag begins, since the drag moves the node away from it.
    EXPECT_EQ(drag.originParent.Get(), &slot);

    const engine::Vec2 start = OnScreen(image.GetNode());
    const engine::Vec2 end = start + engine::Vec2(150, 220);
    engine::Input::FeedMove(start);
    engine::Input::FeedPress(start);
    Run(1 / 60.f);
    // The pointer travels in five equal parts with a frame after each, and the last one lands
    // exactly on the end point.
    for (int step = 1; step <= 5; ++step) {
        engine::Input::FeedMove(start + (end - start) * (step / 5.f));
        Run(1 / 60.f);
    }
    // The drag hands the node to the canvas and makes it the last child. Later siblings are drawn
    // over earlier ones, so it now lies above the cover as well as its old slot.
    EXPECT_EQ(image.GetNode().Parent(), canvas.Get());
    EXPECT_EQ(image.GetNode().SiblingIndex(), canvas->ChildCount() - 1);
    EXPECT_FALSE(image.raycastTarget) << "what lies beneath must be found meanwhile";
    EXPECT_NEAR(glm::distance(OnScreen(image.GetNode()), end), 0, 0.5f);

    engine::Input::FeedRelease(end);
    Run(1 / 60.f);
    // One frame after the release the node is back under its slot but still more than 10 units
    // from its place. The glide therefore runs in the slot's own coordinates, towards the offset
    // (10, 20) it started with.
    EXPECT_EQ(image.GetNode().Parent(), &slot);
    EXPECT_TRUE(image.raycastTarget);
    EXPECT_GT(glm::distance(image.GetRect().AnchoredPosition(), engine::Vec2(10, 20)), 10);
    Run(0.5f);
    EXPECT_NEAR(glm::distance(image.GetRect().AnchoredPosition(), engine::Vec2(10, 20)), 0, 1e-3);
}

TEST_F(Effects, AnElementThatIsNotDragableStaysPut) {
    engine::Image& image = AddImage(*canvas, {0, 0});
    auto& drag = image.GetNode().Add<UIDragableObject>();
    drag.image = image;
    drag.isDragable = false;
    Run(0.1f);
    const engine::Vec2 start = OnScreen(image.GetNode());
    engine::Input::FeedMove(start);
    engine::Input::FeedPress(start);
    Run(1 / 60.f);
    engine::Input::FeedMove(start + engine::Vec2(100));
    Run(1 / 60.f);
    engine::Input::FeedRelease(start + engine::Vec2(100));
    Run(1 / 60.f);
    // Only one frame has passed since the release. An element that had been dragged would still be
    // on its way home, so a position of exactly 0 means that it did not move.
    EXPECT_EQ(image.GetRect().AnchoredPosition(), engine::Vec2(0));
    EXPECT_TRUE(image.raycastTarget);
}

TEST_F(Effects, ASpriteSheetLoopsUntilItsNodeIsSwitchedOff) {
    std::vector<engine::Sprite> frames;
    for (float shade : {0.2f, 0.5f, 0.8f})
        frames.emplace_back(engine::Picture(4, 4, {shade, shade, shade, 1}));
    engine::Image& image = AddImage(*canvas, {0, 0});
    auto& sheet = image.GetNode().Add<UISpriteAnimSheet>();
    sheet.spriteSheet = frames;
    Run(1 / 60.f);

    std::vector<int> shown;
    for (int step = 0; step < 4; ++step) {
        // Turns the sprite on show into its index in the sheet. A sprite that is not in the sheet
        // would give 3 and fail the comparison.
        shown.push_back(int(std::find(frames.begin(), frames.end(), image.sprite) - frames.begin()));
        Run(0.1f);
    }
    // Samples lie 0.1 seconds apart and each finds the next sprite, with the first one back after
    // the third.
    EXPECT_THAT(shown, testing::ElementsAre(0, 1, 2, 0));

    image.GetNode().SetActive(false);
    image.GetNode().SetActive(true);
    const engine::Sprite stopped = image.sprite;
    Run(0.3f);
    EXPECT_EQ(image.sprite, stopped) << "switching off ends the animation for good";
}

TEST_F(Effects, AWorldSpriteStaysUprightUnderATurningParent) {
    engine::Node& parent = engine::SceneManager::CreateNode("Wheel");
    engine::Node& sprite = parent.AddChild("Marker");
    sprite.Add<WorldSpriteHandler>();
    parent.SetLocalRotation(40);
    Run(1 / 60.f);
    // Rotation is measured in the world. Under a parent turned by 40 degrees the marker must hold
    // a local turn of -40 to read 0.
    EXPECT_NEAR(sprite.Rotation(), 0, 1e-4);
}

TEST_F(Effects, AFlashLastsWhileItsColourStaysFull) {
    auto& owner = engine::SceneManager::CreateNode("Hit").Add<engine::Component>();
    const engine::Color old{0.2f, 0.4f, 0.6f, 1};
    auto brief = std::make_shared<engine::Material>();
    auto strong = std::make_shared<engine::Material>();
    Run(1 / 60.f);

    Velmora::SimpleVelmVFX::PlayGotHitFX(owner, brief, old, 1, 0.5f);
    Velmora::SimpleVelmVFX::PlayGotHitFX(owner, strong, old, 2, 1);
    // No frame has run since the two calls, so the first step of a flash is taken inside the call
    // itself.
    EXPECT_LT(brief->color.a, 1);
    EXPECT_GE(strong->color.a, 1);
    Run(0.1f);
    EXPECT_EQ(brief->color, old) << "an intensity of 1 flashes for one step";
    // By now 0.4 seconds have passed and the strong flash still holds; at 0.6 the old colour is
    // back, so these two checks enclose the moment it ends.
    Run(0.3f);
    EXPECT_GE(strong->color.a, 1);
    Run(0.2f);
    EXPECT_EQ(strong->color, old) << "done once the factor falls below 1";
}

TEST_F(Effects, ScaleInGrowsOnUnscaledTimeToTheNodesOwnScale) {
    auto& owner = engine::SceneManager::CreateNode("Holder").Add<engine::Component>();
    engine::Node& badge = owner.GetNode().AddChild("Badge");
    // The sides differ so that the end of the growth can be told from the way there. This scale
    // has to be read as the goal before the routine sets it to 0.
    badge.SetLocalScale({2, 1});
    // With game time stopped, the badge can grow only if the routine counts unscaled time.
    engine::Time::SetScale(0);
    owner.StartRoutine(Velmora::GameUtils::ScaleInAnim(badge));
    EXPECT_EQ(badge.LocalScale(), engine::Vec2(0));
    Run(0.1f);
    EXPECT_GT(badge.LocalScale().x, 0.3f);
    // Halfway both sides are equal although the goal is 2 by 1, so the node's own proportions
    // return only at the end.
    EXPECT_FLOAT_EQ(badge.LocalScale().x, badge.LocalScale().y) << "all sides grow alike";
    Run(0.5f);
    EXPECT_EQ(badge.LocalScale(), engine::Vec2(2, 1));
    // Normal time is back before the delayed call below is measured. That call is due after 0.5
    // seconds and is checked at 0.4 and 0.6, where it must have run exactly once.
    engine::Time::SetScale(1);

    int calls = 0;
    owner.StartRoutine(Velmora::GameUtils::ExcuteFunctionIE(owner.Bind([&] { ++calls; }), 0.5f));
    Run(0.4f);
    EXPECT_EQ(calls, 0);
    Run(0.2f);
    EXPECT_EQ(calls, 1);
}

TEST_F(Effects, ThePointerToolsSeeWhatOfTheUiLiesUnderThePointer) {
    engine::Image& image = AddImage(*canvas, {0, 0});
    Run(1 / 60.f);
    engine::Input::FeedMove(OnScreen(image.GetNode()));
    Run(1 / 60.f);
    EXPECT_TRUE(GameTool::IsPointerOverUIObject());
    EXPECT_TRUE(GameTool::IsPointerOverUIElement());
    // Just one hit: the canvas that holds the image is not reported as an element under the
    // pointer.
    ASSERT_EQ(GameTool::GetEventSystemRaycastResults().size(), 1u);
    EXPECT_EQ(GameTool::GetEventSystemRaycastResults()[0].node.Get(), &image.GetNode());

    engine::Input::FeedMove(OnScreen(image.GetNode()) + engine::Vec2(0, 200));
    Run(1 / 60.f);
    EXPECT_FALSE(GameTool::IsPointerOverUIObject());
    EXPECT_FALSE(GameTool::IsPointerOverUIElement());
}

TEST_F(Effects, ACutoutImageShowsEverywhereButInItsMask) {
    // A fully transparent background leaves an alpha near 0 wherever nothing was drawn, which is
    // how the open hole is recognised.
    camera->backgroundColor = {0, 0, 0, 0};
    engine::Node& hole = canvas->AddChild("Spotlight");
    hole.Add<engine::Image>().GetRect().SetSizeDelta({400, 400});
    // The mask image marks out the shape but is not drawn itself; otherwise it would fill the
    // hole.
    hole.Add<engine::Mask>().showMaskGraphic = false;
    auto& dark = hole.AddChild("Dark").Add<Velmora::CutoutImageMask>();
    dark.color = {1, 0, 0, 1};
    // With both anchors at the centre the size does not depend on the parent, so the dark sheet
    // can reach far beyond the 400 x 400 mask it belongs to. An ordinary child of a mask would
    // show only inside it.
    dark.GetRect().SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f}).SetSizeDelta({1080, 1920});
    Run(1 / 60.f);

    const engine::Picture picture = camera->Render(108, 192);
    ASSERT_FALSE(picture.Empty());
    // (54, 96) is the middle of the 108 x 192 picture and lies in the hole; the other two points
    // lie near opposite corners, outside it.
    EXPECT_LT(picture.At(54, 96).a, 0.1f) << "the mask's shape stays open";
    EXPECT_GT(picture.At(5, 5).r, 0.9f);
    EXPECT_GT(picture.At(100, 180).a, 0.9f);
}

}  // namespace
