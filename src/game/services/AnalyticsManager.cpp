/*
 * Turns game events into calls on the analytics service, and derives three user properties from
 * the save store. When FirebaseManager raises OnInitDone, the handler subscribed in OnEnable
 * updates the stored play dates and the day count, then sets level, retent_type and days_played.
 * The static Log methods build text parameters and go through the local Send, which logs the
 * service's standard exceptions instead of passing them on to the game.
 */
#include "game/services/AnalyticsManager.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "engine/core/Log.h"
#include "engine/core/WallClock.h"
#include "game/services/FirebaseManager.h"
#include "platform/Analytics.h"
#include "platform/Platform.h"

namespace {

constexpr double kSecondsADay = 86400;

/// Sends an event without waiting for readiness. The service's faults cost a log line only.
void Send(const std::string& name, const platform::Parameters& parameters) {
    try {
        platform::Get().analytics->LogEvent(name, parameters);
    } catch (const std::exception& error) {
        engine::Log::Error("Failed to send the event {}: {}", name, error.what());
    }
}

platform::Parameter Text(std::string name, std::string value) {
    return {std::move(name), std::move(value)};
}

}  // namespace

void AnalyticsManager::Awake() {
    Instance = this;
}

void AnalyticsManager::OnEnable() {
    Listen(FirebaseManager::OnInitDone, &AnalyticsManager::FirebaseManager_OnInitDone);
}

// The event is static and outlives this component, so the subscription made in OnEnable has to be
// taken back here.
void AnalyticsManager::OnDisable() {
    FirebaseManager::OnInitDone.Unsubscribe(this);
}

// May run more than once in a session. A repeat on the same date leaves days_played alone, because
// lastTimePlay then already holds that date.
void AnalyticsManager::FirebaseManager_OnInitDone() {
    platform::SaveStore& store = platform::Store();
    const engine::DateTime now = engine::WallClock::Now();

    // Read before it is overwritten, or the dates compared below would match. On the first run the
    // default is `now` itself, so days_played stays at 1.
    const engine::DateTime lastTime = store.Load("lastTimePlay", now);
    store.Save("lastTimePlay", now);

    // By calendar date, so that the same day of another month is a new day too.
    int daysPlayed = store.Load("days_played", 1);
    // Last play on the 1st at 23:00 and this one on the 2nd at 01:00 add a day after only two
    // hours. A gap of five days also adds just one.
    if (lastTime.Date() != now.Date()) {
        ++daysPlayed;
        store.Save("days_played", daysPlayed);
    }

    // Written once and then kept, since a new value would start the retention count again.
    if (!store.HasKey("firstTimePlay")) store.Save("firstTimePlay", now);
    // With a first start 36 hours ago, 129600 / 86400 = 1.5 gives a retention of 1. A clock set
    // back to before the first start gives 0, not a negative number.
    const engine::DateTime firstTime = store.Load("firstTimePlay", now);
    // Whole days since the first start, rounded down: a day begun is not yet counted.
    const int retention = std::max(0, int(std::floor((now - firstTime) / kSecondsADay)));

    // One above the stored value: without an entry the level is 1, with a stored 4 it is 5.
    const int level = store.Load("high_level", 0) + 1;

    SetUserproperties("level", std::to_string(level));
    SetUserproperties("retent_type", std::to_string(retention));
    SetUserproperties("days_played", std::to_string(daysPlayed));
}

void AnalyticsManager::SetUserproperties(const std::string& nameP, const std::string& valP) {
    engine::Log::Info("SetUserproperties:{}-{}", nameP, valP);
    try {
        platform::Get().analytics->SetUserProperty(nameP, valP);
    } catch (const std::exception& error) {
        engine::Log::Error("Failed to set the user property {}: {}", nameP, error.what());
    }
}

// With both texts empty, only the placement is sent. Otherwise both parameters go along even if
// one is empty, so a placement without an error still carries an empty error.
void AnalyticsManager::LogAdsEvent(const std::string& eventName, const std::string& placement,
                                   const std::string& error) {
    if (placement.empty() && error.empty()) return Send(eventName, {Text("placement", "")});
    Send(eventName, {Text("placement", placement), Text("error", error)});
}

void AnalyticsManager::LogLevelStartEvent(const std::string& level) {
    Send(AnalyticsEvent::LEVEL_START, {Text("level", level)});
}

void AnalyticsManager::LogLevelStartNoParamEvent() {
    Send(AnalyticsEvent::LEVEL_START, {});
}

void AnalyticsManager::LogLevelCompleteEvent(const std::string& level) {
    Send(AnalyticsEvent::LEVEL_COMPLETE, {Text("level", level)});
}

void AnalyticsManager::LogLevelCompleteNoParamEvent() {
    Send(AnalyticsEvent::LEVEL_COMPLETE, {});
}

void AnalyticsManager::LogLevelFailEvent(const std::string& level, const std::string& failCount) {
    Send(AnalyticsEvent::LEVEL_FAIL, {Text("level", level), Text("failcount", failCount)});
}

void AnalyticsManager::LogLevelFailNoParamEvent() {
    Send(AnalyticsEvent::LEVEL_FAIL, {});
}

// The amount travels as text, so the service receives a string parameter and not a number.
void AnalyticsManager::LogEarnVirtualCurrencyEvent(const std::string& virtualCurrencyName,
                                                   const std::string& value, const std::string& source) {
    Send(AnalyticsEvent::EARN_VIRTUAL_CURRENCY,
         {Text("virtualCurrencyName", virtualCurrencyName), Text("value", value), Text("source", source)});
}

void AnalyticsManager::LogSpendVirtualCurrencyEvent(const std::string& virtualCurrencyName,
                                                    const std::string& value, const std::string& item_name) {
    Send(AnalyticsEvent::SPEND_VIRTUAL_CURRENCY, {Text("virtualCurrencyName", virtualCurrencyName),
                                                  Text("value", value), Text("item_name", item_name)});
}

// The text is joined on without a separator: "3" gives the event "check_point3".
void AnalyticsManager::LogEventCheckPoint(const std::string& checkPoint) {
    Send("check_point" + checkPoint, {});
}

void AnalyticsManager::LogEvent(const std::string& eventName) {
    Send(eventName, {});
}
