#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/DateTime.h"

struct NotiContent {
    std::string Tittle;
    std::string Des;
};

/// The texts that reminders are drawn from.
struct NotificationConfig {
    static NotificationConfig Load();

    std::vector<NotiContent> NotiContents;
};

/// When it starts, replaces every notification of the app with one reminder for each of the next 30 days.
class NotificationManager : public engine::Component {
public:
    NotificationConfig _data;

    void ScheduleNotification();
    /// That hour of that date; an hour outside 0 to 23 lands on a neighbouring day.
    static engine::DateTime GetFireTime(engine::DateTime dateTarget, int hourTarget);
    void SendNotification(engine::DateTime fireTime);

private:
    void Start() override;
};
