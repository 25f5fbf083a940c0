#pragma once

#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "platform/Notifications.h"

/// The game's way to local notifications: one channel, the permission, sending, and launch data.
class NotificationHelper : public engine::Component {
public:
    using Permission = platform::Notifications::Permission;

    static constexpr char channelID[] = "channel_id";
    static inline engine::Ref<NotificationHelper> Instance;

    void Initialize(bool cancelPendingNotifications);
    void RequestPermision(engine::Callback<Permission> completeMethod);
    bool IsPermissionGranted() const { return _permission == Permission::Allowed; }

    /// Times are seconds. The delay counts on the local clock's face, so a day later is the same time
    /// of day also across a change of daylight saving time.
    void SendNotification(const std::string& title, const std::string& text, double timeDelayFromNow,
                          const std::string& smallIcon = {}, const std::string& largeIcon = {},
                          const std::string& customData = {}, std::optional<double> repeatInterval = {});
    /// The custom data of the notification that launched the app, if one did.
    std::optional<std::string> AppWasOpenFromNotification() const;

private:
    void Awake() override;
    /// Waits a frame at a time for the answer, then hands it on.
    engine::Routine RequestPermission(engine::Callback<Permission> completeMethod);
    void OnPermission(Permission permission);

    bool _initialized = false;
    Permission _permission = Permission::NotRequested;  ///< Of the latest request.
};
