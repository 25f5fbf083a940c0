#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/RemoteConfig.h"

namespace engine {
class JsonValue;
}

/// The remote keys. A member's name is the parameter's name on the service.
enum class EnumRemoteVarible {
    open_ad_on_off,
    inter_ad_on_off,
    mrec_ad_on_off,
    banner_ad_on_off,
    offline_play_on_off,
    inter_ad_capping_time,
    open_ad_capping_time,
    time_pause_to_show_AOA,
    level_show_rate,
    collapsible_banner_id,
    collapsible_banner_capping,
    collapsible_banner_on,
    open_ad_id,
    native_ad_id,
    mrec_ad_id,
    show_rate_off_country,
    native_ad_on_off,
};
inline constexpr int kRemoteKeyCount = int(EnumRemoteVarible::native_ad_on_off) + 1;

/// The member's name, such as "open_ad_on_off".
std::string_view NameOf(EnumRemoteVarible key);

/// One remote value with its default and its copy in the save store. Its type never changes.
class RemoteVariableInfo {
public:
    using Value = platform::RemoteConfig::Value;
    /// In the order of `Value`'s alternatives.
    enum class EnumVariable { BooleanValue, DoubleValue, LongValue, StringValue };

    RemoteVariableInfo(std::string name, const Value& defaultValue);

    std::string Name;
    Value DefaultValue;

    EnumVariable TypeVariable() const { return EnumVariable(DefaultValue.index()); }
    const Value& GetValue() const { return _value; }
    /// Text that does not parse as this value's type is logged and changes nothing.
    void SetValue(const std::string& text);
    /// The cached value, or the default if there is none or it is of another type.
    void LoadData();
    void SaveData() const;

    /// "RemoteVariable_" and the name: where the save store keeps the value.
    std::string CacheKey() const { return "RemoteVariable_" + Name; }

private:
    Value _value;
};

/// The shipped defaults, one for every key, in the order of `EnumRemoteVarible`, from
/// data/remote_defaults.json. A key that is missing, listed twice or of another type than its readers
/// expect stops the start.
struct RemoteVariableInfoSO {
    static RemoteVariableInfoSO Load();
    /// Throws `engine::ContentError` for a bad file.
    static RemoteVariableInfoSO Parse(const engine::JsonValue& file);

    std::vector<RemoteVariableInfo> RemoteVariableInfos;
};
