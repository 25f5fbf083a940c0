/*
 * Tests the save store against real files: each test writes through a store, often commits, and
 * opens a new store on the same folder to see what lasted. Some tests damage, lock or alter the
 * files between two openings, either as plain bytes or through a second SQLite connection. The log
 * tests rely on SQLite's write-ahead log, where commits are appended beside the database until a
 * checkpoint copies them into it. They expect the store to recover what can still be proven and to
 * keep the damaged files under another name.
 */
#include <SQLiteCpp/SQLiteCpp.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <future>

#include "engine/core/DateTime.h"
#include "engine/core/Log.h"
#include "platform/SaveStore.h"
#include "support/ScratchFolder.h"

namespace {

namespace fs = std::filesystem;
using platform::Record;
using platform::SaveStore;

void FlipByte(const fs::path& file, std::uintmax_t offset) {
    std::fstream bytes(file, std::ios::in | std::ios::out | std::ios::binary);
    bytes.seekg(std::streamoff(offset));
    // The mask isn't zero, so the byte is sure to change: 0x00 becomes 0x5a.
    const char byte = char(bytes.get() ^ 0x5a);
    // Reading moved the position that a file stream shares between reads and writes, so without
    // this seek the next byte would be hit.
    bytes.seekp(std::streamoff(offset));
    bytes.put(byte);
}

/// A data folder of its own, with the save store opened on it anew at each `Reopen`.
class SaveStoreTest : public testing::Test {
protected:
    SaveStoreTest() { Reopen(); }
    ~SaveStoreTest() override { store.reset(); }

    SaveStore& Reopen() {
        // Closes the old store before the new one opens, so that two never share the folder. A
        // reference from an earlier Reopen is dead from here on.
        store.reset();
        store = std::make_unique<SaveStore>(folder.string());
        return *store;
    }
    std::vector<std::string> FilesInFolder() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename());
        // A directory iterator gives no fixed order.
        std::sort(names.begin(), names.end());
        return names;
    }

    /// Ends the store as a kill would, leaving the database and its log as they are on the disk.
    void Kill() {
        const auto killed = folder / "killed";
        fs::create_directories(killed);
        // The copies are made while the store is open, because closing the last SQLite connection
        // normally checkpoints the log and deletes it. Renaming them back afterwards undoes what
        // the close did. The store stays null until the next Reopen.
        for (const char* name : {"save.db", "save.db-wal"}) fs::copy_file(folder / name, killed / name);
        store.reset();
        for (const char* name : {"save.db", "save.db-wal"}) fs::rename(killed / name, folder / name);
        fs::remove(killed);
    }
    std::string Bytes(const std::string& name) const {
        // A file that can't be opened reads as an empty string, the same as an empty file.
        std::ifstream file(folder / name, std::ios::binary);
        return {std::istreambuf_iterator<char>(file), {}};
    }
    static bool Logged(const std::vector<std::string>& lines, const std::string& fragment) {
        return std::ranges::any_of(lines, [&](const auto& line) { return line.find(fragment) != line.npos; });
    }

    // Declaration order matters: folder is taken from scratch, and store, declared last, is
    // destroyed before the folder it works in.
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
    // 2 to the 40th doesn't fit in 32 bits, so a store that narrowed it would fail here.
    store->Save("big", std::int64_t(1) << 40);
    store->Save("ratio", 0.25);
    store->Save("when", moment);
    store->Save("list", std::vector<std::string>{"a", "b"});
    store->Save("record", record);
    store->SetPreference("notifications", "false");
    store->SaveImage("Screenshot.png", {1, 2, 3});
    ASSERT_TRUE(store->Commit());

    SaveStore& again = Reopen();
    // Each default differs from what was saved, so a lost value can't pass for a stored one.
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

// The game's last picture is encoded beside the frames: it is written by the first commit after it is
// done, and a screen that asks for it meanwhile waits for it rather than show the one before.
TEST_F(SaveStoreTest, KeepsAPictureThatIsStillBeingEncoded) {
    store->SaveImage("Screenshot.png", {1, 2, 3});
    ASSERT_TRUE(store->Commit());
    std::promise<std::vector<std::uint8_t>> encoding;
    store->SaveImage("Screenshot.png", encoding.get_future());
    // The promise has no value yet, so this commit must succeed without the picture and leave the
    // earlier bytes in the file.
    EXPECT_TRUE(store->Commit()) << "nothing waits for the disk";
    EXPECT_EQ(Bytes("Screenshot.png"), "\x01\x02\x03");
    encoding.set_value({4, 5});
    ASSERT_TRUE(store->Commit());
    EXPECT_EQ(Bytes("Screenshot.png"), "\x04\x05");

    std::promise<std::vector<std::uint8_t>> next;
    store->SaveImage("Screenshot.png", next.get_future());
    // The value is set before the load because both run on this thread; a load that waits would
    // otherwise never return. No commit comes between, so the picture must come from the pending
    // work and not from the file.
    next.set_value({6});
    EXPECT_EQ(store->LoadImage("Screenshot.png"), (std::vector<std::uint8_t>{6}));
}
TEST_F(SaveStoreTest, AValueOfTheWrongTypeReadsAsTheDefaultAndTheOtherFieldsAreKept) {
    Record record;
    record.Write("coins", std::string("many"));
    record.Write("name", std::string("Mia"));
    store->Save("UserData", record);
    store->Save("music_on", std::string("yes"));
    store->Commit();

    const Record loaded = Reopen().Load("UserData", Record());
    // 7 is neither stored nor a usual default, so finding it afterwards shows that a failed Read
    // leaves its target alone.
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
    // The temporary stream closes at the end of this statement, so the text is on file before the
    // store opens it.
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
        // The lock lasts until the end of this block, where the transaction rolls back, having
        // changed nothing.
        SQLite::Transaction hold(other, SQLite::TransactionBehavior::EXCLUSIVE);
        store->Save("coins", 20);
        EXPECT_FALSE(store->Commit());
        EXPECT_EQ(store->Load("coins", 0), 20) << "what was written stays readable";
    }
    // Nothing is saved again before this commit, so the 20 must have stayed pending through the
    // refusal.
    EXPECT_TRUE(store->Commit());
    EXPECT_EQ(Reopen().Load("coins", 0), 20);
}

TEST_F(SaveStoreTest, AFileWithAColumnOfALaterVersionIsReadAndWrittenAndKeepsThatColumn) {
    store->Save("coins", 5);
    store->Save("name", std::string("Mia"));
    ASSERT_TRUE(store->Commit());
    // The store is closed first, so that the table changes while no store has it open.
    store.reset();
    {
        SQLite::Database later((folder / "save.db").string(), SQLite::OPEN_READWRITE);
        later.exec(
            "ALTER TABLE entries ADD COLUMN changed INTEGER NOT NULL DEFAULT 0;"
            "UPDATE entries SET changed = 7");
    }

    SaveStore& older = Reopen();
    EXPECT_EQ(older.Load("coins", 0), 5);
    older.Save("coins", 6);
    older.Save("gems", 2);
    ASSERT_TRUE(older.Commit());

    SaveStore& again = Reopen();
    EXPECT_EQ(again.Load("coins", 0), 6);
    EXPECT_EQ(again.Load("gems", 0), 2);
    EXPECT_EQ(again.Load("name", std::string()), "Mia");
    store.reset();
    SQLite::Database later((folder / "save.db").string(), SQLite::OPEN_READONLY);
    // Coins was rewritten as 6 above, yet its extra column must still say 7. Replacing the whole
    // row, and not just updating its value, would have put the default 0 there.
    EXPECT_EQ(later.execAndGet("SELECT changed FROM entries WHERE key = 'coins'").getInt(), 7)
        << "the later version's own value stays";
}

TEST_F(SaveStoreTest, ALogBesideADatabaseThatIsGoneEmptyOrUnreadableIsMovedAsideWithIt) {
    struct Case {
        const char* what;
        std::function<void(const fs::path&)> damage;
        int kept;  ///< The coins that the log alone still proves.
    };
    const std::vector<Case> cases = {
        {"empty", [](const fs::path& file) { fs::resize_file(file, 0); }, 0},
        {"gone", [](const fs::path& file) { fs::remove(file); }, 0},
        // This log holds every page of its database.
        {"unreadable", [](const fs::path& file) { std::ofstream(file) << "not a database at all"; }, 5},
    };
    for (const Case& damaged : cases) {
        SCOPED_TRACE(damaged.what);
        // Clears what the case before left; an old "save.db.damaged-wal" could otherwise satisfy
        // the checks of this one.
        for (const auto& entry : fs::directory_iterator(folder)) fs::remove_all(entry);
        Reopen().Save("coins", 5);
        ASSERT_TRUE(store->Commit());
        Kill();
        // Without a log left over from the kill, the case would test nothing.
        ASSERT_TRUE(fs::exists(folder / "save.db-wal"));
        const std::string log = Bytes("save.db-wal");
        damaged.damage(folder / "save.db");
        // Lines logged so far are taken and dropped, so that the check below looks at what this
        // reopening says.
        engine::Log::TakeLines();

        SaveStore& fresh = Reopen();
        EXPECT_EQ(fresh.Load("coins", 0), damaged.kept);
        EXPECT_TRUE(Logged(engine::Log::TakeLines(), "moved to")) << "nothing said where the save went";
        fresh.Save("gems", 1);
        ASSERT_TRUE(fresh.Commit());
        EXPECT_TRUE(Bytes("save.db.damaged-wal") == log) << "the log is kept as it was";
        // A second opening must find the same coins, so the log set aside has not been lost to or
        // mixed into the new save.
        EXPECT_EQ(Reopen().Load("coins", 0), damaged.kept);
        EXPECT_EQ(store->Load("gems", 0), 1);
    }
}

/// Where the frames that the log was last begun with end: those that carry its header's salts.
std::uintmax_t EndOfNewestFrames(const std::string& log) {
    // In SQLite's format a log has a 32-byte header, then frames of a 24-byte header and one page
    // each. The page size here must match the database's. Three new frames end at 32 + 3 x 4120 =
    // 12392.
    constexpr std::size_t kHeader = 32, kFrameHeader = 24, kPage = 4096;
    std::size_t end = kHeader;
    // The salts are 8 bytes at offset 16 of the log header and at offset 8 of each frame header. A
    // frame left from before the log was begun anew carries other salts and ends the walk, as does
    // a frame that isn't whole.
    while (end + kFrameHeader + kPage <= log.size() && log.compare(end + 8, 8, log, 16, 8) == 0)
        end += kFrameHeader + kPage;
    return end;
}

TEST_F(SaveStoreTest, ALogWhoseFramesFailTheirChecksIsKeptAsideAndTheLastSoundCommitHolds) {
    struct Case {
        const char* what;
        std::function<void(const fs::path& log, std::uintmax_t end)> damage;
        int coins;  ///< As read back: the last commit that the log still proves.
        bool keptAside;
    };
    // Each damage is placed by the end of the newest frames. Changing the byte at end - 9 or
    // cutting at end - 100 hits the page of the last frame, which belongs to the commit of 3, so 2
    // is the last one proven. Byte 17 lies in the header's salts, so no frame matches any more and
    // the checkpointed 29 remains.
    const std::vector<Case> cases = {
        {"whole, after a kill", [](const fs::path&, std::uintmax_t) {}, 3, false},
        {"a byte of its last frame changed",
         [](const fs::path& log, std::uintmax_t end) { FlipByte(log, end - 9); }, 2, true},
        {"cut inside its last frame",
         [](const fs::path& log, std::uintmax_t end) { fs::resize_file(log, end - 100); }, 2, true},
        // The whole log is then unproven, and the database holds what the checkpoint put there.
        {"its header changed", [](const fs::path& log, std::uintmax_t) { FlipByte(log, 17); }, 29, true},
    };
    for (const Case& damaged : cases) {
        SCOPED_TRACE(damaged.what);
        for (const auto& entry : fs::directory_iterator(folder)) fs::remove_all(entry);
        Reopen();
        // Twenty commits, ending at 29, make the log longer than the three commits that follow
        // will need.
        for (int coins = 10; coins < 30; ++coins) {
            store->Save("coins", coins);
            ASSERT_TRUE(store->Commit());
        }
        // Once its frames are in the database, the log is begun anew over them.
        {
            SQLite::Database other((folder / "save.db").string(), SQLite::OPEN_READWRITE);
            // Copies the frames into the database but doesn't shorten the log. The next commit can
            // then start at the front of it with new salts, over the old frames. The store is
            // still open, so closing this connection doesn't remove the log.
            other.exec("PRAGMA wal_checkpoint(PASSIVE)");
        }
        // These three commits lie in the log alone, while the database file still says 29.
        for (int coins = 1; coins <= 3; ++coins) {
            store->Save("coins", coins);
            ASSERT_TRUE(store->Commit());
        }
        Kill();
        const auto end = EndOfNewestFrames(Bytes("save.db-wal"));
        // Checks that the setup worked: had the log not been begun anew, there would be no stale
        // frames behind the end to be misread as newer ones.
        ASSERT_LT(end, fs::file_size(folder / "save.db-wal")) << "older frames lie beyond the newest";
        damaged.damage(folder / "save.db-wal", end);
        // Read after the damage, since the copy set aside must equal the log as the store finds
        // it.
        const std::string log = Bytes("save.db-wal");
        engine::Log::TakeLines();

        SaveStore& after = Reopen();
        EXPECT_EQ(after.Load("coins", 0), damaged.coins);
        // Holds both ways: a damaged log must be reported, and the whole one must raise no false
        // alarm.
        EXPECT_EQ(Logged(engine::Log::TakeLines(), "fail their checks"), damaged.keptAside);
        after.Save("gems", 1);
        ASSERT_TRUE(after.Commit());
        EXPECT_EQ(fs::exists(folder / "save.db.damaged-wal"), damaged.keptAside);
        if (damaged.keptAside) {
            EXPECT_TRUE(Bytes("save.db.damaged-wal") == log) << "the copy is the log as found";
        }
        // The commit of gems and another opening must neither bring back the unproven coins nor
        // lose the proven ones.
        EXPECT_EQ(Reopen().Load("coins", 0), damaged.coins);
    }
}

}  // namespace
