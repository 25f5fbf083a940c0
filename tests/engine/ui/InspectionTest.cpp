/*
 * Checks that the control listing agrees with what a pointer could really hit. One scene holds
 * eight named buttons, six of them out of reach for a different reason each, and a frame is run
 * before the listing is read. The test ends by tapping the reported point of a half covered
 * button, which ties the listing to the event system.
 */
#include "engine/ui/Inspection.h"

#include "UiFixture.h"
#include "engine/ui/ControlName.h"
#include "engine/ui/Mask.h"

namespace engine {
namespace {

class Inspection : public UiFixture {
protected:
    Button& AddControl(const std::string& name, Vec2 at, Node* parent = nullptr) {
        Button& button = AddButton(name, at, {300, 200}, parent);
        // The listing reports this prefixed name, while `clicks` is keyed by the plain node name,
        // so the two lookups below use different strings.
        button.GetNode().Add<ControlName>("Test." + name);
        return button;
    }
    // Points into the given vector, so the result is valid while that vector lives; null when no
    // entry has the name.
    static const ControlInfo* Info(const std::vector<ControlInfo>& all, const std::string& name) {
        for (const ControlInfo& info : all) {
            if (info.name == name) return &info;
        }
        return nullptr;
    }
};

TEST_F(Inspection, ReportsCoveredHiddenClippedAndSwitchedOffControlsAsUnreachable) {
    AddControl("Covered", {0, 0});
    AddControl("HalfCovered", {0, 500});
    AddControl("Open", {0, -500});
    Button& off = AddControl("Off", {-300, -800});
    off.interactable = false;
    AddControl("Disabled", {-300, -300}).SetEnabled(false);
    Node& hidden = AddRect("Hidden", {300, -800}, {300, 200});
    hidden.Add<CanvasGroup>().alpha = 0;
    AddControl("InHidden", {0, 0}, &hidden);
    Node& window = AddRect("Window", {-300, 800}, {300, 200});
    window.Add<Mask>();
    // Lies 300 to 500 above the window's middle, while the mask ends at 100, so no part of it
    // shows.
    AddControl("Clipped", {0, 400}, &window);
    AddControl("Inactive", {300, 800}).GetNode().SetActive(false);

    // A panel over the whole of one control and the left half of another.
    AddRect("Panel", {0, 0}, {400, 300}).Add<Image>().raycastTarget = true;
    // Spans -155 to 5 across a button that spans -150 to 150. The button's middle is covered, so a
    // usable point has to come from the free part to the right.
    AddRect("Strip", {-75, 500}, {160, 200}).Add<Image>().raycastTarget = true;
    Run();

    const auto all = AllControls();
    EXPECT_EQ(all.size(), 8u);
    for (const char* name :
         {"Test.Covered", "Test.Off", "Test.Disabled", "Test.InHidden", "Test.Clipped", "Test.Inactive"}) {
        ASSERT_TRUE(Info(all, name)) << name;
        EXPECT_FALSE(Info(all, name)->reachable) << name;
    }
    for (const char* name : {"Test.HalfCovered", "Test.Open"}) {
        ASSERT_TRUE(Info(all, name)) << name;
        EXPECT_TRUE(Info(all, name)->reachable) << name;
    }

    // The point that it gives is one at which a real tap reaches the control.
    const Vec2 point = Info(all, "Test.HalfCovered")->point;
    Tap(point);
    EXPECT_EQ(clicks["HalfCovered"], 1);
    EXPECT_EQ(ReachableControls().size(), 2u);
}

}  // namespace
}  // namespace engine
