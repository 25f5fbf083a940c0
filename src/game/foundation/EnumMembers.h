#pragma once

#include <array>
#include <string_view>
#include <type_traits>
#include <utility>

/// C++ cannot list an enumeration's members, so one that is parsed or drawn at random lists them here:
///
///     template <>
///     inline constexpr auto kEnumMembers<Side> =
///         std::to_array<EnumMember<Side>>({{"Left", Side::Left}, {"Right", Side::Right}});
template <class T>
inline constexpr auto kEnumMembers = nullptr;

template <class T>
using EnumMember = std::pair<std::string_view, T>;

/// T must be an enumerated type, with its members listed.
template <class T>
concept ListedEnum = std::is_enum_v<T> && kEnumMembers<T>
.size() > 0;
