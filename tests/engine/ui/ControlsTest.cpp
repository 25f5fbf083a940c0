/*
 * Drives a slider, a dropdown and an animator through real engine frames and checks the state they
 * end in. The pointer tests feed screen positions to Input through the fixture, whose press, move
 * and release helpers each run a frame, so the next expectation sees the event handled. The
 * animator test needs no pointer: it reads the poses that the state functions record.
 */
#include "UiFixture.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Inspection.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

class Controls : public UiFixture {};

TEST_F(Controls, ASliderFollowsThePointerAlongItsTrack) {
    Node& track = AddRect("Track", {0, 0}, {600, 80});
    track.Add<Image>();
    Slider& slider = track.Add<Slider>();
    Node& fill = AddRect("Fill", {0, 0}, {0, 0}, &track);
    fill.Get<RectTransform>()->Stretch();
    slider.fillRect = fill.Get<RectTransform>();
    std::vector<float> heard;
    slider.onValueChanged.Subscribe(&track, [&](float value) { heard.push_back(value); });
    Run();

    // The track spans -300 to 300 about its middle, so -150 gives (-150 + 300) / 600 = 0.25, and
    // 180 in the next move gives 0.8.
    Press(ScreenOf(track, {-150, 0}));
    EXPECT_NEAR(slider.Value(), 0.25f, 1e-4f);
    MoveTo(ScreenOf(track, {180, 0}));
    MoveTo(ScreenOf(track, {900, 0}));  // beyond the end
    Release(ScreenOf(track, {900, 0}));
    EXPECT_EQ(slider.Value(), 1);
    EXPECT_EQ(fill.Get<RectTransform>()->Size().x, 600);

    slider.maxValue = 10;
    slider.wholeNumbers = true;
    // Whole numbers round 7.6 to 8, and the fill then takes 8 / 10 of the 600 wide track, hence
    // 480.
    slider.SetValue(7.6f);
    EXPECT_EQ(slider.Value(), 8);
    EXPECT_NEAR(fill.Get<RectTransform>()->Size().x, 480, 1e-3f);
    slider.SetValue(8);
    EXPECT_EQ(heard.size(), 4u);  // 0.25, 0.8, 1 and 8: no event without a change
}

TEST_F(Controls, ADropdownUnfoldsItsRowsAboveAllAndTakesTheOneTapped) {
    Node& node = AddRect("Dropdown", {0, 300}, {500, 120});
    node.Add<Image>();
    Dropdown& dropdown = node.Add<Dropdown>();
    dropdown.captionText = AddRect("Caption", {0, 0}, {460, 100}, &node).Add<Text>();
    dropdown.SetOptions({"Reef", "Orbit", "Bakery"});
    AddButton("Below", {0, 120}, {500, 120});  // under the unfolded list
    int changes = 0;
    dropdown.onValueChanged.Subscribe(&node, [&](int) { ++changes; });
    Run();
    EXPECT_EQ(dropdown.captionText->GetText(), "Reef");

    Tap(ScreenOf(node));
    ASSERT_TRUE(dropdown.IsExpanded());
    std::vector<ControlInfo> rows = ReachableControls();
    // Other controls may be reported too, so the list is cut down to the rows. They stand in the
    // order of the options, which makes rows[2] "Bakery".
    std::erase_if(rows, [](const ControlInfo& row) { return row.name != "Dropdown.Select"; });
    ASSERT_EQ(rows.size(), 3u);
    Tap(rows[2].point);
    EXPECT_FALSE(dropdown.IsExpanded());
    EXPECT_EQ(dropdown.Value(), 2);
    EXPECT_EQ(dropdown.captionText->GetText(), "Bakery");
    EXPECT_EQ(clicks["Below"], 0);

    Tap(ScreenOf(node));
    // A tap outside folds the list without choosing, so the value stays 2 and the one change
    // counted is that of the tapped row.
    Tap(ScreenOf(node, {0, 400}));  // beside the list
    Run();
    EXPECT_FALSE(dropdown.IsExpanded());
    EXPECT_EQ(dropdown.Value(), 2);
    EXPECT_EQ(changes, 1);
}

TEST_F(Controls, AnAnimatorPlaysItsFirstStateUntilATriggerStartsAnother) {
    Animator& animator = AddRect("Line", {0, 0}, {100, 10}).Add<Animator>();
    std::vector<std::pair<std::string, float>> poses;
    animator.AddState("idle", [&](float t) { poses.emplace_back("idle", t); });
    animator.AddState("alert", [&](float t) { poses.emplace_back("alert", t); });
    Run(2);
    EXPECT_EQ(animator.CurrentState(), "idle");
    animator.SetTrigger("alert");
    // The trigger poses the new state at time 0 at once, before another frame runs.
    EXPECT_EQ(poses.back(), std::make_pair(std::string("alert"), 0.f));
    Run(3);
    EXPECT_NEAR(poses.back().second, 3 * Engine::kFixedStep, 1e-4f);
    // A trigger that names no state leaves the current one playing.
    animator.SetTrigger("missing");
    Run();
    EXPECT_EQ(animator.CurrentState(), "alert");
}

}  // namespace
}  // namespace engine
