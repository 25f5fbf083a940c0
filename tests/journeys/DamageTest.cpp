#include <SQLiteCpp/SQLiteCpp.h>
#include <linux/capability.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <random>

#include "desktop/FolderLock.h"
#include "desktop/overlay/Overlay.h"
#include "engine/core/Log.h"
#include "engine/core/WallClock.h"
#include "game/box/BoxInspection.h"
#include "journeys/GameWatch.h"
#include "journeys/Reach.h"
#include "platform/Platform.h"
#include "support/GameTest.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

/// A player of some standing: a wallet, boosters, a second theme, a best score and a game in progress.
json GoodPlayer() {
    return {{"userName", "Ines"},
            {"flagID", "7"},
            {"hightScore", 999},
            {"currentCoin", 1234},
            {"currentBGThemeID", "2"},
            {"bombCount", 3},
            {"colorfullObjCount", 2},
            {"randomDestroyCount", 4},
            {"isFirstTimeOpen", false},
            {"unlockedObjectTheme", {"1"}},
            {"unlockedBGTheme", {"1", "2"}},
            {"currentLevel", 3},
            {"currentPoint", 40},
            {"canContinue", true},
            {"secondChance", true},
            {"isGameFailed", false}};
}

json SavedObject(const std::string& id, int level, double x, double y) {
    return {{"ID", id}, {"level", level}, {"position", {{"x", x}, {"y", y}}}};
}

json GoodBox() {
    return {SavedObject("reef_1", 1, -1.5, -2.5), SavedObject("reef_2", 2, 0, -2.5),
            SavedObject("reef_3", 3, 1.5, -2.4)};
}

void Overwrite(const fs::path& file, std::uintmax_t from, std::uintmax_t count, std::uint64_t seed) {
    std::mt19937_64 random(seed);
    std::fstream out(file, std::ios::in | std::ios::out | std::ios::binary);
    out.seekp(std::streamoff(from));
    for (std::uintmax_t i = 0; i < count; ++i) out.put(char(random()));
}

/// The real game on a save that something has broken: a disk, a tool, an older or a tampered copy.
class DamagedSave : public GameTest {
public:
    DamagedSave() { options.now = engine::DateTime(2030, 5, 10, 9, 0, 0); }

    /// Writes the save that the damage then breaks. Many small entries of no meaning to the game
    /// follow the game's own in key order, so the file spans pages that a cut can take away alone.
    void WriteGoodSave() {
        Quit();
        for (const auto& entry : fs::directory_iterator(folder)) fs::remove_all(entry);
        Edit([](platform::SaveStore& store) {
            store.Save("UserData", platform::Record(GoodPlayer()));
            std::vector<platform::Record> box;
            for (const json& item : GoodBox()) box.emplace_back(item);
            store.Save("InGameData", box);
            store.Save("FirstRating", true);
            store.Save("LastClaim", engine::WallClock::Now());
            store.Save("EndHomeTurtorial", true);
            store.Save("Tutorial_Home", false);
            store.Save("Tutorial_Gameplay", false);
            for (int i = 0; i < 400; ++i)
                store.Save(fmt::format("zz_filler_{:03}", i), std::string(120, 'x'));
        });
    }
    /// Changes the stored values through the store itself, as an older or a tampered copy would.
    void Edit(const std::function<void(platform::SaveStore&)>& edit) {
        Launch();
        edit(platform::Store());
        platform::Store().Commit();
        Quit();
    }
    void SavePlayer(const std::function<void(json&)>& change) {
        Edit([&](platform::SaveStore& store) {
            json player = GoodPlayer();
            change(player);
            store.Save("UserData", platform::Record(player));
        });
    }
    /// Each item must be a JSON object, as the store keeps lists of records.
    void SaveBox(const json& box) {
        Edit([&](platform::SaveStore& store) {
            std::vector<platform::Record> records;
            for (const json& item : box) records.emplace_back(item);
            store.Save("InGameData", records);
        });
    }
    fs::path SaveFile() const { return folder / "save.db"; }
    const fs::path& Folder() const { return folder; }

    int restored = -1;  ///< Objects in the box of the continued game; -1 when none was offered.

    /// Starts from the splash to the home screen and, when it is offered, into the saved game.
    void StartAndPlay() {
        restored = -1;
        engine::Log::TakeLines();
        StartFromBoot();
        ASSERT_TRUE(journeys::Reach(*game, "Home")) << "The game didn't reach its home screen";
        game->Wait(2);
        if (!game->CanTap("HomeController.ContinueGame")) return;
        game->Tap("HomeController.ContinueGame");
        ASSERT_TRUE(journeys::Reach(*game, "Game"));
        game->Wait(3);
        journeys::GameWatch watch;
        EXPECT_EQ(watch.Check(*game, false), "");
        restored = int(BoxInspection::Describe()["box"].size());
    }
    static bool Logged(const std::vector<std::string>& lines, const std::string& fragment) {
        return std::ranges::any_of(
            lines, [&](const std::string& line) { return line.find(fragment) != std::string::npos; });
    }
};

struct Damage {
    const char* what;
    std::function<void(DamagedSave&)> damage;
    const char* logged;  ///< A part of the line that says what was wrong.
    std::function<void(const UserData&)> kept;
    int restored;  ///< Objects back in the box.
};

void KeptTheWallet(const UserData& player) {
    EXPECT_EQ(player.currentCoin, 1234);
    EXPECT_EQ(player.hightScore, 999);
    EXPECT_EQ(player.bombCount, 3);
}

TEST_F(DamagedSave, StartsSaysWhatWasWrongAndKeepsWhatCouldBeRead) {
    const std::vector<Damage> damages = {
        {"cut short",
         [](DamagedSave& test) { fs::resize_file(test.SaveFile(), fs::file_size(test.SaveFile()) * 2 / 3); },
         "is not a readable store", KeptTheWallet, 3},
        {"random bytes over its end",
         [](DamagedSave& test) {
             const auto size = fs::file_size(test.SaveFile());
             Overwrite(test.SaveFile(), size * 2 / 3, size / 3, 7);
         },
         "is not a readable store", KeptTheWallet, 3},
        // Nothing is left to keep, and the player starts anew; the broken file is kept aside.
        {"random bytes throughout",
         [](DamagedSave& test) { Overwrite(test.SaveFile(), 0, fs::file_size(test.SaveFile()), 11); },
         "is not a readable store",
         [](const UserData& player) {
             EXPECT_EQ(player.currentCoin, 0);
             EXPECT_EQ(player.hightScore, 0);
         },
         -1},
        {"wrong types",
         [](DamagedSave& test) {
             test.SavePlayer([](json& player) {
                 player["currentCoin"] = "lots";
                 player["bombCount"] = true;
                 player["flagID"] = 7;
                 player["unlockedBGTheme"] = "2";
             });
             test.SaveBox({SavedObject("reef_2", 2, 0, -2.5),
                           {{"ID", 5}, {"level", "two"}, {"position", "here"}},
                           SavedObject("reef_1", 1, -1, -2.5),
                           {{"ID", "reef_1"}, {"level", 1}, {"position", {{"x", -1}}}}});
         },
         "Ignored \"currentCoin\"",
         [](const UserData& player) {
             EXPECT_EQ(player.currentCoin, 0);
             EXPECT_EQ(player.hightScore, 999);
             EXPECT_EQ(player.colorfullObjCount, 2);
             EXPECT_EQ(player.flagID, "1");
         },
         2},
        {"absurd numbers",
         [](DamagedSave& test) {
             test.SavePlayer([](json& player) {
                 player["currentCoin"] = -50;
                 player["randomDestroyCount"] = -3;
                 player["hightScore"] = 1e300;
                 player["currentLevel"] = 1000;
             });
             test.SaveBox({SavedObject("reef_99", 99, 0, -2.5), SavedObject("reef_2", 2, 0, -2.5),
                           SavedObject("reef_3", 3, 0.5, 8), SavedObject("reef_4", 4, 1e9, -1e9)});
         },
         "The saved currentCoin was -50",
         [](const UserData& player) {
             EXPECT_EQ(player.currentCoin, 0);
             EXPECT_EQ(player.randomDestroyCount, 0);
             EXPECT_EQ(player.bombCount, 3);
         },
         3},  // the level-99 object is left out, and the far-off one is put back into the glass
        {"unknown identities",
         [](DamagedSave& test) {
             test.SavePlayer([](json& player) {
                 player["currentObjectThemeID"] = "99";
                 player["currentBGThemeID"] = "nowhere";
                 player["flagID"] = "zz";
                 player["unlockedPets"] = {"ghost"};
             });
             test.SaveBox({SavedObject("nobody_2", 2, 0, -2.5), SavedObject("bomb?", 0, 1, -2.5)});
         },
         "There is no object theme 99", KeptTheWallet, 1},
        {"a broken picture",
         [](DamagedSave& test) {
             std::ofstream(test.Folder() / "Screenshot.png") << "\x89PNG\r\n not really";
         },
         "File not exit", KeptTheWallet, 3},
    };
    for (const Damage& damage : damages) {
        SCOPED_TRACE(damage.what);
        WriteGoodSave();
        damage.damage(*this);
        StartAndPlay();
        const std::vector<std::string> lines = engine::Log::TakeLines();
        EXPECT_TRUE(Logged(lines, damage.logged)) << "Nothing said \"" << damage.logged << "\"";
        if (game && GameManager::Instance) damage.kept(Player());
        EXPECT_EQ(restored, damage.restored);
    }
}

/// Drops the capability to pass over files' permissions, from this process for good.
bool GiveUpWritingAnywhere() {
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    std::array<__user_cap_data_struct, _LINUX_CAPABILITY_U32S_3> data{};
    if (syscall(SYS_capget, &header, data.data()) != 0) return false;
    data[0].effective &= ~(1u << CAP_DAC_OVERRIDE);
    data[0].permitted &= ~(1u << CAP_DAC_OVERRIDE);
    return syscall(SYS_capset, &header, data.data()) == 0;
}

/// Said on screen when the game plays on without saving.
constexpr char kUnsaved[] = "can't be saved";

bool Says(const std::vector<std::string>& texts, const std::string& fragment) {
    return std::ranges::any_of(
        texts, [&](const std::string& text) { return text.find(fragment) != std::string::npos; });
}

// A disk that fills up or a card that is pulled in the middle of a game: the store tries again, and
// the player learns at once that his progress is not being kept.
TEST_F(DamagedSave, AWriteThatTheDiskRefusesIsSaidOnScreenOnce) {
    LaunchAsRegular();
    StartAt("Home");
    game->Wait(1);
    ASSERT_FALSE(Says(game->Texts(), kUnsaved));
    const auto refuseWrites = [&] {
        SQLite::Database other(SaveFile().string(), SQLite::OPEN_READWRITE);
        SQLite::Transaction hold(other, SQLite::TransactionBehavior::EXCLUSIVE);
        platform::Store().Save("coins", 5);
        game->Frame();
        const bool said = Says(game->Texts(), kUnsaved);
        game->Wait(1);
        return said;
    };
    EXPECT_TRUE(refuseWrites()) << "a save that failed was not said";
    game->Wait(10);  // the store tries again, and the write goes through
    EXPECT_EQ(SQLite::Database(SaveFile().string())
                  .execAndGet("SELECT value FROM entries WHERE key = 'coins'")
                  .getString(),
              "5");
    EXPECT_FALSE(refuseWrites()) << "it was said again";
}

/// Runs the real game, as a player would start it, through the splash to the home screen: on the
/// folder that `options` names or, with none, on the user's own below `dataHome`. Returns what it
/// saw: the error that stopped the start, or the coins it read, its log and how often it said that
/// progress can't be saved. The game has no driver here, as a playtest never plays in the user's
/// folder; it taps what the overlay puts before it.
json StartAsAPlayer(const app::Options& options, const fs::path& dataHome) {
    json seen;
    try {
        setenv("XDG_DATA_HOME", dataHome.c_str(), 1);
        app::Application game(options);
        game.Start("Boot");
        const desktop::Overlay& overlay = game.Platform().GetOverlay();
        int said = 0;
        bool saying = false;
        for (int frame = 0; frame < 60 * 40; ++frame) {
            game.Step(1.f / 60, false);
            for (const desktop::OverlayControl& control : overlay.Controls()) {
                if (control.name != "Consent.Accept" && control.name != "Ad.Close") continue;
                game.Press(control.point);
                game.Step(1.f / 60, false);
                game.Release(control.point);
                break;
            }
            const bool says = Says(overlay.Texts(), kUnsaved);
            said += says && !saying;
            saying = says;
            if (!seen.contains("home") && engine::SceneManager::ActiveSceneName() == "Home")
                seen["home"] = frame;
        }
        seen["said"] = said;
        seen["coins"] = GameManager::Instance->userData.currentCoin;
        seen["lines"] = engine::Log::TakeLines();
    } catch (const std::exception& error) {
        seen["error"] = error.what();
    }
    return seen;
}

/// What `play` saw in a child process, started on its own.
json InChild(const std::function<json()>& play) {
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) return {{"error", "no pipe"}};
    const pid_t child = fork();
    if (child == 0) {
        close(pipeEnds[0]);
        // The superuser may write anywhere, so the child gives that up first. It stays the superuser
        // otherwise, so that it still reads the game's files wherever they lie.
        const json seen =
            geteuid() == 0 && !GiveUpWritingAnywhere() ? json{{"error", "can't drop rights"}} : play();
        const std::string text = seen.dump();
        for (std::size_t sent = 0; sent < text.size();) {
            const ssize_t wrote = write(pipeEnds[1], text.data() + sent, text.size() - sent);
            if (wrote <= 0) break;
            sent += std::size_t(wrote);
        }
        _exit(0);  // the child leaves the test's own teardown to the parent
    }
    close(pipeEnds[1]);
    std::string text;
    char buffer[4096];
    for (ssize_t got; (got = read(pipeEnds[0], buffer, sizeof buffer)) > 0;)
        text.append(buffer, std::size_t(got));
    close(pipeEnds[0]);
    int status = 0;
    waitpid(child, &status, 0);
    if (!WIFEXITED(status))
        return {{"error", fmt::format("the game ended with signal {}", WTERMSIG(status))}};
    return json::parse(text, nullptr, false);
}

using Contents = std::map<std::string, std::string>;

/// Every file below `folder`, with its bytes.
Contents ContentsOf(const fs::path& folder) {
    Contents contents;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (!entry.is_regular_file()) continue;
        std::ifstream file(entry.path(), std::ios::binary);
        contents[entry.path()] = {std::istreambuf_iterator<char>(file), {}};
    }
    return contents;
}

/// The files that are new, gone or changed.
std::vector<std::string> Changed(const Contents& before, const Contents& after) {
    std::vector<std::string> names;
    for (const auto& [name, bytes] : after) {
        if (!before.contains(name) || before.at(name) != bytes) names.push_back(name);
    }
    for (const auto& [name, bytes] : before) {
        if (!after.contains(name)) names.push_back(name);
    }
    return names;
}

/// Something that keeps the game from saving in its data folder. Made on a folder that holds a
/// good save; what it returns undoes it.
struct FolderFault {
    const char* what;
    std::function<std::function<void()>(const fs::path& data)> make;
    const char* reason;  ///< A part of what the game says of it.
    int coins;           ///< As read from the folder.
};

// A folder named on the command line must be the game's, or the start stops; on the user's own
// folder the game plays, says once that it can't save, and writes nothing there.
TEST_F(DamagedSave, ADataFolderItCantSaveInStopsTheStartWhenNamedAndIsPlayedWithoutSavesWhenTheUsers) {
    const std::vector<FolderFault> faults = {
        {"held by another copy",
         [](const fs::path& data) {
             auto other = std::make_shared<desktop::FolderLock>(data.string());
             return [other]() mutable { other.reset(); };
         },
         "another copy of the game is running on it", 1234},
        {"read-only",
         [](const fs::path& data) {
             for (const auto& entry : fs::recursive_directory_iterator(data))
                 fs::permissions(entry,
                                 fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                                 fs::perm_options::remove);
             fs::permissions(data, fs::perms(0555));
             return [data] { fs::permissions(data, fs::perms(0755)); };
         },
         "it may not be written", 1234},
        {"below a file",
         [](const fs::path& data) {
             fs::remove_all(data.parent_path());
             std::ofstream(data.parent_path()) << "a file where the folder would be";
             return [] {};
         },
         "it can't be made", 0},
    };
    const fs::path home = folder / "data";
    const fs::path data = home / "tumblejar";
    for (const FolderFault& fault : faults) {
        for (const bool named : {true, false}) {
            SCOPED_TRACE(fmt::format("{}, {}", fault.what, named ? "named" : "the user's own"));
            options.dataDir = data.string();
            WriteGoodSave();
            options.sandboxed = true;
            options.dataDir = named ? data.string() : "";
            const auto undo = fault.make(data);
            const Contents before = ContentsOf(folder);
            const json seen = InChild([&] { return StartAsAPlayer(options, home); });
            EXPECT_THAT(Changed(before, ContentsOf(folder)), testing::IsEmpty())
                << "the game wrote in a folder that isn't its own";
            undo();

            ASSERT_FALSE(seen.is_discarded()) << "The game said nothing";
            if (named) {
                const std::string error = seen.value("error", "");
                EXPECT_NE(error.find(data.string()), std::string::npos) << error;
                EXPECT_NE(error.find(fault.reason), std::string::npos) << error;
                continue;
            }
            ASSERT_FALSE(seen.contains("error")) << seen["error"];
            EXPECT_TRUE(seen.contains("home")) << "the game didn't reach its home screen";
            EXPECT_EQ(seen["coins"], fault.coins);
            EXPECT_EQ(seen["said"], 1) << "the player wasn't told once that his progress can't be saved";
            EXPECT_TRUE(Logged(seen["lines"].get<std::vector<std::string>>(), fault.reason))
                << seen["lines"].dump(1);
        }
    }
}

}  // namespace
