/*
 * Clears the displayed notifications and schedules one reminder for the next 10:30, unless
 * notifications are turned off or a launch notification turns up that this run has not yet
 * handled. `NotificationInitialize` loads the texts into `State` first, because
 * `Schedule_Daily_Reminder` takes them from there. `Setup_Notifications` registers the channel
 * before the reminder that names it.
 */
#include "game/velmora/NotificationHandler.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/WallClock.h"
#include "game/velmora/GameUtilsFiles.h"
#include "platform/Notifications.h"
#include "platform/Platform.h"

namespace Velmora::NotificationHandler {

namespace {

/// What the handler keeps for one run: the texts, and the launch notifications already seen.
struct State : engine::System {
    // This text and the next stay in use only if `LoadSDKSettings` returns nothing, as it does for
    // a settings file that can't be read.
    std::string m_Title = "We Miss You!";
    std::string m_Desc = "Come Back! Come Back! Come Back!";
    std::vector<std::string> Handled_Ids;
};

State& Run() {
    return engine::Engine::Use<State>();
}

platform::Notifications& Store() {
    return *platform::Get().notifications;
}

// Only the word "false", in upper or lower case, counts; with other text the reminder stays on.
bool IsFalse(std::string value) {
    std::ranges::transform(value, value.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return value == "false";
}

}  // namespace

void NotificationInitialize() {
    engine::Log::Info("NotificationManager: Start");
    State& state = Run();
    if (const auto settings = GameUtils::LoadSDKSettings()) {
        state.m_Title = settings->notificationTitle;
        state.m_Desc = settings->notificationDesc;
    }
    Store().CancelDisplayed();

    if (const auto launch = Store().LaunchNotification()) {
        engine::Log::Info("notification_intent_data.Id: {}", launch->id);
        engine::Log::Info("notification_intent_data.Channel: {}", launch->channel);
        engine::Log::Info("notification_intent_data.Notification: {} / {}", launch->notification.title,
                          launch->notification.text);
        const std::string id = std::to_string(launch->id);
        // A new id ends the method here, leaving the schedule untouched. A later call in the same
        // run that finds the same id goes on to the setup.
        if (std::ranges::find(state.Handled_Ids, id) == state.Handled_Ids.end()) {
            state.Handled_Ids.push_back(id);
            return;
        }
    }
    engine::Log::Info("notification_intent_data is null or already handled");

    if (IsFalse(platform::Store().GetPreference("notifications"))) {
        engine::Log::Info("Notifications Disabled");
        return;
    }
    Setup_Notifications();
}

void Setup_Notifications() {
    engine::Log::Info("NotificationsManager: Setup_Notifications");
    Initialize();
    Schedule_Daily_Reminder();
}

void Initialize() {
    engine::Log::Info("NotificationManager: Initialize");
    Store().RegisterChannel({
        .id = _Channel_Id,
        .name = _Channel_Title,
        .description = _Channel_Description,
        .importance = platform::NotificationChannel::Importance::Default,
    });
}

void Schedule_Daily_Reminder() {
    engine::Log::Info("NotificationManager: Schedule_Daily_Reminder");
    // Cancelled first, so that repeated starts don't pile up reminders.
    Store().CancelScheduled();

    const engine::DateTime now = engine::WallClock::Now();
    // 10.5 hours after midnight is 10:30. At 09:00 that is still ahead today; at 10:30 sharp or at
    // 18:00 the next line moves it to tomorrow, so the time lies after `now`.
    engine::DateTime delivery = now.Date().AddHours(10.5);
    if (delivery <= now) delivery = delivery.AddDays(1);
    engine::Log::Info("Delivery Time: {}", delivery.ToString());

    const State& state = Run();
    Store().Schedule(
        {
            .title = state.m_Title,
            .text = state.m_Desc,
            .fireTime = delivery,
            .smallIcon = _Icon_Small,
            .largeIcon = _Icon_Large,
        },
        _Channel_Id);
}

}  // namespace Velmora::NotificationHandler
