#pragma once

#include <string_view>

/// Texts that the SDK offers to its games.
namespace Velmora::UniversalEnum {

inline constexpr std::string_view String_Empty;
inline constexpr std::string_view WebHtml_isOnline = "online.tumblejar.invalid";

}  // namespace Velmora::UniversalEnum
