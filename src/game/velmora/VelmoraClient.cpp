/*
 * Probes the network, then posts a config request whose answer arrives later in a callback. The
 * request and the overrides sit in one engine-owned state, which the static methods fetch anew
 * through Run. Success and failure both end by raising OnAdLoaded, so a listener learns that the
 * exchange is over, not how it went. An offline start sends no request and raises nothing.
 */
#include "game/velmora/VelmoraClient.h"

#include <nlohmann/json.hpp>

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "game/velmora/ConnectionHandler.h"
#include "game/velmora/GameUtilsDialogs.h"
#include "game/velmora/GameUtilsFiles.h"
#include "game/velmora/NotificationHandler.h"
#include "game/velmora/PlayerPrefsConfig.h"
#include "game/velmora/ResultModel.h"
#include "game/velmora/VelmoraManager.h"
#include "game/velmora/VelmoraServerConfig.h"
#include "platform/Http.h"
#include "platform/Platform.h"
#include "platform/UntrustedJson.h"

namespace Velmora {

/// Lives as long as the engine, so an answer that comes after the end of a run finds nobody to call.
struct VelmoraClient::State : engine::System {
    // The last request is kept so that the answer's handler can log what was asked; a new request
    // overwrites it.
    ConfigRequest currentRequest;
    std::string _platform;
    int _versionCode = 0;
};

VelmoraClient::State& VelmoraClient::Run() {
    return engine::Engine::Use<State>();
}

std::string VelmoraClient::platform() {
    const State& state = Run();
    return state._platform.empty() ? PlayerPrefsConfig::PLATFORM_ANDROID : state._platform;
}

void VelmoraClient::SetPlatform(std::string platformName) {
    Run()._platform = std::move(platformName);
}

int VelmoraClient::versionCode() {
    const State& state = Run();
    // The platform override switches both values: SetVersionCode(12) alone changes nothing here,
    // but after SetPlatform("iOS") this gives 12.
    return state._platform.empty() ? ::platform::Get().settings.versionCode : state._versionCode;
}

void VelmoraClient::SetVersionCode(int code) {
    Run()._versionCode = code;
}

const ConfigRequest& VelmoraClient::currentRequest() {
    return Run().currentRequest;
}

void VelmoraClient::LogMessage(const std::string& /*title*/, const std::string& message) {
    engine::Log::Info("{}", message);
}

void VelmoraClient::Initialize() {
    const auto settings = GameUtils::LoadSDKSettings();
    // The probe finishes before anything else is decided, so the caller waits here for up to
    // kProbeTimeoutMs.
    const bool online = ConnectionHandler::CheckForInternetConnection(kProbeTimeoutMs);
    if (online) {
        // The call returns before the outcome is handled, so the reminder below does not depend on
        // the server's answer.
        GetAppConfig();
    } else if (settings && settings->isInternetConnectionRequired) {
        GameUtils::ShowDialog(PopupType::CONNECTION_REQUIRED);
    }
    NotificationHandler::NotificationInitialize();
}

void VelmoraClient::GetAppConfig() {
    State& state = Run();
    // The request is stored before it is sent, because both the sending below and the later log
    // read it from the state.
    state.currentRequest = {
        .url = VelmoraServerConfig::BASE_PATH() + VelmoraServerConfig::GAME_ADS_CONFIG_PATH,
        .body = {.package_name = ::platform::Get().settings.identifier, .platform_name = platform()},
    };
    LogMessage("Request", "POST " + state.currentRequest.url);
    const std::string body = ::platform::UntrustedJson::Dump(state.currentRequest.body.ToJson());
    ::platform::Get().http->PostJson(state.currentRequest.url, body, {&state, &VelmoraClient::OnAnswer});
}

void VelmoraClient::OnAnswer(const ::platform::HttpResponse& response) {
    // Transport errors and unreadable answers leave through OnFailure, which raises the event
    // itself; returning here keeps it to one per answer.
    if (!response.Succeeded()) return OnFailure(response.error);
    const auto answer = GameAdResponse::Parse(response.body);
    if (!answer) return OnFailure("The config server's answer is not one of its records");

    LogMessage("Body", "Body: " + currentRequest().body.ToString());
    LogMessage("Response", answer->ToString());
    // A version that differs either way is offered: the server knows which one the store has.
    const bool otherVersion =
        answer->data && answer->data->version_code != 0 && answer->data->version_code != versionCode();
    // With version 12 installed, a published 11 or 13 opens the dialog, while 12, 0 or an answer
    // with code 500 does not.
    if (answer->code == VelmoraServerConfig::SUCCESS_CODE && otherVersion && VelmoraManager::Instance) {
        VelmoraManager::Instance->ShowUpdatePopup();
    }
    OnAdLoaded.Raise();
}

void VelmoraClient::OnFailure(const std::string& message) {
    // Listeners run before the message is logged, so their own log lines come first.
    OnAdLoaded.Raise();
    LogMessage("Error", message);
}

}  // namespace Velmora
