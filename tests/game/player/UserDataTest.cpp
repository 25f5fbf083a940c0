/*
 * Checks how the player's record is written and what a damaged or incomplete save turns into on
 * loading. Three tests plant JSON under the record's key, start the game on it and look at the
 * resulting record; one goes the other way, from a saved record to its JSON, and the last needs no
 * running game. On loading, a bad field is repaired by itself and the good ones beside it are
 * kept.
 */
#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "platform/Platform.h"
#include "support/GameTest.h"

namespace {

/// Records stored by earlier versions, or damaged, and what the game makes of them.
class StoredRecord : public GameTest {
protected:
    /// Starts the game on a save that holds this JSON under "UserData".
    void StartWith(const nlohmann::json& stored) {
        // This launch provides the store to write into; the save is committed before StartIn
        // begins the run that reads it.
        Launch();
        platform::Store().Save("UserData", platform::Record(stored));
        platform::Store().Commit();
        StartIn();
    }
};

TEST_F(StoredRecord, IsWrittenFieldByFieldUnderItsNames) {
    StartIn();
    Player().userName = "Mara";
    Player().unlockedPets = {"cat"};
    GameManager::Instance->QuickSave();
    const auto stored = nlohmann::json::parse(platform::Store().Dump("UserData"));
    // Counts the fields of the whole record, so adding or dropping one changes this number.
    EXPECT_EQ(stored.size(), 21u);
    EXPECT_EQ(stored["userName"], "Mara");
    EXPECT_EQ(stored["unlockedPets"], nlohmann::json({"cat"}));
    EXPECT_EQ(stored["isFirstTimeOpen"], true);
    EXPECT_EQ(stored["currentLevel"], 1);
}

TEST_F(StoredRecord, AFieldThatIsMissingOrOfTheWrongTypeTakesItsDefaultAndTheRestIsKept) {
    // The number for userName and the string for hightScore are treated as missing and give
    // defaults, while 75 coins and 4 bombs stay.
    StartWith({{"currentCoin", 75},
               {"userName", 12},
               {"hightScore", "lots"},
               {"bombCount", 4},
               {"unlockedObjectTheme", {"1", "3"}},
               {"currentObjectThemeID", "3"}});
    UserData expected;
    expected.currentCoin = 75;
    expected.bombCount = 4;
    expected.unlockedObjectTheme = {"1", "3"};
    expected.currentObjectThemeID = "3";
    EXPECT_EQ(Player(), expected);
}

TEST_F(StoredRecord, NullListsAreRepairedAndEmptyOnesKept) {
    StartWith({{"unlockedPets", nullptr}, {"unlockedObjectTheme", nullptr}, {"unlockedBGTheme", nullptr}});
    EXPECT_TRUE(Player().unlockedPets.empty());
    EXPECT_THAT(Player().unlockedObjectTheme, testing::ElementsAre("1"));
    EXPECT_THAT(Player().unlockedBGTheme, testing::ElementsAre("1"));

    // An empty list is a valid value and stays empty, unlike null, which becomes the list with
    // theme 1.
    StartWith({{"unlockedBGTheme", nlohmann::json::array()}});
    EXPECT_TRUE(Player().unlockedBGTheme.empty());
}

TEST_F(StoredRecord, ANegativeCountIsTakenAsZero) {
    // Only the negative values change: -40 and -1 become 0, and 300 stays.
    StartWith({{"currentCoin", -40}, {"randomDestroyCount", -1}, {"hightScore", 300}});
    EXPECT_EQ(Player().currentCoin, 0);
    EXPECT_EQ(Player().randomDestroyCount, 0);
    EXPECT_EQ(Player().hightScore, 300);
}

TEST(UserDataRecord, ACopyHasEveryFieldAndThemesMatchExactly) {
    UserData changed;
    changed.currentObjectThemeID = "3";
    changed.currentBGThemeID = "2";
    changed.unlockedObjectTheme = {"1", "3"};
    changed.unlockedBGTheme = {"1", "2"};
    changed.secondChance = false;
    changed.unlockedPets = {"dog"};
    const UserData copy = changed;
    EXPECT_EQ(copy, changed);
    changed.unlockedPets.push_back("cat");
    EXPECT_THAT(copy.unlockedPets, testing::ElementsAre("dog")) << "the copy has lists of its own";

    EXPECT_TRUE(UserData().HasObjectTheme("1"));
    EXPECT_FALSE(UserData().HasObjectTheme("2"));
    changed.unlockedObjectTheme = {"reef"};
    EXPECT_FALSE(changed.HasObjectTheme("Reef"));
}

}  // namespace
