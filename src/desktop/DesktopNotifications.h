#pragma once

#include <string>
#include <vector>

#include "platform/Notifications.h"
#include "platform/Record.h"

namespace desktop {

/// Keeps the channels and the schedule in "notifications.json". Nothing is ever shown: a notification
/// whose time has come counts as shown until it is cleared, and no run starts from one.
class DesktopNotifications : public platform::Notifications {
public:
    explicit DesktopNotifications(const std::string& dataFolder);

    void RequestPermission(engine::Callback<Permission> done) override;
    void RegisterChannel(const platform::NotificationChannel& channel) override;
    void Schedule(const platform::Notification& notification, const std::string& channel) override;
    void CancelScheduled() override;
    void CancelDisplayed() override;
    std::optional<platform::PostedNotification> LaunchNotification() const override { return std::nullopt; }

    /// Every notification not yet cleared, due or not, in the order in which they were scheduled.
    std::vector<platform::PostedNotification> Posted() const;
    std::vector<platform::NotificationChannel> Channels() const;

    /// Writes the file if anything has changed.
    void Commit();

private:
    std::string _path;
    std::vector<platform::Record> _channels;
    std::vector<platform::Record> _scheduled;
    int _lastId = 0;
    bool _changed = false;
};

}  // namespace desktop
