#pragma once

#include <fmt/core.h>

#include <string>
#include <vector>

/// The log, on standard error. Formats are fmt's: `Log::Info("Index {}", index)`.
namespace engine::Log {

enum class Level { Info, Warning, Error };

void Write(Level level, const std::string& line);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Info, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Warning, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Error, fmt::format(format, std::forward<Args>(args)...));
}

/// The lines written since the last call, of every level; only the latest few thousand are kept.
std::vector<std::string> TakeLines();
/// The lowest level that is printed.
void PrintFrom(Level level);

}  // namespace engine::Log
