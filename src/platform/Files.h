#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

/// Whole files, for everything that is kept outside the save store's database.
namespace platform::Files {

bool Exists(const std::string& path);
/// Nothing if the file is missing, unreadable or longer than `limit`.
std::optional<std::vector<std::uint8_t>> Read(const std::string& path, std::size_t limit);
/// Writes beside the file and renames, so that a reader finds the old content or the new and never a
/// part. Makes the folder if need be. A failure is logged.
bool Write(const std::string& path, std::span<const std::uint8_t> bytes);
bool Write(const std::string& path, std::string_view text);

}  // namespace platform::Files
