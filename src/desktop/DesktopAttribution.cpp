/*
 * Records attribution calls in a local file and answers the conversion data itself with a fixed
 * organic result. `Initialize` has to come before `Start`, which uses the stored identifier and
 * receiver. The device's id lives in the preferences instead of the file.
 */
#include "desktop/DesktopAttribution.h"

#include <fmt/core.h>

#include <random>

#include "platform/Platform.h"

namespace desktop {

void DesktopAttribution::Initialize(const std::string& /*devKey*/, const std::string& appIdentifier,
                                    Receiver receiver) {
    _appIdentifier = appIdentifier;
    _receiver = std::move(receiver);
}

void DesktopAttribution::Start() {
    _file.Append("start", _appIdentifier, {});
    platform::Answer(_receiver.conversionData, std::string(R"({"status":"Organic"})"));
}

std::string DesktopAttribution::DeviceId() {
    constexpr char kKey[] = "attribution_device_id";
    // Made at the first call and read back afterwards, so the id holds across runs while the
    // preferences do. Two 32-bit numbers, each padded to eight digits (42 becomes "0000002a"),
    // give 16 hex digits.
    if (platform::Store().GetPreference(kKey).empty()) {
        std::random_device random;  // not the game's stream, which a seed makes the same everywhere
        platform::Store().SetPreference(kKey, fmt::format("{:08x}{:08x}", random(), random()));
    }
    return platform::Store().GetPreference(kKey);
}

void DesktopAttribution::SendEvent(const std::string& name, const platform::Parameters& values) {
    _file.Append("event", name, values);
}

void DesktopAttribution::StartAdRevenue() {
    _file.Append("start_ad_revenue", _appIdentifier, {});
}

void DesktopAttribution::LogAdRevenue(const AdRevenue& revenue) {
    platform::Parameters values = {
        {"mediation", revenue.mediation}, {"revenue", revenue.revenue}, {"currency", revenue.currency}};
    // The extras follow the three fixed values in the same record.
    values.insert(values.end(), revenue.extras.begin(), revenue.extras.end());
    _file.Append("ad_revenue", revenue.network, values);
}

}  // namespace desktop
