/*
 * Polls the analytics service until it is available and guards the sending of events until then.
 * Start launches a routine that asks for the dependency status once a second; the answer arrives
 * in OnDependenciesChecked, which sets the ready flag and raises OnInitDone. The static senders
 * test that flag through IsReady.
 */
#include "game/services/FirebaseManager.h"

#include "engine/core/Log.h"
#include "platform/Platform.h"

namespace {

/// One check a second, for about a minute.
constexpr int kMaxChecks = 60;

const char* NameOf(platform::Analytics::Dependencies status) {
    using enum platform::Analytics::Dependencies;
    switch (status) {
        case Available:
            return "Available";
        case Disabled:
            return "Disabled";
        case Missing:
            return "Missing";
        case Updating:
            return "Updating";
    }
    // Reached only by a value outside the listed ones.
    return "Unknown";
}

}  // namespace

void FirebaseManager::Awake() {
    Instance = this;
}

void FirebaseManager::Start() {
    StartRoutine(WaitForService());
}

// The first check goes out at once. An answer slower than a second lets the next check start
// meanwhile, so several answers can come in.
engine::Routine FirebaseManager::WaitForService() {
    while (!_isInitialized && _timeInit < kMaxChecks) {
        // Counted before the call, so a check that throws uses up an attempt too and the loop
        // still ends.
        ++_timeInit;
        try {
            platform::Get().analytics->CheckDependencies(
                Bind<platform::Analytics::Dependencies>(&FirebaseManager::OnDependenciesChecked));
        } catch (const std::exception& error) {
            // The next check follows in a second.
        }
        // Waits outside the handler, because C++ doesn't allow co_await inside a catch block.
        co_await engine::Seconds(1);
    }
}

void FirebaseManager::OnDependenciesChecked(platform::Analytics::Dependencies status) {
    // Any other status just returns; the routine goes on asking while attempts remain.
    if (status != platform::Analytics::Dependencies::Available) {
        engine::Log::Warning("Could not resolve all analytics dependencies: {}", NameOf(status));
        return;
    }
    engine::Log::Info("Analytics is ready");
    // Set before the event is raised, so that listeners can already send events from their
    // handlers.
    _isInitialized = true;
    OnInitDone.Raise();
}

void FirebaseManager::SendNormalEvent(const std::string& eventKey, const platform::Parameters& parameters) {
    if (!IsReady()) return;
    // The service wants at least one parameter.
    static const platform::Parameters kPlaceholder = {{"", std::string()}};
    platform::Get().analytics->LogEvent(eventKey, parameters.empty() ? kPlaceholder : parameters);
}

// A null text is logged as "null" and sends no event. Before readiness not even the log line is
// written.
void FirebaseManager::SendImpressionSuccessEvent(const std::string* impressionData) {
    if (!IsReady()) return;
    engine::Log::Info("Paid event: {}", impressionData ? *impressionData : "null");
    if (!impressionData) return;
    platform::Get().analytics->LogEvent("ad_impression", {{"ad_platform", std::string("ironSource")},
                                                          {"ad_source", std::string("AdMob")},
                                                          {"ad_unit_name", std::string("NativeAd")},
                                                          {"ad_format", std::string("NativeAd")},
                                                          {"currency", std::string("USD")},
                                                          {"value", std::int64_t(0)}});
}
