/*
 * Holds three tables of text: the defaults, the values last fetched and the values in force.
 * `Fetch` fills only the second, and nothing that `GetText` returns changes until `Activate`
 * copies it to the third, so values don't shift under a running game.
 */
#include "desktop/DesktopRemoteConfig.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/WallClock.h"
#include "platform/Platform.h"
#include "platform/UntrustedJson.h"

namespace desktop {

void DesktopRemoteConfig::SetDefaults(const std::map<std::string, Value>& defaults) {
    _defaults.clear();
    for (const auto& [key, value] : defaults) {
        _defaults[key] = std::visit([](const auto& typed) { return fmt::format("{}", typed); }, value);
    }
}

void DesktopRemoteConfig::Fetch(engine::Callback<const FetchResult&> done) {
    const std::string& address = platform::Get().settings.remoteConfigAddress;
    // Without an address there is nothing to fetch, and the defaults stay in force untouched.
    if (address.empty()) {
        return platform::Answer(
            done, FetchResult{.task = FetchResult::Task::Faulted, .status = FetchResult::Status::Error});
    }
    platform::Get().http->Get(address, {this, [this, done](const platform::HttpResponse& response) {
                                            done(TakeDocument(response));
                                        }});
}

DesktopRemoteConfig::FetchResult DesktopRemoteConfig::TakeDocument(const platform::HttpResponse& response) {
    const auto document = platform::UntrustedJson::Parse(response.body);
    if (!response.Succeeded() || !document || !document->is_object()) {
        engine::Log::Warning("No remote configuration: {}",
                             response.Succeeded() ? "it is not a JSON object" : response.error);
        return {.task = FetchResult::Task::Faulted, .status = FetchResult::Status::Error};
    }
    // Reached only with a good document, so a failed fetch leaves the earlier values in place.
    // Clearing first makes a key that the server has dropped disappear.
    _fetched.clear();
    for (const auto& [key, value] : document->items()) {
        if (value.is_null()) continue;  // the same as not defined
        // Strings are stored without their quotes, anything else as JSON text: "on" becomes on,
        // and [1,2] stays [1,2].
        _fetched[key] = value.is_string() ? value.get<std::string>() : platform::UntrustedJson::Dump(value);
    }
    return {.fetchTime = engine::WallClock::Now()};
}

void DesktopRemoteConfig::Activate(engine::Callback<> done) {
    // A copy, so activating again without a new fetch changes nothing.
    _active = _fetched;
    platform::Answer(done);
}

std::string DesktopRemoteConfig::GetText(const std::string& key) const {
    // Presence decides, not content: an empty text from the server still overrides a default.
    if (_active.contains(key)) return _active.at(key);
    return _defaults.contains(key) ? _defaults.at(key) : "";
}

}  // namespace desktop
