#include <SQLiteCpp/SQLiteCpp.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/DateTime.h"
#include "platform/SaveStore.h"
#include "support/ScratchFolder.h"

namespace {

namespace fs = std::filesystem;
using platform::Record;
using platform::SaveStore;

/// A data folder of its own, with the save store opened on it anew at each `Reopen`.
class SaveStoreTest : public testing::Test {
protected:
    SaveStoreTest() { Reopen(); }
    ~SaveStoreTest() override { store.reset(); }

    SaveStore& Reopen() {
        store.reset();
        store = std::make_unique<SaveStore>(folder.string());
        return *store;
    }
    std::vector<std::string> FilesInFolder() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename());
        std::sort(names.begin(), names.end());
        return names;
    }

    const ScratchFolder scratch{"store"};
    const fs::path folder = scratch.Path();
    std::unique_ptr<SaveStore> store;
};

TEST_F(SaveStoreTest, EveryKindOfValueComesBackAfterARestart) {
    Record record;
    record.Write("name", std::string("Mia"));
    record.Write("coins", 250);
    const auto moment = engine::DateTime(2030, 5, 10, 14, 37, 0);
    store->Save("flag", true);
    store->Save("big", std::int64_t(1) << 40);
    store->Save("ratio", 0.25);
    store->Save("when", moment);
    store->Save("list", std::vector<std::string>{"a", "b"});
    store->Save("record", record);
    store->SetPreference("notifications", "false");
    store->SaveImage("Screenshot.png", {1, 2, 3});
    ASSERT_TRUE(store->Commit());

    SaveStore& again = Reopen();
    EXPECT_TRUE(again.Load("flag", false));
    EXPECT_EQ(again.Load("big", std::int64_t(0)), std::int64_t(1) << 40);
    EXPECT_EQ(again.Load("ratio", 0.0), 0.25);
    EXPECT_EQ(again.Load("when", engine::DateTime()), moment);
    EXPECT_EQ(again.Load("list", std::vector<std::string>{}), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(again.GetPreference("notifications"), "false");
    EXPECT_EQ(again.LoadImage("Screenshot.png"), (std::vector<std::uint8_t>{1, 2, 3}));
    int coins = 0;
    EXPECT_TRUE(again.Load("record", Record()).Read("coins", coins));
    EXPECT_EQ(coins, 250);
}

TEST_F(SaveStoreTest, AValueOfTheWrongTypeReadsAsTheDefaultAndTheOtherFieldsAreKept) {
    Record record;
    record.Write("coins", std::string("many"));
    record.Write("name", std::string("Mia"));
    store->Save("UserData", record);
    store->Save("music_on", std::string("yes"));
    store->Commit();

    const Record loaded = Reopen().Load("UserData", Record());
    int coins = 7;
    std::string name;
    EXPECT_FALSE(loaded.Read("coins", coins));
    EXPECT_EQ(coins, 7);
    EXPECT_TRUE(loaded.Read("name", name));
    EXPECT_EQ(name, "Mia");
    EXPECT_TRUE(store->Load("music_on", true));
}

TEST_F(SaveStoreTest, AnUnreadableFileIsMovedAsideAndTheGameStartsFresh) {
    store.reset();
    std::ofstream(folder / "save.db") << "this is not a database, but it is somebody's save";
    SaveStore& fresh = Reopen();
    EXPECT_FALSE(fresh.HasKey("coins"));
    fresh.Save("coins", 5);
    ASSERT_TRUE(fresh.Commit());

    const auto names = FilesInFolder();
    EXPECT_NE(std::find(names.begin(), names.end(), "save.db.damaged"), names.end());
    std::ifstream aside(folder / "save.db.damaged");
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(aside), {}),
              "this is not a database, but it is somebody's save");
    EXPECT_EQ(Reopen().Load("coins", 0), 5);
}

TEST_F(SaveStoreTest, AWriteThatIsRefusedIsTriedAgainAndNothingStoredIsLost) {
    store->Save("coins", 10);
    ASSERT_TRUE(store->Commit());
    {
        // Another writer holds the file, as a full disk or a slow card would refuse it.
        SQLite::Database other((folder / "save.db").string(), SQLite::OPEN_READWRITE);
        SQLite::Transaction hold(other, SQLite::TransactionBehavior::EXCLUSIVE);
        store->Save("coins", 20);
        EXPECT_FALSE(store->Commit());
        EXPECT_EQ(store->Load("coins", 0), 20) << "what was written stays readable";
    }
    EXPECT_TRUE(store->Commit());
    EXPECT_EQ(Reopen().Load("coins", 0), 20);
}

}  // namespace
