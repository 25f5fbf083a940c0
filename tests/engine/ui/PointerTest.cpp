/*
 * Checks which node a pointer event reaches and what it sets off there. Table cases lay something
 * over a button and tap through it; single tests cover cutouts, masks and the rules of a click;
 * the last group drags, flicks and wheels a scroll view. Input is fed in screen pixels while nodes
 * are sized in canvas units, so ScreenOf and the canvas scale factor link the two. Frames stand
 * for time, which is why holding still and gliding are written as runs of frames.
 */
#include <functional>

#include "UiFixture.h"
#include "engine/ui/Mask.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

/// Something laid over the button "Under"; whether a tap on its middle still clicks the button.
struct Cover {
    const char* name;
    std::function<void(Node& canvas)> build;
    bool clicks;
};

void PrintTo(const Cover& cover, std::ostream* out) {
    *out << cover.name;
}

// Leaves raycastTarget as Image sets it; the "Decoration" case shows that such an image lets taps
// through, so a cover meant to block has to switch it on.
Image& AddCover(Node& parent, Vec2 size = {400, 300}) {
    Node& node = parent.AddChild("Cover");
    node.Add<RectTransform>().SetSizeDelta(size);
    return node.Add<Image>();
}

const Cover kCovers[] = {
    {"TransparentTarget",
     [](Node& canvas) {
         Image& cover = AddCover(canvas);
         // Being invisible does not matter to the pointer: a target with alpha 0 still blocks.
         cover.color.a = 0;
         cover.raycastTarget = true;
     },
     false},
    {"LabelAlone",
     [](Node& canvas) {
         Node& label = canvas.AddChild("Label");
         label.Add<Text>().SetText("Over the button");
         // No RectTransform is added by hand here, so this relies on the Text having brought one
         // along.
         label.Get<RectTransform>()->SetSizeDelta({500, 300});
     },
     true},
    {"Decoration", [](Node& canvas) { AddCover(canvas); }, true},
    {"GroupThatLetsRaysThrough",
     [](Node& canvas) {
         Node& layer = canvas.AddChild("Layer");
         // The group's flag wins over the raycast target inside it.
         layer.Add<CanvasGroup>().blocksRaycasts = false;
         layer.Get<RectTransform>()->Stretch();
         AddCover(layer).raycastTarget = true;
     },
     true},
    {"GroupThatBlocks",
     [](Node& canvas) {
         Node& layer = canvas.AddChild("Layer");
         // The counterpart of the case above: alpha 0 on the group hides the cover but does not
         // let rays through.
         layer.Add<CanvasGroup>().alpha = 0;
         layer.Get<RectTransform>()->Stretch();
         AddCover(layer).raycastTarget = true;
     },
     false},
    {"CutoutHole",
     [](Node& canvas) {
         Image& dimmer = AddCover(canvas, {1080, 1920});
         dimmer.raycastTarget = true;
         // The hole is a sibling of the dimmer, not its child. It spans 50 to each side of the
         // middle, where the tap lands.
         Node& hole = canvas.AddChild("Hole");
         hole.Add<RectTransform>().SetSizeDelta({100, 100});
         dimmer.cutout = hole.Add<CutoutMask>();
     },
     true},
};

class Covers : public UiFixture, public testing::WithParamInterface<Cover> {};

TEST_P(Covers, OnlyRaycastTargetsBlockTheButtonBeneath) {
    Button& under = AddButton("Under", {0, 0});
    AddButton("Beside", {0, 600});
    // Built after the buttons, so that the cover lies on top of them as a later child of the same
    // canvas.
    GetParam().build(canvas->GetNode());
    Run();

    Tap(ScreenOf(under.GetNode()));
    EXPECT_EQ(clicks["Under"], GetParam().clicks ? 1 : 0);
    // Holds in both outcomes, since the pointer rests on either the cover or the button.
    EXPECT_EQ(EventSystem::IsPointerOverUi(), true);
}

INSTANTIATE_TEST_SUITE_P(Ui, Covers, testing::ValuesIn(kCovers),
                         [](const auto& info) { return std::string(info.param.name); });

class Pointer : public UiFixture {};

TEST_F(Pointer, ACutoutDimmerBlocksAllButItsHole) {
    AddButton("InHole", {0, 0});
    Button& beside = AddButton("Beside", {0, 400});
    Image& dimmer = AddCover(canvas->GetNode(), {1080, 1920});
    dimmer.raycastTarget = true;
    Node& hole = AddRect("Hole", {0, 0}, {240, 160});
    dimmer.cutout = hole.Add<CutoutMask>();
    Run();

    Tap(ScreenOf(beside.GetNode()));
    EXPECT_EQ(clicks["Beside"], 0);
    // The ray gives the dimmer itself, which shows that the tap was caught and not merely lost.
    EXPECT_EQ(EventSystem::Raycast(ScreenOf(beside.GetNode())), &dimmer.GetNode());
    // The hole follows what it is fitted to.
    hole.Get<CutoutMask>()->FitTo(*beside.GetNode().Get<RectTransform>());
    Tap(ScreenOf(beside.GetNode()));
    EXPECT_EQ(clicks["Beside"], 1);
}

TEST_F(Pointer, ClicksNeedPressAndReleaseOnTheSameControlAndTheWheelReachesNoButton) {
    Button& first = AddButton("First", {0, 0});
    Button& second = AddButton("Second", {0, 300});
    Run();

    Press(ScreenOf(first.GetNode()));
    EXPECT_TRUE(first.IsPressed());
    // A release over another control ends the press and clicks neither of the two.
    Release(ScreenOf(second.GetNode()));
    EXPECT_FALSE(first.IsPressed());
    EXPECT_EQ(clicks["First"] + clicks["Second"], 0);

    first.interactable = false;
    Tap(ScreenOf(first.GetNode()));
    EXPECT_EQ(clicks["First"], 0);
    first.interactable = true;

    // The secondary button clicks no control.
    Input::FeedPress(ScreenOf(first.GetNode()), PointerButton::Secondary);
    // A frame between press and release keeps them apart, as the Press and Release helpers do for
    // the primary button.
    Run();
    Input::FeedRelease(ScreenOf(first.GetNode()), PointerButton::Secondary);
    Run();
    EXPECT_EQ(clicks["First"], 0);
    Tap(ScreenOf(first.GetNode()));
    EXPECT_EQ(clicks["First"], 1);
}

TEST_F(Pointer, MasksClipTheirChildrenForThePointer) {
    Node& window = AddRect("Window", {0, 0}, {400, 400});
    window.Add<Mask>();
    Button& inside = AddButton("Inside", {0, 0}, {200, 120}, &window);
    // Spans 240 to 360 above the middle, while the window ends at 200, so it lies wholly outside
    // the mask.
    Button& clipped = AddButton("Clipped", {0, 300}, {200, 120}, &window);
    Run();

    Tap(ScreenOf(inside.GetNode()));
    Tap(ScreenOf(clipped.GetNode()));
    EXPECT_EQ(clicks["Inside"], 1);
    EXPECT_EQ(clicks["Clipped"], 0);
}

/// A list of buttons in a scroll view: 600 by 800 units, showing a column 3000 high.
class Scrolling : public UiFixture {
protected:
    Scrolling() {
        Node& view = AddRect("View", {0, 0}, {600, 800});
        scroll = &view.Add<ScrollView>();
        Node& content = AddRect("Content", {0, 0}, {600, 3000}, &view);
        // Anchor and pivot on the top edge make the anchored y of the content 0 at the top of the
        // list. It rises as the list scrolls down, to 3000 - 800 = 2200 at the end.
        content.Get<RectTransform>()->SetAnchor({0.5f, 1}).SetPivot({0.5f, 1});
        scroll->content = content.Get<RectTransform>();
        row = &AddButton("Row", {0, 0}, {500, 150}, &content);
        row->GetRect().SetAnchor({0.5f, 1}).SetAnchoredPosition({0, -200});
        // The frame lets the view place its content before a test asks for the row's screen
        // position.
        Run();
    }
    float ContentY() const { return scroll->content->AnchoredPosition().y; }

    ScrollView* scroll;
    Button* row;
};

TEST_F(Scrolling, ASmallMoveStillClicksButADragScrollsInstead) {
    const Vec2 start = ScreenOf(row->GetNode());
    Press(start);
    MoveTo(start + Vec2(0, 4));  // below the threshold
    Release(start + Vec2(0, 4));
    EXPECT_EQ(clicks["Row"], 1);
    EXPECT_EQ(ContentY(), 0);

    Press(start);
    for (int step = 1; step <= 6; ++step) MoveTo(start + Vec2(0, 10.f * step));
    // Passing the threshold cancels the row's press, so the release below cannot click it: the
    // count stays at 1 from the first tap.
    EXPECT_FALSE(row->IsPressed()) << "the scroll view took the press over";
    for (int frame = 0; frame < 30; ++frame) Run();  // held still, so no flick
    Release(start + Vec2(0, 60));
    EXPECT_EQ(clicks["Row"], 1);
    // The content has moved by the whole 60 pixels, so the part of the drag below the threshold is
    // not lost. Dividing by the scale factor turns pixels into canvas units: at 0.5 that is 120.
    EXPECT_NEAR(ContentY(), 60 / canvas->ScaleFactor(), 0.01f);
    Run(30);
    EXPECT_NEAR(ContentY(), 60 / canvas->ScaleFactor(), 0.01f);
}

TEST_F(Scrolling, AFlickGlidesOnSlowsDownAndStopsAtTheEnd) {
    const Vec2 start = ScreenOf(row->GetNode());
    Press(start);
    for (int step = 1; step <= 5; ++step) MoveTo(start + Vec2(0, 30.f * step));
    // Released in the place of the last move with no frames held still, so the speed of the drag
    // carries over into the glide.
    Release(start + Vec2(0, 150));
    const float released = ContentY();
    Run(5);
    const float early = ContentY() - released;
    Run(5);
    // Distance of the second five frames alone; it has to be smaller than that of the first five,
    // but not yet zero.
    const float later = ContentY() - released - early;
    EXPECT_GT(early, 40);
    EXPECT_LT(later, early) << "it slows down";
    EXPECT_GT(later, 0);
    Run(600);
    const float rest = ContentY();
    Run(10);
    // Compared exactly, since a glide that creeps on by tiny steps would not count as rest.
    EXPECT_EQ(ContentY(), rest) << "and comes to rest";

    // A long, fast flick ends exactly at the bottom.
    for (int flick = 0; flick < 4; ++flick) {
        Press(start);
        for (int step = 1; step <= 4; ++step) MoveTo(start + Vec2(0, 60.f * step));
        Release(start + Vec2(0, 240));
    }
    Run(600);
    EXPECT_NEAR(ContentY(), 3000 - 800, 0.01f);
    // The normalized position runs the other way from ContentY: 0 is the bottom of the content.
    EXPECT_NEAR(scroll->VerticalNormalizedPosition(), 0, 1e-4f);
}

TEST_F(Scrolling, TheWheelMovesByNotchesWithinTheContent) {
    // The wheel acts on what lies under the pointer, so the pointer is brought over the list
    // first.
    Input::FeedMove(ScreenOf(row->GetNode()));
    Input::FeedWheel({0, 1});  // away from the player: already at the top
    Run();
    EXPECT_EQ(ContentY(), 0);
    Input::FeedWheel({0, -2});
    Run();
    // Two notches towards the player give 240 units, that is 120 a notch.
    EXPECT_NEAR(ContentY(), 240, 0.01f);
    // Takes effect at once; the expectation after it needs no frame.
    scroll->SetVerticalNormalizedPosition(0);
    EXPECT_NEAR(ContentY(), 2200, 0.01f);
    Input::FeedWheel({0, -1});
    Run();
    EXPECT_NEAR(ContentY(), 2200, 0.01f);
}

}  // namespace
}  // namespace engine
