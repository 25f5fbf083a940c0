/*
 * Checks what the application accepts and refuses as it starts: the window size text, the data
 * folder and the settings file. The `Launching` tests prepare `folder`, `options` or the settings
 * first, because `Launch` reads them, and then look at the exception or its message.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>

#include "app/Application.h"
#include "desktop/FolderLock.h"
#include "engine/core/JsonValue.h"
#include "support/GameTest.h"

namespace {

TEST(CommandLine, ASizeIsReadOrRefusedWithTheText) {
    struct Case {
        const char* text;
        bool good;
    };
    // The refused texts cover a missing half, a third number, a sign, and sizes that are well
    // formed but too small or too large.
    for (const Case& size : {Case{"540x960", true}, Case{"1536x2048", true}, Case{"540", false},
                             Case{"540x", false}, Case{"x960", false}, Case{"540x960x2", false},
                             Case{"-540x960", false}, Case{"10x10", false}, Case{"99999x960", false}}) {
        app::Options options;
        if (size.good) {
            EXPECT_NO_THROW(app::ParseSize(size.text, options)) << size.text;
        } else {
            EXPECT_THROW(app::ParseSize(size.text, options), std::invalid_argument) << size.text;
        }
    }
    // Width and height differ, so swapping them would fail the test.
    app::Options options;
    app::ParseSize("1080x2340", options);
    EXPECT_EQ(options.width, 1080);
    EXPECT_EQ(options.height, 2340);
}

class Launching : public GameTest {};

TEST_F(Launching, ASecondCopyOnTheSameDataFolderIsRefused) {
    Launch();
    // The lock is a temporary that is gone by the end of the statement, so this check doesn't
    // itself stand in the way of the one after `Quit`.
    EXPECT_EQ(desktop::FolderLock{folder.string()}.Fault(), "another copy of the game is running on it");
    Quit();
    EXPECT_EQ(desktop::FolderLock{folder.string()}.Fault(), "") << "the lock ends with the game";
}

TEST_F(Launching, AnUnknownSettingStopsTheStartWithItsName) {
    UseSettings(R"({"productName": "Tumblejar", "colour": "blue"})");
    try {
        Launch();
        FAIL() << "the start went on";
    } catch (const std::exception& error) {
        EXPECT_NE(std::string(error.what()).find("colour"), std::string::npos) << error.what();
    }
}

// A pipe would hold the start until somebody writes to it, and a device may never end.
TEST_F(Launching, ASettingsFileThatIsNoRegularFileOrTooLargeIsRefusedAtOnce) {
    const auto pipe = folder / "settings-pipe.json";
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    const auto large = folder / "settings-large.json";
    // The text is valid JSON with a name of 1,048,576 characters, so only its size can be the
    // reason to refuse it. The temporary stream is closed at the end of the statement, before any
    // launch reads the file.
    std::ofstream(large) << R"({"productName": ")" << std::string(1 << 20, 'x') << R"("})";
    for (const std::string& file :
         {pipe.string(), std::string("/dev/zero"), large.string(), folder.string()}) {
        SCOPED_TRACE(file);
        options.settingsFile = file;
        try {
            Launch();
            // Unlike `FAIL`, this doesn't leave the test, so the remaining files are still tried.
            ADD_FAILURE() << "the start went on";
        } catch (const engine::ContentError& error) {
            EXPECT_NE(std::string(error.what()).find(file), std::string::npos) << error.what();
        }
    }
}

TEST_F(Launching, APlaytestWithoutAFolderOfItsOwnIsRefusedAndLeavesThePlayersAlone) {
    const auto home = folder / "home";
    // Points the usual data location at a folder that doesn't exist yet; if the start fell back on
    // it and created anything, the check below would find it.
    setenv("XDG_DATA_HOME", home.c_str(), 1);
    options.dataDir = "";
    EXPECT_THROW(Launch(), std::invalid_argument);
    EXPECT_FALSE(std::filesystem::exists(home));
    // The variable belongs to the whole process and would reach later tests. The checks above are
    // `EXPECT`s, so a failed one still gets here.
    unsetenv("XDG_DATA_HOME");
}

}  // namespace
