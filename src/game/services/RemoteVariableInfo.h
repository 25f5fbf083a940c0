#pragma once

#include <string>
#include <vector>

#include "platform/RemoteConfig.h"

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

/// One remote value with its default and its copy in the save store. Its type never changes.
class RemoteVariableInfo {
public:
    using Value = platform::RemoteConfig::Value;
    /// In the order of `Value`'s alternatives.
    enum class EnumVariable { BooleanValue, DoubleValue, LongValue, StringValue };

    RemoteVariableInfo(std::string name, const Value& defaultValue);

    std::string Name;
    Value DefaultValue;

    const Value& GetValue() const { return _value; }
    /// Text that does not parse as this value's type is logged and changes nothing.
    void SetValue(const std::string& text);
    void LoadData();
    void SaveData() const;

private:
    Value _value;
};

/// The shipped defaults, one for every key, in the order of `EnumRemoteVarible`.
struct RemoteVariableInfoSO {
    static RemoteVariableInfoSO Load();

    std::vector<RemoteVariableInfo> RemoteVariableInfos;
};
