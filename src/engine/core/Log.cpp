/*
 * Prints lines to standard error and also keeps them in memory until TakeLines collects them.
 * PrintFrom limits the printing alone: lines below its level are still kept.
 */
#include "engine/core/Log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_color_sinks.h>

#include <deque>

namespace engine::Log {
namespace {

constexpr std::size_t kKeptLines = 4000;

std::deque<std::string> keptLines;

spdlog::logger& Printer() {
    static spdlog::logger printer("game", std::make_shared<spdlog::sinks::stderr_color_sink_mt>());
    return printer;
}

spdlog::level::level_enum Translate(Level level) {
    if (level == Level::Info) return spdlog::level::info;
    return level == Level::Warning ? spdlog::level::warn : spdlog::level::err;
}

}  // namespace

void Write(Level level, const std::string& line) {
    // Passed as a view, so that braces in the line aren't read as a format.
    Printer().log(Translate(level), spdlog::string_view_t(line));
    if (keptLines.size() == kKeptLines) keptLines.pop_front();
    keptLines.push_back(line);
}

std::vector<std::string> TakeLines() {
    std::vector<std::string> lines(keptLines.begin(), keptLines.end());
    keptLines.clear();
    return lines;
}

void PrintFrom(Level level) {
    Printer().set_level(Translate(level));
}

}  // namespace engine::Log
