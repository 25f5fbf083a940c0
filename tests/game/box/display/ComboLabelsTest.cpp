#include "engine/ui/Text.h"
#include "game/box/BoxTest.h"
#include "game/box/Lines.h"
#include "game/box/display/ComboCounter.h"
#include "game/box/display/ComboText.h"

namespace {

class ComboLabels : public BoxTest {
protected:
    void SetUp() override {
        StartAt("Game");
        game->Wait(2);  // the glass has been laid out
    }
    ComboCounter& Combo() { return *ComboCounter::Instance; }
    std::vector<ComboText*> Labels() { return Combo().holder->GetAllInChildren<ComboText>(); }
};

TEST_F(ComboLabels, EachMergeOfASeriesShowsItsLabelRisingFromWhereItHappenedForTwoSeconds) {
    const engine::Vec2 merges[] = {{-1.7f, -2}, {-0.2f, -2}, {1.3f, -1.5f}};
    const char* expected[] = {nullptr, "Good!", "Great!"};  // the first merge only opens the window
    for (int i = 0; i < 3; ++i) {
        Combo().Count(merges[i], 3);
        game->Wait(0.1);
        if (!expected[i]) {
            EXPECT_TRUE(Labels().empty());
            continue;
        }
        const auto labels = Labels();
        ASSERT_EQ(labels.size(), std::size_t(i)) << "after merge " << i + 1;
        const ComboText& newest = *labels.back();
        EXPECT_EQ(newest.comboText->GetText(), expected[i]);
        EXPECT_NEAR(newest.GetNode().Position().x, merges[i].x, 0.01f);
        EXPECT_GT(newest.GetNode().Position().y, merges[i].y);  // it rises off the merged object
    }
    game->Wait(1.85);
    EXPECT_EQ(Labels().size(), 1u) << "the first label is gone two seconds after its merge";
    game->Wait(0.2);
    EXPECT_TRUE(Labels().empty());
}

TEST_F(ComboLabels, TheBonusLineStandsHighInTheGlassUnderTheFailLine) {
    Combo().Count({-1, -2}, 3);
    Combo().Count({1, -2}, 4);
    game->Wait(0.5);
    const engine::Vec2 bonus = Combo().comboPointText->GetNode().Position();
    const float failLine = The<BoundCheck>().GetNode().Position().y;
    EXPECT_NEAR(bonus.x, Inside().Center().x, 0.01f);
    EXPECT_LT(bonus.y, failLine - 0.5f);  // clear of the held object, which hangs over the line
    EXPECT_GT(bonus.y, Floor() + 0.75f * (failLine - Floor()));  // above where a pile stands at ease
}

TEST_F(ComboLabels, ASeriesBegunWhileTheLastBonusLineFadesKeepsItsLine) {
    const engine::Text& line = *Combo().comboPointText;
    // Paid, the line waits half a second and then fades for one: a new series in either part of
    // that time must keep its line.
    for (double after : {0.2, 0.9}) {
        SCOPED_TRACE(after);
        Combo().Count({-1, -2}, 3);
        Combo().Count({1, -2}, 4);
        game->Wait(3.1);
        ASSERT_FALSE(Combo().IsCounting()) << "the first series is paid";
        game->Wait(after);
        Combo().Count({-1, -2}, 3);
        Combo().Count({1, -2}, 5);
        game->Wait(2);
        EXPECT_EQ(line.GetText(), "Combo +20");
        EXPECT_NEAR(line.color.a, 1, 0.01);
        game->Wait(1 + 1.6);
        EXPECT_NEAR(line.color.a, 0, 0.01) << "paid, it fades as ever";
    }
}

}  // namespace
