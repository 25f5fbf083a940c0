/*
 * Connects the attribution service to the log. Awake only publishes the instance; nothing is
 * started until Init is called, which hands over the key, the package identifier and four
 * callbacks and then starts the service. Its answers come back through those callbacks, one pair
 * for conversion data and one for app opens.
 */
#include "game/services/AppsFlyerManager.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "platform/Attribution.h"
#include "platform/Platform.h"
#include "platform/UntrustedJson.h"

void AppsFlyerManager::Awake() {
    Instance = this;
}

// devKey has to be filled in before this call, as it is read here and passed on.
void AppsFlyerManager::Init() {
    platform::Platform& device = platform::Get();
    // The package's own identifier, not `appID`. The key itself is never logged.
    device.attribution->Initialize(
        devKey, device.settings.identifier,
        {
            .conversionData = Bind<const std::string&>(&AppsFlyerManager::onConversionDataSuccess),
            .conversionFailed = Bind<const std::string&>(&AppsFlyerManager::onConversionDataFail),
            .appOpenData = Bind<const std::string&>(&AppsFlyerManager::onAppOpenAttribution),
            .appOpenFailed = Bind<const std::string&>(&AppsFlyerManager::onAppOpenAttributionFailure),
        });
    // Started after Initialize, so that the key and the callbacks are in place before any result
    // arrives.
    device.attribution->Start();
}

// What the service finds out steers nothing in the game; it is logged for whoever tunes campaigns.
void AppsFlyerManager::onConversionDataSuccess(const std::string& conversionData) {
    engine::Log::Info("Attribution onConversionDataSuccess: {}", conversionData);
    (void)platform::UntrustedJson::Parse(conversionData);
}

// The failure is logged at information level, and no new attempt is made from here.
void AppsFlyerManager::onConversionDataFail(const std::string& error) {
    engine::Log::Info("Attribution onConversionDataFail: {}", error);
}

void AppsFlyerManager::onAppOpenAttribution(const std::string& attributionData) {
    engine::Log::Info("Attribution onAppOpenAttribution: {}", attributionData);
    (void)platform::UntrustedJson::Parse(attributionData);
}

void AppsFlyerManager::onAppOpenAttributionFailure(const std::string& error) {
    engine::Log::Info("Attribution onAppOpenAttributionFailure: {}", error);
}
