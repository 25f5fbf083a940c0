#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Node.h"
#include "game/foundation/EnumMembers.h"

/// The SDK's small helpers. Those that need its manager, files or dialogs are in game/velmora.
namespace Velmora::GameUtils {

using FunctionType = engine::Callback<>;

template <class T>
std::vector<T> AddItemToArray(std::vector<T> original, std::type_identity_t<T> itemToAdd) {
    original.push_back(std::move(itemToAdd));
    return original;
}

template <class T>
std::vector<T> Reverse(const std::vector<T>& array) {
    return {array.rbegin(), array.rend()};
}

/// Only ASCII letters have a case here.
bool EqualsIgnoringCase(std::string_view a, std::string_view b);

/// The member of that name, in any case. Throws `std::invalid_argument` if there is none.
template <ListedEnum T>
T ToEnum(std::string_view value) {
    for (const auto& [name, member] : kEnumMembers<T>) {
        if (EqualsIgnoringCase(name, value)) return member;
    }
    throw std::invalid_argument("No member is named \"" + std::string(value) + "\"");
}

/// "ReachableInternet" or "NoInternet".
std::string GetRuntimeInternetStatus();

/// Calls `function` after that much scaled time.
engine::Routine ExcuteFunctionIE(FunctionType function, float time);
/// Grows the node from nothing to its present scale, in unscaled time.
engine::Routine ScaleInAnim(engine::Ref<engine::Node> node);

}  // namespace Velmora::GameUtils
