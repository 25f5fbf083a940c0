#pragma once

#include <string>
#include <vector>

/// The SDK's daily reminder: at every start it clears what is shown and schedules one notification
/// for the next 10:30, on a channel of its own. A start through a notification schedules nothing, and
/// the preference "notifications" set to "false" turns the reminder off.
namespace Velmora::NotificationHandler {

inline constexpr char _Channel_Id[] = "notify_daily_reminder";
inline constexpr char _Icon_Small[] = "notify_icon_small";
inline constexpr char _Icon_Large[] = "notify_icon_large";
inline constexpr char _Channel_Title[] = "Daily Reminders";
inline constexpr char _Channel_Description[] = "Get daily updates to see anything you missed.";

void NotificationInitialize();
void Setup_Notifications();
/// Registers the channel.
void Initialize();
/// Replaces every scheduled notification of the app by the one reminder.
void Schedule_Daily_Reminder();

}  // namespace Velmora::NotificationHandler
