/*
 * Runs the developer tools inside whole scenes and checks them through what a player could see or
 * press. A test puts the settings in place, starts a scene, then presses, taps or steps frames and
 * reads the popup, the frame counter or the interface list. Time matters throughout: the popup
 * opens on the gap between presses, and the counter closes a period by summed frame time. Most
 * tests build a small scene with one canvas, while two load the real game scene, where there is a
 * held object and a full interface.
 */
#include <gmock/gmock.h>

#include "engine/core/Time.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Text.h"
#include "game/box/Spawner.h"
#include "game/debug/CheatHideUI.h"
#include "game/debug/CheatManager.h"
#include "game/debug/FpsControl.h"
#include "scenes/debug/DebugTools.h"
#include "scenes/kit/Widgets.h"
#include "support/GameTest.h"

namespace {

constexpr double kFrame = 1.0 / 60;
const engine::Vec2 kAnywhere{270, 700};

/// A scene with one interface canvas and, with the developer setting, the debug tools.
class CheatTools : public GameTest {
protected:
    // The settings go in before the scene is built, and the builder is the same for both values:
    // with developer false the AddDebugTools call is still made but places nothing.
    void StartWithTools(bool developer = true) {
        UseSettings(developer ? R"({"developer": true})" : R"({"developer": false})");
        StartIn([](engine::Node& scene) {
            scenes::AddCanvas(scene, "Hud");
            scenes::AddDebugTools(scene);
        });
    }

    void Click() {
        game->Press(kAnywhere);
        game->Release();
    }
    /// Two clicks whose presses lie that many frames apart.
    void DoubleClick(int frames) {
        // Press and release take a frame each, so a click already fills two of the frames between
        // the presses. For 18 frames the wait is 16, and the presses lie 18 / 60 = 0.3 seconds
        // apart. The count must be at least 2.
        Click();
        game->Wait((frames - 2) * kFrame);
        Click();
    }
    CheatManager& Cheat() { return The<CheatManager>(); }
};

TEST_F(CheatTools, OnlyTheDeveloperSettingPlacesThemAndTheyStopTheAds) {
    StartWithTools(false);
    EXPECT_FALSE(engine::SceneManager::Find<CheatManager>());
    EXPECT_FALSE(engine::SceneManager::Find<FpsControl>());
    EXPECT_FALSE(engine::SceneManager::Find<CheatHideUI>());
    EXPECT_TRUE(GameManager::Instance->isAdsEnable);

    StartWithTools(true);
    EXPECT_TRUE(engine::SceneManager::Find<FpsControl>());
    EXPECT_TRUE(engine::SceneManager::Find<CheatHideUI>());
    EXPECT_FALSE(GameManager::Instance->isAdsEnable) << "for the rest of the run";
    EXPECT_FALSE(Cheat().isOpening);
}

TEST_F(CheatTools, TwoPressesAtMostThreeTenthsApartOpenThePopup) {
    // 18 frames are exactly 0.3 seconds, so the limit itself still counts as a double press; 19
    // frames are about 0.317 and do not.
    const struct {
        int frames;
        bool opens;
    } cases[] = {{18, true}, {19, false}, {10, true}};
    for (const auto& test : cases) {
        StartWithTools();
        // Without this second the first press would fall into the opening three tenths, where one
        // press is enough, and the 19 frame case would open too.
        game->Wait(1);
        DoubleClick(test.frames);
        EXPECT_EQ(Cheat().isOpening, test.opens) << test.frames << " frames apart";
        // Each case gets a game of its own, so an open popup does not carry over into the next
        // one.
        Quit();
    }
}

// There is no wait before the click here, which is the whole point. The button test below uses the
// same short cut to open the popup with one press.
TEST_F(CheatTools, ASinglePressInTheFirstThreeTenthsOpensIt) {
    StartWithTools();
    Click();
    EXPECT_TRUE(Cheat().isOpening);
}

TEST_F(CheatTools, PressesWhileItIsOpenAreIgnoredAndAfterClosingItTakesTwoAgain) {
    StartWithTools();
    game->Wait(1);
    DoubleClick(6);
    ASSERT_TRUE(Cheat().isOpening);
    game->Wait(0.5);
    Click();
    // The opening presses came after the first second, so a 0 here also shows that opening the
    // popup cleared the time they had left behind.
    EXPECT_EQ(Cheat().lastClickTime, 0) << "a press on the open popup is not counted";

    game->Tap("CheatManager.ClosePopup");
    game->Wait(1);
    EXPECT_FALSE(Cheat().isOpening);
    // This press has no partner since the popup closed, so it only starts the window; the next one
    // comes well within 0.3 seconds and opens it.
    Click();
    EXPECT_FALSE(Cheat().isOpening);
    game->Wait(0.1);
    Click();
    EXPECT_TRUE(Cheat().isOpening);
}

TEST_F(CheatTools, ItsButtonsPayCoinsAndHideAndShowTheInterface) {
    StartWithTools();
    Click();
    game->Wait(0.5);
    const int coins = Player().currentCoin;
    game->Tap("CheatManager.AddCoin");
    EXPECT_EQ(Player().currentCoin, coins + 5000);

    // The list holds the canvas made by StartWithTools. The reference stays good while the node is
    // hidden, because hiding only switches it off.
    engine::Node& hud = *engine::SceneManager::Find<CheatHideUI>()->listUIElements.at(0);
    EXPECT_EQ(hud.name, "Hud");
    game->Tap("CheatManager.HideUI");
    EXPECT_FALSE(hud.IsActiveSelf());
    // This button can still be tapped after the interface is hidden because the popup is not part
    // of what was hidden.
    game->Tap("CheatManager.ShowUI");
    EXPECT_TRUE(hud.IsActiveSelf());
}

TEST_F(CheatTools, TheDropdownListsElevenLevelsAndSwapsTheHeldObject) {
    UseSettings(R"({"developer": true})");
    StartAt("Game");
    // ChangeSpawnBall swaps the object being held, so the test first waits until the spawner has
    // one.
    ASSERT_TRUE(game->WaitUntil([] { return Spawner::Instance && Spawner::Instance->GetCurrent(); }, 10));
    auto& cheat = engine::SceneManager::CreateNode("Cheat").Add<CheatManager>();
    cheat.dropdown = engine::SceneManager::CreateNode("Levels").Add<engine::Dropdown>();
    // The dropdown is assigned after the component is added, and its options are filled in during
    // this first frame.
    game->Frame();
    ASSERT_EQ(cheat.dropdown->Options().size(), 11u);
    EXPECT_EQ(cheat.dropdown->Options().front(), "Level 1");
    EXPECT_EQ(cheat.dropdown->Options().back(), "Level 11");

    // The first and the last entry. Indices count from 0 and levels from 1, so index 0 gives level
    // 1 and index 10 gives level 11.
    for (const int index : {0, 10}) {
        cheat.ChangeSpawnBall(index);
        ASSERT_TRUE(Spawner::Instance->GetCurrent());
        EXPECT_EQ(Spawner::Instance->GetCurrent()->data->level, index + 1);
    }
}

TEST_F(CheatTools, TheFrameCounterShowsTheRateOnceAPollingTime) {
    StartWithTools();
    FpsControl& counter = The<FpsControl>();
    const auto shown = [&] { return counter.FpsText->GetText(); };
    counter.time = 0;
    counter.frameCount = 0;
    // 1/64 has an exact binary value, so the 64 steps add up to one second with no rounding error.
    // The count of 0 afterwards shows that the last step closed a period and started a new one.
    for (int frame = 0; frame < 64; ++frame) game->App().Step(1.f / 64, false);
    EXPECT_EQ(shown(), "FPS: 64");
    EXPECT_EQ(counter.frameCount, 0);

    // A ratio that ends in exactly .5 goes to the even neighbour.
    const std::pair<int, const char*> halves[] = {{4, "FPS: 2"}, {6, "FPS: 4"}};
    // The step adds one frame and 0.0625 seconds, which brings the time to exactly 2. With 4
    // frames before, 5 / 2 = 2.5 is shown as 2; with 6 before, 7 / 2 = 3.5 is shown as 4.
    for (const auto& [before, text] : halves) {
        counter.pollingTime = 2;
        counter.time = 1.9375f;
        counter.frameCount = before;
        game->App().Step(1.f / 16, false);
        EXPECT_EQ(shown(), text);
    }

    engine::Time::SetScale(0);
    const std::string frozen = shown();
    for (int frame = 0; frame < 300; ++frame) game->Frame();
    EXPECT_EQ(shown(), frozen) << "no game time passes at a time scale of 0";
    engine::Time::SetScale(1);
}

TEST_F(CheatTools, InTheGameTheyHideTheWholeInterfaceAndKeepThemselves) {
    UseSettings(R"({"developer": true})");
    StartAt("Game");
    game->Frame();
    const auto& hidden = The<CheatHideUI>().listUIElements;
    // An empty list would let both loops below pass without checking anything.
    ASSERT_FALSE(hidden.empty());
    The<CheatManager>().HideUI();
    for (const auto& element : hidden) EXPECT_FALSE(element->IsActiveSelf()) << element->name;
    // Asking for the hierarchy also covers the parents: the popup would count as inactive if one
    // of the nodes above it had been hidden.
    EXPECT_TRUE(The<CheatManager>().GetNode().IsActiveInHierarchy()) << "the popup itself stays";
    The<CheatManager>().ShowUI();
    for (const auto& element : hidden) EXPECT_TRUE(element->IsActiveSelf()) << element->name;

    engine::SceneManager::LoadScene("Game");
    game->Wait(0.5);
    EXPECT_EQ(engine::SceneManager::FindAll<CheatManager>().size(), 1u) << "one popup a run";
}

}  // namespace
