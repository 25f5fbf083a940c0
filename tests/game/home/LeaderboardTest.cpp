/*
 * Checks the generated ranking: the scores and ranks drawn around a best score, the random names,
 * and the popup with the player's own row. The first two tests call the data and name code
 * directly. The others drive the popup through its controls and compare the row with the player's
 * record and the store.
 */
#include <algorithm>

#include "engine/core/Content.h"
#include "engine/ui/Text.h"
#include "game/home/HomeFixture.h"
#include "game/home/flags/AllFlagData.h"
#include "game/home/flags/FlagPopup.h"
#include "game/home/ranking/DataContainer.h"
#include "game/home/ranking/RandomNameUtils.h"
#include "game/home/ranking/RankingPopup.h"

namespace {

using NameGenerator::RandomNameUtils;

class Leaderboard : public HomeTest {};

// Expected limits for one best score. For 1234 the scores run from 534 to 1534, which is 700 below
// to 300 above; for 0 the lower limit stops at 0 instead of -700.
struct Band {
    int best;
    int lowestAtLeast, highestAtMost;  ///< Of the generated scores.
    // Inclusive range for the first rank. From best 0 to best 1234 both ends drop by 123, a tenth
    // of the score; equal ends, as with 1005, leave a single possible rank.
    int minRankLow, minRankHigh;
};

TEST_F(Leaderboard, DrawsTenPlayersAroundTheBestScoreAndRanksThePlayerAmongThem) {
    StartHome();
    DataContainer& data = The<DataContainer>();
    const Band bands[] = {
        {0, 0, 300, 9700, 10299},
        {1234, 534, 1534, 9577, 10176},
        {92940, 92240, 93240, 1005, 1005},
        {INT32_MAX - 50, INT32_MAX - 750, INT32_MAX, 1005, 1005},  // the bands stop at the limit
    };
    for (const Band& band : bands) {
        SCOPED_TRACE(band.best);
        // Scores and ranks are random, so one draw could meet the limits by chance; twenty make a
        // stray value likelier to show.
        for (int draw = 0; draw < 20; ++draw) {
            data.CreateRandomList(10, band.best, 100);
            const auto& users = data.GetAllUserInfors();
            ASSERT_EQ(users.size(), 10u);
            // Highest first, with ties accepted, which is why back() is the lowest score and
            // front() the highest in the checks below.
            EXPECT_TRUE(std::is_sorted(users.begin(), users.end(),
                                       [](const auto& a, const auto& b) { return a.score > b.score; }));
            EXPECT_GE(users.back().score, band.lowestAtLeast);
            EXPECT_LE(users.front().score, band.highestAtMost);
            EXPECT_GE(data.minRank, band.minRankLow);
            EXPECT_LE(data.minRank, band.minRankHigh);

            // The player comes after everyone who scores at least as much, and the ranks leave the
            // player's place free.
            const int above = int(std::count_if(users.begin(), users.end(),
                                                [&](const auto& user) { return user.score >= band.best; }));
            EXPECT_EQ(data.RankInList(band.best), data.minRank + above);
            // With minRank 1005 and four users above, rows 0 to 3 hold ranks 1005 to 1008, the
            // player takes 1009 and row 4 goes on at 1010.
            for (int i = 0; i < 10; ++i) EXPECT_EQ(users[i].rank, data.minRank + (i < above ? i : i + 1));
        }
    }
    // A new player comes last.
    data.CreateRandomList(10, 0, 100);
    // No generated score is below 0, so all ten count as at least as good, and index 10 is one
    // past the last of them.
    EXPECT_EQ(data.GetPlayerIndex(0), 10);
}

TEST_F(Leaderboard, DrawsNamesWithoutTouchingTheList) {
    StartHome();
    const auto names = RandomNameUtils::CurrentNamesList().names;
    EXPECT_GE(names.size(), 200u);
    // Asking for as many names as there are is the largest valid request: the result must be the
    // whole list in some order, and one more must throw.
    const auto drawn = RandomNameUtils::GetRandomNames(int(names.size()));
    EXPECT_EQ(RandomNameUtils::CurrentNamesList().names, names);
    EXPECT_TRUE(std::is_permutation(drawn.begin(), drawn.end(), names.begin(), names.end()));
    EXPECT_THROW(RandomNameUtils::GetRandomNames(int(names.size()) + 1), std::out_of_range);
    EXPECT_EQ(engine::Content<AllFlagData>().allFlags.size(), 60u);
}

/// The text of the player's own row.
std::string PlayerRowName(RankingPopup& popup) {
    // Takes the shown text rather than the assigned one, because tags read as markup would be
    // missing only from the former.
    return popup.playerItem->_nameText->ShownText();
}

TEST_F(Leaderboard, ShowsAnyTypedNameLiterallyAndKeepsThePlayersRowInTheList) {
    StartHome();
    Press("RankingPopup.OpenPopup");
    RankingPopup& popup = The<RankingPopup>();
    const std::string names[] = {"<b>Zoë</b> <color=#FF0000>✨", "", std::string(200, 'W'), "李小龍 🐉"};
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        game->Tap("RankingPopup.ChangeUsername");
        // Clears what the previous round left. Thirty presses must cover the field's limit, or
        // leftover letters of the long name would stand before the next one and the prefix check
        // would fail.
        for (int i = 0; i < 30; ++i) game->PressKey("Backspace");
        game->Type(name);
        game->PressKey("Enter");
        game->Wait(0.1);
        const std::string typed = popup.nameInput->GetText();
        EXPECT_TRUE(name.starts_with(typed));  // a long one is cut at the field's limit
        // An empty string is a prefix of every name, so the check above alone would accept a field
        // that lost all its input.
        EXPECT_EQ(typed.empty(), name.empty());
        EXPECT_EQ(GameTool::LoadUserData().userName, typed);
        EXPECT_EQ(popup.playerItem->_nameText->GetText(), typed);
        // Never read as markup: the tags stay in what the row shows.
        if (name.starts_with("<b>")) {
            EXPECT_EQ(PlayerRowName(popup).rfind("<b>", 0), 0u);
        }
        EXPECT_EQ(popup.playerItem->GetNode().Parent(), &popup.contentHolder->GetNode());
        EXPECT_FALSE(popup.playerItem->IsLifted());
    }
}

TEST_F(Leaderboard, ScrollsToTheNewStandingOnceAndPutsTheRowBackWhenClosedMidway) {
    // A last seen score of 40 that differs from the player's best is what makes the popup plan its
    // scroll.
    StartHome([](platform::SaveStore& store) { store.Save("LastHightScore", 40); });
    RankingPopup& popup = The<RankingPopup>();
    EXPECT_TRUE(popup.activeAnim);  // the best score differs from the one last seen
    game->Tap("RankingPopup.OpenPopup");
    game->Wait(0.2);
    EXPECT_TRUE(popup.playerItem->IsLifted());
    game->Wait(0.5);
    game->Tap("RankingPopup.ClosePopup");
    // Checked straight after the tap, with no wait between, so closing has to put the row back at
    // once and not leave it to the interrupted animation.
    EXPECT_FALSE(popup.playerItem->IsLifted());
    EXPECT_EQ(popup.playerItem->GetContent()->LocalPosition(), engine::Vec2(0));
    game->Wait(kPopupTween);

    Press("RankingPopup.OpenPopup");
    EXPECT_FALSE(popup.activeAnim);
    EXPECT_FALSE(popup.playerItem->IsLifted());
    // The first opening stored the best score as seen, which is why the second one has nothing to
    // animate.
    EXPECT_EQ(platform::Store().Load<int>("LastHightScore", -1), Player().hightScore);
}

TEST_F(Leaderboard, APickedFlagShowsOnThePlayersRowAndTheCurrentOneIsLeftAlone) {
    StartHome();
    Press("RankingPopup.OpenPopup");
    Press("FlagPopup.OpenPopup");
    FlagPopup& flags = The<FlagPopup>();
    ASSERT_EQ(flags.listItems.size(), 60u);
    int raised = 0;
    GameManager::OnFlagChange.Subscribe(&flags, [&raised] { ++raised; });

    game->Tap("FlagItem.OnClick");  // the first flag is the player's already
    EXPECT_EQ(raised, 0);
    // The number after # counts from zero, so this is the fifth flag, whose ID is "5".
    game->Tap("FlagItem.OnClick#4");
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(Player().flagID, "5");
    EXPECT_EQ(platform::Store().Dump("UserData").find("\"flagID\":\"5\"") != std::string::npos, true);
    EXPECT_TRUE(flags.listItems[4]->activeFrame->IsActiveSelf());
    EXPECT_FALSE(flags.listItems[0]->activeFrame->IsActiveSelf());
    RankingPopup& ranking = The<RankingPopup>();
    EXPECT_EQ(ranking.playerItem->_flag->sprite.Name(),
              engine::Content<AllFlagData>().GetFlagSprite("5").Name());
}

}  // namespace
