#pragma once

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

/// JSON from a server or a file that anybody may have written. What is malformed, or nested deeply
/// enough to overflow the stack, yields nothing.
namespace platform::UntrustedJson {

std::optional<nlohmann::json> Parse(std::string_view text);
std::optional<nlohmann::json> ParseCbor(std::span<const std::uint8_t> bytes);
/// Bears texts that are not UTF-8. Compact unless `indent` is given.
std::string Dump(const nlohmann::json& value, int indent = -1);

}  // namespace platform::UntrustedJson
