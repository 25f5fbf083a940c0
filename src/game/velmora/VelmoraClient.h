#pragma once

#include <string>

#include "engine/core/Event.h"
#include "game/velmora/RequestModel.h"

namespace platform {
struct HttpResponse;
}

namespace Velmora {

/// A request to the config server as it was sent.
struct ConfigRequest {
    std::string url;
    BasePost body;
};

/// The SDK's online client. Once a start it probes the network (blocking, for up to 10 s), asks the
/// config server which version of the app is published and offers the update when that differs from
/// this one; offline, it insists on a connection if the SDK settings demand one. Then it sets up the
/// SDK's daily reminder. Its state lasts for one run of the engine.
class VelmoraClient {
public:
    static constexpr int kProbeTimeoutMs = 10'000;

    /// After each answer of the config server, and after each failure to get one.
    static inline engine::Event<> OnAdLoaded;

    static void Initialize();
    static void GetAppConfig();
    /// `title` is there for callers that have one; only the message is logged.
    static void LogMessage(const std::string& title, const std::string& message);

    /// "Android" unless overridden.
    static std::string platform();
    static void SetPlatform(std::string platformName);
    /// The installed version, or the override once a platform override is set.
    static int versionCode();
    static void SetVersionCode(int code);

    static const ConfigRequest& currentRequest();

private:
    struct State;
    static State& Run();
    static void OnAnswer(const ::platform::HttpResponse& response);
    static void OnFailure(const std::string& message);
};

}  // namespace Velmora
