#include <gtest/gtest.h>

#include "app/Application.h"
#include "desktop/FolderLock.h"
#include "support/GameTest.h"

namespace {

TEST(CommandLine, ASizeIsReadOrRefusedWithTheText) {
    struct Case {
        const char* text;
        bool good;
    };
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
    app::Options options;
    app::ParseSize("1080x2340", options);
    EXPECT_EQ(options.width, 1080);
    EXPECT_EQ(options.height, 2340);
}

class Launching : public GameTest {};

TEST_F(Launching, ASecondCopyOnTheSameDataFolderIsRefused) {
    Launch();
    EXPECT_THROW(desktop::FolderLock{folder.string()}, std::runtime_error);
    Quit();
    EXPECT_NO_THROW(desktop::FolderLock{folder.string()}) << "the lock ends with the game";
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

}  // namespace
