/*
 * Picks a probe address by the device's language and has the HTTP layer try it while the caller
 * waits.
 */
#include "game/velmora/ConnectionHandler.h"

#include "platform/Device.h"
#include "platform/Http.h"
#include "platform/Platform.h"

namespace Velmora::ConnectionHandler {

std::string ProbeAddressFor(const std::string& culture) {
    const platform::Settings& settings = platform::Get().settings;
    // Only the start is compared, so "fa-IR" and "zh-CN" match as well as the bare codes.
    if (culture.starts_with("fa")) return settings.probeAddressFa;
    if (culture.starts_with("zh")) return settings.probeAddressZh;
    return settings.probeAddress;
}

bool CheckForInternetConnection(int timeoutMs, std::optional<std::string> url) {
    platform::Platform& device = platform::Get();
    if (!url) url = ProbeAddressFor(device.device->Culture());
    return device.http->Probe(*url, timeoutMs);
}

}  // namespace Velmora::ConnectionHandler
