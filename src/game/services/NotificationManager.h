#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/DateTime.h"
#include "engine/core/Random.h"

/// One reminder's title and text.
struct NotiContent {
    std::string Tittle;
    std::string Des;
};

/// The texts that reminders are drawn from, in data/reminders.json.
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

    engine::RandomStream _pick;  ///< Of its own, so that the texts never change how a game plays.
};
