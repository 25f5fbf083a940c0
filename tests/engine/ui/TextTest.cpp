/*
 * Checks when a text is laid out, how markup and typed text are shown, and which texts count as
 * visible. Layout work is measured by a counter that may rise by one for a real change and not at
 * all otherwise. The input field test feeds text and keys through Input after a tap has given the
 * field the focus.
 */
#include "engine/ui/Text.h"

#include "UiFixture.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Inspection.h"
#include "engine/ui/Layout.h"

namespace engine {
namespace {

class Texts : public UiFixture {
protected:
    Text& AddText(const std::string& content, Vec2 size = {600, 120}) {
        Text& text = AddRect("Text", {0, 0}, size).Add<Text>();
        text.SetText(content);
        return text;
    }
    // Passes true as the second argument of Frame, which Run leaves at its default; the layout
    // counts are read after such frames.
    void DrawFrames(int frames) {
        while (frames-- > 0) engine.Frame(Engine::kFixedStep, true);
    }
};

TEST_F(Texts, IsLaidOutAgainOnlyWhenItChanges) {
    Text& text = AddText("Score");
    DrawFrames(3);
    EXPECT_EQ(text.LayoutCount(), 1);

    // Setting the same string again is no change, and neither position nor colour alters the shape
    // of the lines.
    text.SetText("Score");
    text.GetNode().SetLocalPosition({40, 300});  // moving needs no new layout
    text.color.a = 0.5f;
    DrawFrames(3);
    EXPECT_EQ(text.LayoutCount(), 1);

    text.SetText("Score 10");
    DrawFrames(2);
    EXPECT_EQ(text.LayoutCount(), 2);
    text.GetRect().SetSizeDelta({800, 120});
    DrawFrames(2);
    EXPECT_EQ(text.LayoutCount(), 3);
    // The style is a plain field with no setter to report the change, yet the next frames have to
    // notice it.
    text.style.size = 60;
    DrawFrames(2);
    EXPECT_EQ(text.LayoutCount(), 4);
}

TEST_F(Texts, MarkupIsReadOnlyWhenAskedForAndNeverInWhatIsTyped) {
    Text& plain = AddText("<color=#FF0000>red</color>");
    Text& rich = AddText("<color=#FF0000>red</color> and <link=\"terms\">terms</link>");
    rich.style.markup = true;
    EXPECT_EQ(plain.ShownText(), "<color=#FF0000>red</color>");
    EXPECT_EQ(rich.ShownText(), "red and terms");
    EXPECT_EQ(rich.LinkId(0), "terms");
    const auto link = rich.LinkPosition(0);
    ASSERT_TRUE(link);
    EXPECT_EQ(rich.FindLink(*link), 0);
    // At -290 the point lies near the left edge of a 600 wide box, away from the link, and -1
    // stands for no link.
    EXPECT_EQ(rich.FindLink(ScreenOf(rich.GetNode(), {-290, 0})), -1);

    Node& field = AddRect("Field", {0, -400}, {600, 120});
    field.Add<Image>();
    InputField& input = field.Add<InputField>();
    input.textComponent = AddRect("Typed", {0, 0}, {560, 100}, &field).Add<Text>();
    // Markup is switched on deliberately: the field has to show typed tags as they are even so.
    input.textComponent->style.markup = true;
    input.characterLimit = 12;
    std::string lastValue;
    input.onValueChanged.Subscribe(&field, [&](std::string value) { lastValue = std::move(value); });
    Run();
    Tap(ScreenOf(field));
    ASSERT_TRUE(input.IsFocused());
    // The tags and the letter make 8 characters, as é counts once despite its two bytes, and the
    // line break is dropped. Four digits then reach the limit of 12, and Backspace takes the 4
    // away.
    Input::FeedText("<b>é</b>\n");
    Input::FeedText("123456789");
    Input::FeedKey(Key::Backspace);
    // Enter gives up the focus, and what was typed before it is kept.
    Input::FeedKey(Key::Enter);
    Run(4);
    EXPECT_FALSE(input.IsFocused());
    EXPECT_EQ(input.GetText(), "<b>é</b>123");  // 12 characters, the last one taken back
    EXPECT_EQ(lastValue, "<b>é</b>123");
    EXPECT_EQ(input.textComponent->ShownText(), "<b>é</b>123");
}

TEST_F(Texts, ASizeFitterFollowsItsTextAndVisibleTextsLeaveOutHiddenOnes) {
    // Starts with no size at all, so a width above 0 can come only from the fitter.
    Text& grown = AddText("Short", {0, 0});
    grown.GetNode().Add<ContentSizeFitter>().fitWidth = true;
    Run();
    const float shortWidth = grown.GetRect().Size().x;
    EXPECT_GT(shortWidth, 0);
    grown.SetText("A good deal longer");
    Run();
    EXPECT_GT(grown.GetRect().Size().x, shortWidth * 2);

    Text& hidden = AddText("Hidden");
    hidden.GetNode().Add<CanvasGroup>().alpha = 0;
    // The canvas reaches about 540 units from its middle, so 3000 puts the text far outside the
    // screen although it is neither hidden nor inactive.
    AddText("Off screen").GetRect().SetAnchoredPosition({3000, 0});
    EXPECT_EQ(VisibleTexts(), std::vector<std::string>{"A good deal longer"});
}

}  // namespace
}  // namespace engine
