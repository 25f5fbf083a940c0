#pragma once

#include <optional>
#include <string>

/// Whether the internet answers, asked the slow way: one GET that blocks its caller.
namespace Velmora::ConnectionHandler {

/// The probe address for the device's language: "fa" and "zh" have regional ones, the rest share the
/// default. All three are settings.
std::string ProbeAddressFor(const std::string& culture);

/// True when an answer with a status below 400 arrives within `timeoutMs`, redirects followed. Without
/// `url`, the probe address for the device's language. Blocks, and logs nothing.
bool CheckForInternetConnection(int timeoutMs, std::optional<std::string> url = std::nullopt);

}  // namespace Velmora::ConnectionHandler
