#pragma once

#include <optional>
#include <string>

#include "engine/core/Callback.h"
#include "engine/core/DateTime.h"

namespace platform {

struct NotificationChannel {
    enum class Importance { Default = 3, High = 4 };

    std::string id;
    std::string name;
    std::string description;
    Importance importance = Importance::Default;
};

struct Notification {
    std::string title;
    std::string text;
    engine::DateTime fireTime;  ///< What the local clock will show.
    std::optional<double> repeatSeconds;
    std::string smallIcon;
    std::string largeIcon;
    std::string intentData;  ///< Comes back if the notification launches the app.
};

struct PostedNotification {
    int id = 0;
    std::string channel;
    Notification notification;
};

/// The app's local notifications.
class Notifications {
public:
    enum class Permission { NotRequested, Pending, Allowed, Denied };

    virtual ~Notifications() = default;

    virtual void RequestPermission(engine::Callback<Permission> done) = 0;
    /// Replaces a channel of the same identifier.
    virtual void RegisterChannel(const NotificationChannel& channel) = 0;
    virtual void Schedule(const Notification& notification, const std::string& channel) = 0;
    virtual void CancelScheduled() = 0;
    virtual void CancelDisplayed() = 0;
    /// The notification that was tapped to start this run.
    virtual std::optional<PostedNotification> LaunchNotification() const = 0;
};

}  // namespace platform
