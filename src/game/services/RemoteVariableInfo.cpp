/*
 * Turns the defaults file, the service's texts and the save store's entries into values that keep
 * the type of their default. `Parse` builds one variable for each key or fails. After that, the
 * alternative held in `_value` tells `SetValue` how to read a text, `LoadData` which type to ask
 * the store for and `SaveData` which type to write. The numbers 0 to 3 for bool, double, long and
 * string must therefore agree in `Value`, `kTypeNames`, `ParseAs`, `ExpectedType` and
 * `ReadDefault`.
 */
#include "game/services/RemoteVariableInfo.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <optional>

#include "engine/core/JsonValue.h"
#include "engine/core/Log.h"
#include "platform/Platform.h"

namespace {

// Must follow the order of `EnumRemoteVarible`: `NameOf` indexes this by key, and `Parse` turns a
// name's position back into the key. A key inserted in only one of the two lists would shift the
// names after it.
constexpr std::array<std::string_view, kRemoteKeyCount> kNames = {
    "open_ad_on_off",
    "inter_ad_on_off",
    "mrec_ad_on_off",
    "banner_ad_on_off",
    "offline_play_on_off",
    "inter_ad_capping_time",
    "open_ad_capping_time",
    "time_pause_to_show_AOA",
    "level_show_rate",
    "collapsible_banner_id",
    "collapsible_banner_capping",
    "collapsible_banner_on",
    "open_ad_id",
    "native_ad_id",
    "mrec_ad_id",
    "show_rate_off_country",
    "native_ad_on_off",
};

constexpr std::array<std::string_view, 4> kTypeNames = {"bool", "double", "long", "string"};

std::optional<bool> ParseBool(std::string text) {
    // The lambda takes an unsigned char because `std::tolower` is undefined for negative values,
    // which bytes above 127 can be as plain char.
    std::ranges::transform(text, text.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    if (text == "true" || text == "1") return true;
    if (text == "false" || text == "0") return false;
    return std::nullopt;
}

// The whole text has to be a number: "12" gives 12, while "12s", " 12" and "+12" give nothing. For
// a whole number, "1.5" stops at the point and is refused too, and a number out of range sets
// `error`.
template <class Number>
std::optional<Number> ParseNumber(const std::string& text) {
    Number number{};
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    if (error != std::errc{} || stop != end || text.empty()) return std::nullopt;
    if constexpr (std::is_floating_point_v<Number>) {
        // `std::from_chars` reads "inf" and "nan" as valid floating-point numbers, so they are
        // turned away here.
        if (!std::isfinite(number)) return std::nullopt;
    }
    return number;
}

std::optional<RemoteVariableInfo::Value> ParseAs(const std::string& text, std::size_t type) {
    switch (type) {
        case 0:
            if (auto value = ParseBool(text)) return *value;
            break;
        case 1:
            if (auto value = ParseNumber<double>(text)) return *value;
            break;
        case 2:
            if (auto value = ParseNumber<std::int64_t>(text)) return *value;
            break;
        default:
            return text;
    }
    return std::nullopt;
}

/// The type that the keys' readers take; the keys that nobody reads may have any.
std::optional<std::size_t> ExpectedType(EnumRemoteVarible key) {
    using enum EnumRemoteVarible;
    // Has to match the `T` that readers pass to `RemoteConfigControl::GetValue`, where `std::get`
    // throws if the variant holds another type. `Parse` uses this to find a mismatch at load.
    switch (key) {
        case open_ad_on_off:
        case inter_ad_on_off:
        case mrec_ad_on_off:
        case banner_ad_on_off:
        case collapsible_banner_on:
            return 0;
        case collapsible_banner_capping:
            return 1;
        case inter_ad_capping_time:
        case open_ad_capping_time:
        case level_show_rate:
            return 2;
        case collapsible_banner_id:
        case open_ad_id:
        case native_ad_id:
        case mrec_ad_id:
            return 3;
        default:
            return std::nullopt;
    }
}

RemoteVariableInfo::Value ReadDefault(const engine::JsonValue& entry, std::size_t type) {
    const engine::JsonValue value = entry["default"];
    switch (type) {
        case 0:
            return value.Bool();
        case 1:
            return value.Double();
        case 2:
            return value.Long();
        default:
            return value.String();
    }
}

/// The stored value if it has that type. Two loads with different fallbacks agree only then.
template <class T>
std::optional<T> LoadTyped(const std::string& key) {
    // One load couldn't tell a stored 0 from a fallback of 0. For a long the fallbacks are 0 and
    // 1: a stored 7 comes back as 7 both times and is accepted, while an entry that yields the
    // fallback gives 0 and then 1 and is refused.
    const auto probe = [](bool second) {
        if constexpr (std::is_same_v<T, std::string>) {
            return second ? std::string("?") : std::string();
        } else {
            return T(second);
        }
    };
    const T first = platform::Store().Load<T>(key, probe(false));
    if (first != platform::Store().Load<T>(key, probe(true))) return std::nullopt;
    return first;
}

}  // namespace

std::string_view NameOf(EnumRemoteVarible key) {
    return kNames[std::size_t(key)];
}

RemoteVariableInfo::RemoteVariableInfo(std::string name, const Value& defaultValue)
    : Name(std::move(name)), DefaultValue(defaultValue), _value(defaultValue) {}

void RemoteVariableInfo::SetValue(const std::string& text) {
    // The type held now picks the parser. A long of 30 becomes 45 for "45" but stays 30 for
    // "45.5".
    if (auto parsed = ParseAs(text, _value.index())) {
        _value = std::move(*parsed);
    } else {
        engine::Log::Warning("Kept the remote value {}: \"{}\" is no {}", Name, text,
                             kTypeNames[_value.index()]);
    }
}

void RemoteVariableInfo::LoadData() {
    // Also puts the default's type in place, from which the visit below picks the type to load.
    _value = DefaultValue;
    if (!platform::Store().HasKey(CacheKey())) return;
    std::visit(
        [&](auto& value) {
            if (auto cached = LoadTyped<std::decay_t<decltype(value)>>(CacheKey())) {
                value = std::move(*cached);
            } else {
                engine::Log::Warning("Ignored the cached remote value {}: it is no {}", Name,
                                     kTypeNames[_value.index()]);
            }
        },
        _value);
}

void RemoteVariableInfo::SaveData() const {
    // Written as the held type and not as text, so that `LoadTyped` can ask for the same type in a
    // later run.
    std::visit([&](const auto& value) { platform::Store().Save(CacheKey(), value); }, _value);
}

RemoteVariableInfoSO RemoteVariableInfoSO::Load() {
    return Parse(engine::JsonValue::LoadAsset("data/remote_defaults.json"));
}

RemoteVariableInfoSO RemoteVariableInfoSO::Parse(const engine::JsonValue& file) {
    // One slot for each key, so the file may list them in any order while the result follows the
    // enum. A slot already filled means a duplicate, and one left empty means a missing key.
    std::array<std::optional<RemoteVariableInfo>, kRemoteKeyCount> found;
    for (const engine::JsonValue& entry : file["keys"].Items()) {
        const auto key = EnumRemoteVarible(entry["key"].OneOf({kNames.begin(), kNames.end()}));
        const auto type = std::size_t(entry["type"].OneOf({kTypeNames.begin(), kTypeNames.end()}));
        const std::string name(NameOf(key));
        if (found[std::size_t(key)]) entry["key"].Fail("lists " + name + " a second time");
        // For example, `collapsible_banner_capping` listed as a long fails here because it must be
        // a double, while `native_ad_on_off` may have any of the four types.
        if (const auto expected = ExpectedType(key); expected && *expected != type) {
            entry["type"].Fail(fmt::format("must be {} for {}", kTypeNames[*expected], name));
        }
        found[std::size_t(key)].emplace(name, ReadDefault(entry, type));
    }
    RemoteVariableInfoSO so;
    for (std::size_t i = 0; i < found.size(); ++i) {
        // `Fail` must not return here, because the next line dereferences the slot.
        if (!found[i]) file["keys"].Fail("lacks " + std::string(kNames[i]));
        so.RemoteVariableInfos.push_back(std::move(*found[i]));
    }
    return so;
}
