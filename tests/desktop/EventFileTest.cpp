/*
 * Tests that the desktop's event file stays bounded by moving full contents to a second file, and
 * that a path which can't be written costs one log line and no exception. Each test has its own
 * engine and scratch folder.
 */
#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>

#include "desktop/EventFile.h"
#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "support/ScratchFolder.h"

namespace {

// Counts line ends, so a last line without one is left out and a file that can't be opened gives
// 0.
int CountLines(const std::filesystem::path& file) {
    std::ifstream in(file);
    return int(std::count(std::istreambuf_iterator<char>(in), {}, '\n'));
}

}  // namespace

TEST(EventFile, AFullFileMakesWayAndTheTwoStayBounded) {
    engine::Engine engine;
    const ScratchFolder scratch("events");
    const auto& folder = scratch.Path();
    desktop::EventFile file((folder / "analytics.jsonl").string());
    // With 1000 bytes of padding, 1200 events write over 1.2 million bytes, enough to fill the
    // file.
    const platform::Parameters padding = {{"padding", std::string(1000, 'x')}};
    for (int i = 0; i < 1200; ++i) file.Append("event", "merge", padding);
    EXPECT_TRUE(std::filesystem::exists(folder / "analytics.jsonl.1"));
    EXPECT_LE(std::filesystem::file_size(folder / "analytics.jsonl") +
                  std::filesystem::file_size(folder / "analytics.jsonl.1"),
              2 * desktop::EventFile::kMaxBytes + 2048);
    EXPECT_GT(CountLines(folder / "analytics.jsonl"), 0);
}

TEST(EventFile, AFileThatCantBeWrittenCostsOneLogLine) {
    engine::Engine engine;
    const ScratchFolder scratch("events");
    const auto& folder = scratch.Path();
    std::filesystem::create_directories(folder / "analytics.jsonl");  // a folder where the file belongs
    desktop::EventFile file((folder / "analytics.jsonl").string());
    // Drops what was logged before, so that the count below covers the appends alone.
    engine::Log::TakeLines();
    for (int i = 0; i < 5; ++i) EXPECT_NO_THROW(file.Append("event", "click", {}));
    const auto lines = engine::Log::TakeLines();
    EXPECT_EQ(std::ranges::count_if(
                  lines, [](const auto& line) { return line.find("Failed to write") != std::string::npos; }),
              1);
}
