#include "game/services/NotificationManager.h"

#include <stdexcept>

#include "engine/core/JsonValue.h"
#include "engine/core/Log.h"
#include "engine/core/WallClock.h"
#include "game/services/NotificationHelper.h"

namespace {

constexpr int kReminderDays = 30;

/// Reminders come an hour or two early or late, so that they don't always interrupt the same moment.
int HourOffset(int day) {
    constexpr int kOffsets[] = {-2, +1, -1, +2};  // by the day's remainder of 4
    return kOffsets[day % 4];
}

}  // namespace

NotificationConfig NotificationConfig::Load() {
    const auto file = engine::JsonValue::LoadAsset("data/reminders.json");
    NotificationConfig config;
    for (const engine::JsonValue& entry : file["reminders"].Items(1)) {
        config.NotiContents.push_back({.Tittle = entry["title"].String(), .Des = entry["text"].String()});
    }
    return config;
}

void NotificationManager::Start() {
    if (!NotificationHelper::Instance) {
        engine::Log::Error("No reminders are scheduled: the notification helper is missing");
        return;
    }
    NotificationHelper::Instance->Initialize(true);
    ScheduleNotification();
}

void NotificationManager::ScheduleNotification() {
    const engine::DateTime now = engine::WallClock::Now();
    _pick = engine::RandomStream(std::uint64_t(now.ToUnix()));
    for (int day = 1; day <= kReminderDays; ++day) {
        // On the clock's face, so a day later is the same hour also across a change of daylight saving.
        const engine::DateTime target = now.AddDays(day);
        SendNotification(GetFireTime(target, target.Hour() + HourOffset(day)));
    }
}

engine::DateTime NotificationManager::GetFireTime(engine::DateTime dateTarget, int hourTarget) {
    return dateTarget.Date().AddHours(hourTarget);
}

void NotificationManager::SendNotification(engine::DateTime fireTime) {
    try {
        const auto& texts = _data.NotiContents;
        if (texts.empty()) throw std::out_of_range("There are no reminder texts");
        const NotiContent& content = texts[std::size_t(_pick.Range(0, int(texts.size())))];
        NotificationHelper::Instance->SendNotification(content.Tittle, content.Des,
                                                       fireTime - engine::WallClock::Now());
    } catch (const std::exception& error) {
        engine::Log::Error("A reminder for {} is not scheduled: {}", fireTime.ToString(), error.what());
    }
}
