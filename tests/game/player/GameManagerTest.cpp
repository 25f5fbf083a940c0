/*
 * Exercises the game manager's rules for the player's record: wallet, booster counts, themes,
 * flag, best score, game in progress and a duplicate manager. Each test gets a new run with a
 * listener on three events, calls the manager, then checks the record in memory, the stored one or
 * the events raised. The listener also copies the stored record whenever an event arrives, which
 * lets the tests tell whether a change was saved before or after it was announced.
 */
#include <gmock/gmock.h>

#include <climits>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/core/SceneManager.h"
#include "game/foundation/sound/BackgroundMusic.h"
#include "game/foundation/sound/SoundFXManager.h"
#include "platform/Platform.h"
#include "support/GameTest.h"

namespace {

/// The game manager of a fresh run, and what it raises.
class GameManagerTest : public GameTest {
protected:
    GameManagerTest() {
        StartIn();
        engine::Node& listener = engine::SceneManager::CreateNode("Listener");
        _listener = listener.Add<engine::Component>();
        // Only the first entry names its type; it fixes the type of the list, so the others can be
        // bare braces.
        for (auto [event, name] : {std::pair{&GameManager::OnCoinChange, "coins"},
                                   {&GameManager::OnFlagChange, "flag"},
                                   {&GameManager::OnNotEnoughCoin, "not enough"}}) {
            // The name is copied through an initializer, since C++17 does not let a lambda capture
            // a structured binding directly.
            event->Subscribe(_listener.Get(), [this, name = std::string(name)] {
                raised.push_back(name);
                // Overwritten by each event, so it holds the store as it was at the latest one.
                storedAtRaise = platform::Store().Dump("UserData");
            });
        }
    }

    static GameManager& Manager() { return *GameManager::Instance; }
    static std::string Stored() { return platform::Store().Dump("UserData"); }
    /// Sets the wallet and saves it, as a purchase would have.
    static void HaveCoins(int coins) {
        // Set directly and not through AddCoin, so no event lands in raised before the test's own
        // calls.
        Player().currentCoin = coins;
        Manager().QuickSave();
    }

    std::vector<std::string> raised;
    std::string storedAtRaise;

private:
    engine::Ref<engine::Component> _listener;
};

TEST_F(GameManagerTest, AFreshRecordHasTheDefaultsAndIsNotWrittenUntilAChange) {
    EXPECT_EQ(Player(), UserData());
    EXPECT_EQ(engine::Engine::Get().targetFrameRate, 60);
    EXPECT_FALSE(platform::Store().HasKey("UserData"));
}

TEST_F(GameManagerTest, TheWalletRefusesWhatItCannotBear) {
    HaveCoins(30);
    const std::string before = Stored();

    // 30 - 50 would be -20, so the whole debit is refused: nothing is taken and nothing is saved.
    Manager().AddCoin(-50);
    EXPECT_EQ(Player().currentCoin, 30);
    EXPECT_THAT(raised, testing::ElementsAre("not enough"));
    EXPECT_EQ(Stored(), before);

    raised.clear();
    Manager().AddCoin(0);
    EXPECT_TRUE(raised.empty());

    // Spending exactly the whole balance is allowed, as it ends at 0 and not below.
    Manager().AddCoin(-30);
    EXPECT_EQ(Player().currentCoin, 0);
    EXPECT_THAT(raised, testing::ElementsAre("coins"));
    EXPECT_EQ(storedAtRaise, before) << "listeners hear of the change before it is saved";
    EXPECT_NE(Stored(), before);
}

TEST_F(GameManagerTest, TheWalletRefusesACreditPastItsLimit) {
    HaveCoins(INT_MAX - 10);
    // INT_MAX - 10 + 11 is one past the largest int, so the credit is refused whole, not cut to
    // fit; the 10 added next lands exactly on the limit.
    Manager().AddCoin(11);
    EXPECT_EQ(Player().currentCoin, INT_MAX - 10);
    EXPECT_THAT(raised, testing::ElementsAre("not enough"));
    Manager().AddCoin(10);
    EXPECT_EQ(Player().currentCoin, INT_MAX);
}

TEST_F(GameManagerTest, BoosterCountsStopAtZeroAndAtTheLimit) {
    // Pairs an adding method with the field it changes, as member pointers, so one loop body
    // checks all three boosters.
    struct Booster {
        void (GameManager::*add)(int);
        int UserData::*count;
    };
    for (auto [add, count] : {Booster{&GameManager::AddBomb, &UserData::bombCount},
                              {&GameManager::AddRainbow, &UserData::colorfullObjCount},
                              {&GameManager::AddDice, &UserData::randomDestroyCount}}) {
        // 2 - 5 stops at 0 and leaves no debt, so the 3 added next counts in full; 3 + INT_MAX
        // then stops at INT_MAX. Where the wallet refuses a change, the boosters clamp it.
        Player().*count = 2;
        (Manager().*add)(-5);
        EXPECT_EQ(Player().*count, 0);
        (Manager().*add)(3);
        EXPECT_EQ(Player().*count, 3);
        (Manager().*add)(INT_MAX);
        EXPECT_EQ(Player().*count, INT_MAX) << "a full count must not wrap round";
    }
    // The key is removed first, so that finding it again proves a save took place.
    platform::Store().Delete("UserData");
    Manager().AddBomb(0);
    EXPECT_TRUE(platform::Store().HasKey("UserData")) << "a change of 0 still saves";
}

TEST_F(GameManagerTest, ThemesAreOwnedOnceAndOnlyOwnedOnesAreSelected) {
    Manager().AddShopObjectTheme("1");
    EXPECT_FALSE(platform::Store().HasKey("UserData")) << "an owned theme is neither added nor saved";

    // Theme 2 is not owned yet, so selecting it leaves 1 in place.
    Manager().ChangeObjectTheme("2");
    EXPECT_EQ(Player().currentObjectThemeID, "1");
    Manager().AddShopObjectTheme("2");
    EXPECT_THAT(Player().unlockedObjectTheme, testing::ElementsAre("1", "2"));
    EXPECT_EQ(Player().currentObjectThemeID, "2");
    Manager().ChangeObjectTheme("1");
    EXPECT_EQ(Player().currentObjectThemeID, "1");
    Manager().AddShopObjectTheme("2");
    EXPECT_EQ(Player().currentObjectThemeID, "1") << "buying an owned theme again selects nothing";

    Manager().ChangeBGTheme("3");
    EXPECT_EQ(Player().currentBGThemeID, "1");
    Manager().AddShopBGTheme("3");
    EXPECT_THAT(Player().unlockedBGTheme, testing::ElementsAre("1", "3"));
    EXPECT_EQ(Player().currentBGThemeID, "1") << "a new background is owned, not chosen";
    Manager().ChangeBGTheme("3");
    EXPECT_EQ(Player().currentBGThemeID, "3");
    EXPECT_FALSE(Player().HasBGTheme("3 "));
}

TEST_F(GameManagerTest, AChangedFlagIsSavedBeforeItsListenersHear) {
    Manager().ChangeFlag("1");
    EXPECT_TRUE(raised.empty());
    Manager().ChangeFlag("fr");
    EXPECT_THAT(raised, testing::ElementsAre("flag"));
    // The store already holds the new flag when the event arrives. With coins the order is the
    // reverse: a listener that reads the store then finds the old sum.
    EXPECT_THAT(storedAtRaise, testing::HasSubstr("\"fr\""));
}

TEST_F(GameManagerTest, TheBestScoreOnlyRisesAndIsSavedEitherWay) {
    Manager().GetNewScore(120);
    Manager().GetNewScore(80);
    EXPECT_EQ(Player().hightScore, 120);
    // 80 does not replace 120, and the stored record still says so after the second call.
    EXPECT_THAT(Stored(), testing::HasSubstr("\"hightScore\":120"));
}

TEST_F(GameManagerTest, ANewGameResetsTheGameInProgressButNotItsFailure) {
    Manager().SaveIngame(7, 900, 12, false, false);
    EXPECT_EQ(Player().currentLevel, 7);
    EXPECT_EQ(Player().currentPoint, 900);
    EXPECT_EQ(Player().ingameTotalCoin, 12);
    EXPECT_FALSE(Player().canContinue);
    EXPECT_FALSE(Player().secondChance);

    Player().isGameFailed = true;
    Manager().NewGame();
    // The failure flag is the one field expected to differ from a default record, so a changed
    // field that the reset missed would show here.
    UserData expected;
    expected.isGameFailed = true;
    EXPECT_EQ(Player(), expected);
    EXPECT_THAT(Stored(), testing::HasSubstr("\"currentPoint\":0"));

    Manager().OnRated();
    EXPECT_TRUE(Player().isRated);
}

TEST_F(GameManagerTest, TheWalletAndTheSwitchesSurviveARestart) {
    Manager().AddCoin(250);
    SoundFXManager::Instance->SetSoundOn(false);
    SoundFXManager::Instance->SetVibrateOn(false);
    BackgroundMusic::Instance->SetBgmOn(false);
    game->Wait(0.1);

    // The second start has to read the coins and the three switches back from the store.
    StartIn();
    EXPECT_EQ(Player().currentCoin, 250);
    EXPECT_FALSE(SoundFXManager::Instance->SoundOn());
    EXPECT_FALSE(SoundFXManager::Instance->VibrateOn());
    EXPECT_FALSE(BackgroundMusic::Instance->BgmOn());
    EXPECT_TRUE(BackgroundMusic::Instance->m_audioSource->IsMuted());
}

TEST_F(GameManagerTest, ASecondManagerGoesAndTheFirstKeepsItsRecord) {
    Manager().AddCoin(40);
    engine::Ref<GameManager> first = GameManager::Instance;
    // Moved off 60, so that finding 60 again shows that the second manager's wake-up set it.
    engine::Engine::Get().targetFrameRate = 30;
    engine::Ref<GameManager> second = engine::SceneManager::CreateNode("Duplicate").Add<GameManager>();
    EXPECT_FALSE(second) << "it reads as gone at once";
    EXPECT_EQ(engine::Engine::Get().targetFrameRate, 60) << "its own wake-up still ran";
    game->Frame();
    EXPECT_EQ(GameManager::Instance, first);
    EXPECT_EQ(Player().currentCoin, 40);
}

}  // namespace
