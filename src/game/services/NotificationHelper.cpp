/*
 * Wraps the platform's notification service: Initialize registers the channel, optionally clears
 * old notifications and asks for permission. The answer comes through OnPermission into
 * _permission, which the waiting routine polls and IsPermissionGranted reads. SendNotification
 * schedules on the same channel, so Initialize should run first.
 */
#include "game/services/NotificationHelper.h"

#include "engine/core/WallClock.h"
#include "platform/Platform.h"

namespace {

// The notification service, not the save store that platform::Store() returns.
platform::Notifications& Store() {
    return *platform::Get().notifications;
}

}  // namespace

void NotificationHelper::Awake() {
    Instance = this;
}

void NotificationHelper::Initialize(bool cancelPendingNotifications) {
    // The channel is registered once per instance, while clearing and the permission request
    // follow on each call.
    if (!_initialized) {
        Store().RegisterChannel({
            .id = channelID,
            .name = "Default Channel",
            .description = "Generic notifications",
            .importance = platform::NotificationChannel::Importance::High,
        });
        _initialized = true;
    }
    if (cancelPendingNotifications) {
        Store().CancelScheduled();
        Store().CancelDisplayed();
    }
    StartRoutine(RequestPermission({}));
}

void NotificationHelper::RequestPermision(engine::Callback<Permission> completeMethod) {
    StartRoutine(RequestPermission(std::move(completeMethod)));
}

engine::Routine NotificationHelper::RequestPermission(engine::Callback<Permission> completeMethod) {
    // Set before the request: an answer given during the call would otherwise be overwritten by
    // Pending, and the loop below would not end.
    _permission = Permission::Pending;
    Store().RequestPermission(Bind<Permission>(&NotificationHelper::OnPermission));
    while (_permission == Permission::Pending) co_await engine::NextFrame();
    completeMethod(_permission);
}

void NotificationHelper::OnPermission(Permission permission) {
    _permission = permission;
}

// Schedules without looking at the permission; a caller that cares asks IsPermissionGranted first.
void NotificationHelper::SendNotification(const std::string& title, const std::string& text,
                                          double timeDelayFromNow, const std::string& smallIcon,
                                          const std::string& largeIcon, const std::string& customData,
                                          std::optional<double> repeatInterval) {
    platform::Notification notification{
        .title = title,
        .text = text,
        .fireTime = engine::WallClock::Now().AddSeconds(timeDelayFromNow),
        .repeatSeconds = repeatInterval,
        .intentData = customData,
    };
    // The large icon is used only along with a small one; given alone, it is ignored.
    if (!smallIcon.empty()) {
        notification.smallIcon = smallIcon;
        notification.largeIcon = largeIcon;
    }
    Store().Schedule(notification, channelID);
}

std::optional<std::string> NotificationHelper::AppWasOpenFromNotification() const {
    const auto launch = Store().LaunchNotification();
    if (!launch) return std::nullopt;
    return launch->notification.intentData;
}
