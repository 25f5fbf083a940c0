/*
 * Checks when reminders fire, which texts they carry and what clears them, for the game's
 * thirty-day schedule and for the SDK's single daily one. A test sets the clock and puts a
 * counting store in place with LaunchAt, builds a scene with StartWith, then triggers scheduling
 * and reads the result back from that store by channel. The store has to be in place before
 * anything schedules, or the reminders land in the platform's own. The last test leaves that store
 * out on purpose and reads the folder afresh after quitting.
 */
#include <gmock/gmock.h>

#include "desktop/DesktopNotifications.h"
#include "engine/core/Log.h"
#include "engine/core/WallClock.h"
#include "game/services/NotificationHelper.h"
#include "game/services/NotificationManager.h"
#include "game/velmora/GameUtilsFiles.h"
#include "game/velmora/NotificationHandler.h"
#include "platform/Platform.h"
#include "scenes/velmora/SdkManagers.h"
#include "support/GameTest.h"

namespace {

using engine::DateTime;
using platform::PostedNotification;

/// The store as the desktop keeps it, with a launch notification that a test may set.
class LaunchedNotifications : public desktop::DesktopNotifications {
public:
    using DesktopNotifications::DesktopNotifications;

    std::optional<PostedNotification> LaunchNotification() const override { return launch; }
    void RegisterChannel(const platform::NotificationChannel& channel) override {
        // Counts the call and then hands it on, so the store still behaves as on the desktop and a
        // repeated registration shows even if the list of channels stays the same.
        ++registrations;
        DesktopNotifications::RegisterChannel(channel);
    }
    void RequestPermission(engine::Callback<Permission> done) override {
        ++permissionRequests;
        DesktopNotifications::RequestPermission(std::move(done));
    }

    // Empty stands for an ordinary start. A value stays set however often it is read, so the code
    // under test has to remember by itself that it has dealt with it.
    std::optional<PostedNotification> launch;
    int registrations = 0;
    int permissionRequests = 0;
};

class Reminders : public GameTest {
protected:
    /// The services carry the notification helper; a scene of a test brings one if they don't.
    static void AddManagers(engine::Node& scene, bool withSdk) {
        if (!NotificationHelper::Instance) scene.AddChild("NotificationHelper").Add<NotificationHelper>();
        if (withSdk) scenes::AddSdkManagers(scene);
    }
    void StartWith(bool withSdk = false) {
        StartIn([withSdk](engine::Node& scene) { AddManagers(scene, withSdk); });
    }

    /// Launches with the wall clock at `now`.
    void LaunchAt(const char* now) {
        // The time must be in the options before the launch, and the store comes after it because
        // it replaces the one the platform has set up. StartWith follows last, since a scene with
        // the SDK schedules on its own.
        options.now = DateTime::Parse(now);
        Launch();
        store = std::make_shared<LaunchedNotifications>(folder.string());
        platform::Get().notifications = store;
    }

    std::vector<PostedNotification> On(const std::string& channel) const {
        std::vector<PostedNotification> found;
        for (const auto& posted : store->Posted()) {
            if (posted.channel == channel) found.push_back(posted);
        }
        return found;
    }
    // Times are compared as text down to the second, so a reminder that kept the odd minutes or
    // seconds of the launch would fail.
    std::vector<std::string> FireTimes(const std::string& channel) const {
        std::vector<std::string> times;
        for (const auto& posted : On(channel)) times.push_back(posted.notification.fireTime.ToString());
        return times;
    }

    std::shared_ptr<LaunchedNotifications> store;
};

TEST_F(Reminders, ThirtyDaysOfRemindersMoveAnHourOrTwoFromDayToDay) {
    LaunchAt("2030-05-10T14:37:21");
    StartWith(/*withSdk=*/true);
    const auto times = FireTimes(NotificationHelper::channelID);
    ASSERT_EQ(times.size(), 30u);
    // The minutes are dropped and the hour shifts by +1, -1, +2, -2, then starts over. From
    // 14:37:21 that gives 15, 13, 16 and 12 o'clock, and 15 again on the fifth day.
    EXPECT_THAT(std::vector(times.begin(), times.begin() + 5),
                testing::ElementsAre("2030-05-11T15:00:00", "2030-05-12T13:00:00", "2030-05-13T16:00:00",
                                     "2030-05-14T12:00:00", "2030-05-15T15:00:00"));
    // Day 30 is the second of its group of four (30 = 7 * 4 + 2), so it takes the shift of -1:
    // 13:00.
    EXPECT_EQ(times.back(), "2030-06-09T13:00:00");
    EXPECT_TRUE(On(Velmora::NotificationHandler::_Channel_Id).empty())
        << "the SDK's set-up runs first, so the game's reminders are the ones that remain";
    for (const auto& posted : On(NotificationHelper::channelID)) {
        EXPECT_FALSE(posted.notification.title.empty());
        EXPECT_FALSE(posted.notification.text.empty());
    }
}

// The shift moves the whole date and doesn't wrap within a day. From 23:30 on the 10th, three days
// and +2 hours lead to 01:00 on the 14th; from 00:10, two days and -1 hour lead back to 23:00 on
// the 11th.
TEST_F(Reminders, FireTimesHoldAcrossMidnightMonthAndYearEnds) {
    const struct {
        const char* now;
        int reminder;
        const char* fires;
    } cases[] = {
        {"2030-05-10T23:30:00", 3, "2030-05-14T01:00:00"},
        {"2030-05-10T23:30:00", 4, "2030-05-14T21:00:00"},
        {"2030-05-10T00:10:00", 2, "2030-05-11T23:00:00"},
        {"2031-01-31T10:20:00", 29, "2031-03-01T11:00:00"},
        {"2031-01-31T10:20:00", 30, "2031-03-02T09:00:00"},
        {"2030-04-30T18:00:00", 1, "2030-05-01T19:00:00"},
        {"2030-12-31T12:45:00", 1, "2031-01-01T13:00:00"},
        {"2032-02-28T08:00:00", 2, "2032-03-01T07:00:00"},
        // Around a change of daylight saving time the hour on the clock stays.
        {"2030-03-30T14:00:00", 1, "2030-03-31T15:00:00"},
        {"2030-10-26T14:00:00", 2, "2030-10-28T13:00:00"},
    };
    for (const auto& test : cases) {
        LaunchAt(test.now);
        StartWith();
        auto& scheduler = engine::SceneManager::CreateNode("Scheduler").Add<NotificationManager>();
        scheduler._data.NotiContents = {{"Title", "Text"}};
        scheduler.ScheduleNotification();
        const auto times = FireTimes(NotificationHelper::channelID);
        ASSERT_EQ(times.size(), 30u) << test.now;
        // Reminders count from 1 and the list from 0. Neighbours lie at least 20 hours apart, even
        // from a +2 to a -2, so their order by time is also their order by number.
        EXPECT_EQ(times[test.reminder - 1], test.fires) << test.now << ", reminder " << test.reminder;
    }
}

TEST_F(Reminders, OneTextServesAllAndNoTextSchedulesNothing) {
    LaunchAt("2030-05-10T14:37:00");
    StartWith();
    auto& scheduler = engine::SceneManager::CreateNode("Scheduler").Add<NotificationManager>();
    scheduler._data.NotiContents = {{"Only title", "Only text"}};
    scheduler.ScheduleNotification();
    for (const auto& posted : On(NotificationHelper::channelID))
        EXPECT_EQ(posted.notification.title, "Only title");

    // Empties the schedule, so that whatever is found below would come from the second call.
    store->CancelScheduled();
    scheduler._data.NotiContents.clear();
    // Drops the lines logged so far; the count of 30 then means one failure for each reminder of
    // the second call.
    engine::Log::TakeLines();
    scheduler.ScheduleNotification();
    EXPECT_TRUE(store->Posted().empty());
    EXPECT_EQ(engine::Log::TakeLines().size(), 30u) << "each failure is logged";
}

// The time must lie strictly after now: at 10:29:59 the reminder is one second away, while at
// 10:30:00 sharp it moves to the next day.
TEST_F(Reminders, TheSdksReminderComesAtTheNextHalfPastTen) {
    const std::pair<const char*, const char*> cases[] = {
        {"2030-05-10T10:29:59", "2030-05-10T10:30:00"},
        {"2030-05-10T10:30:00", "2030-05-11T10:30:00"},
        {"2030-12-31T23:00:00", "2031-01-01T10:30:00"},
    };
    for (const auto& [now, fires] : cases) {
        LaunchAt(now);
        StartWith();
        Velmora::NotificationHandler::NotificationInitialize();
        EXPECT_THAT(FireTimes(Velmora::NotificationHandler::_Channel_Id), testing::ElementsAre(fires)) << now;
    }
}

TEST_F(Reminders, TheSdksReminderTakesItsTextsFromTheSettingsAndReplacesEveryPendingOne) {
    LaunchAt("2030-05-10T09:00:00");
    // Saved before the initialization, which reads the texts from this file.
    Velmora::GameUtils::SaveSDKSettings(
        {.notificationTitle = "Saved title", .notificationDesc = "Saved text"});
    StartWith();
    // Pending on a channel that isn't the SDK's, so the single reminder left below shows that the
    // clearing isn't limited to one channel.
    store->Schedule({.title = "Old", .fireTime = DateTime(2030, 5, 12)}, "channel_id");
    Velmora::NotificationHandler::NotificationInitialize();

    const auto posted = store->Posted();
    ASSERT_EQ(posted.size(), 1u);
    EXPECT_EQ(posted[0].notification.title, "Saved title");
    EXPECT_EQ(posted[0].notification.text, "Saved text");
    EXPECT_EQ(posted[0].notification.smallIcon, "notify_icon_small");
    const auto channels = store->Channels();
    EXPECT_TRUE(std::ranges::any_of(channels, [](const auto& channel) {
        return channel.id == "notify_daily_reminder" && channel.name == "Daily Reminders" &&
               channel.importance == platform::NotificationChannel::Importance::Default;
    }));
}

TEST_F(Reminders, TheSdksReminderStaysOffWhenThePreferenceSaysFalseInAnyCase) {
    for (const char* value : {"false", "FALSE", "False"}) {
        LaunchAt("2030-05-10T09:00:00");
        platform::Store().SetPreference("notifications", value);
        store->Schedule({.title = "Pending", .fireTime = DateTime(2030, 5, 12)}, "channel_id");
        // Its time, midnight on the 9th, is already past at the launch on the 10th, so it counts
        // as shown, whereas the one for the 12th is still pending. With the preference off, the
        // call clears the first, leaves the second and returns before it registers a channel.
        store->Schedule({.title = "Shown", .fireTime = DateTime(2030, 5, 9)}, "channel_id");
        StartWith();
        Velmora::NotificationHandler::NotificationInitialize();
        const auto posted = store->Posted();
        ASSERT_EQ(posted.size(), 1u) << value;
        EXPECT_EQ(posted[0].notification.title, "Pending") << "what is shown is cleared all the same";
        EXPECT_TRUE(store->Channels().empty()) << value;
    }
}

TEST_F(Reminders, AStartThroughANotificationSchedulesNothingOnce) {
    LaunchAt("2030-05-10T09:00:00");
    store->launch = PostedNotification{.id = 42, .channel = "channel_id"};
    StartWith();
    Velmora::NotificationHandler::NotificationInitialize();
    EXPECT_TRUE(store->Posted().empty());

    // The launch notification is still set here, so the reminder appears only because the first
    // call has marked that launch as handled.
    Velmora::NotificationHandler::NotificationInitialize();
    EXPECT_EQ(On(Velmora::NotificationHandler::_Channel_Id).size(), 1u) << "that launch is handled now";
}

TEST_F(Reminders, TheHelperRegistersItsChannelOnceAndAsksForPermissionEachTime) {
    LaunchAt("2030-05-10T09:00:00");
    StartWith();
    NotificationHelper& helper = *NotificationHelper::Instance;
    helper.Initialize(false);
    helper.Initialize(false);
    // Read before the direct request below, which would raise the number of permission requests.
    EXPECT_EQ(store->registrations, 1);
    EXPECT_EQ(store->permissionRequests, 2);

    // Empty means not answered yet, which no value of the permission could express. The callback
    // writes to this local, so it has to outlive the wait.
    std::optional<NotificationHelper::Permission> answer;
    helper.RequestPermision(
        {&helper, [&](NotificationHelper::Permission permission) { answer = permission; }});
    EXPECT_FALSE(answer) << "the answer comes in a later frame";
    game->Wait(0.1);
    EXPECT_EQ(answer, NotificationHelper::Permission::Allowed);
    EXPECT_TRUE(helper.IsPermissionGranted());
}

// Doesn't go through LaunchAt, so the platform's own store does the writing. The `store` member
// stays null here, and On and FireTimes can't be used.
TEST_F(Reminders, TheScheduleSurvivesARestartOfTheStore) {
    options.now = DateTime(2030, 5, 10, 14, 37);
    StartWith(/*withSdk=*/true);
    game->Frame();
    Quit();
    const desktop::DesktopNotifications reread(folder.string());
    EXPECT_EQ(reread.Posted().size(), 30u);
    // The SDK's channel stays registered beside the game's, although its reminder gave way to the
    // thirty.
    EXPECT_EQ(reread.Channels().size(), 2u);
}

}  // namespace
