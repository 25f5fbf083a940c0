#include <gmock/gmock.h>

#include "engine/core/Time.h"
#include "engine/core/WallClock.h"
#include "game/services/AnalyticsManager.h"
#include "game/services/EventTracking.h"
#include "game/services/FirebaseManager.h"
#include "platform/Platform.h"
#include "support/fakes/ServicesRun.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

std::vector<std::string> Properties(const std::vector<std::string>& lines) {
    std::vector<std::string> found;
    for (const auto& line : lines) {
        if (line.starts_with("property:")) found.push_back(line.substr(9));
    }
    return found;
}

}  // namespace

class Analytics : public ServicesRun {};

TEST_F(Analytics, ClickEventsAreDroppedUntilTheServiceIsReady) {
    Start();
    EventTracking::Onclick_game_btn_Pause();  // before the first check has answered
    Frame();
    EventTracking::OnClick_Home_Store();
    EXPECT_THAT(log->lines, testing::Not(testing::Contains("click_game_btn_pause")));
    EXPECT_THAT(log->lines, testing::Contains("Click_Home_Store"));
    const auto at = std::ranges::find(log->lines, "Click_Home_Store") - log->lines.begin();
    EXPECT_EQ(log->parameters[at], (platform::Parameters{{"", std::string()}})) << "one empty parameter";

    EventTracking::Onclick_shop_Object_x("reef");
    EXPECT_EQ(log->lines.back(), "click_shop_Object_reef");
}

TEST_F(Analytics, AServiceThatNeverBecomesReadyIsCheckedSixtyTimesOnceASecond) {
    Launch();
    analytics->answer = platform::Analytics::Dependencies::Missing;
    Start();
    Wait(70);
    EXPECT_EQ(analytics->checks, 60);
    EXPECT_NEAR(analytics->checkTimes.back() - analytics->checkTimes.front(), 59, 0.05);
    FirebaseManager::SendNormalEvent("click_Spin_free");
    EXPECT_THAT(log->lines, IsEmpty()) << "no event and no user property";

    // The checks count game time, which stands still at a time scale of 0.
    AnalyticsManager::LogAdsEvent("inters_call_show", "Rate_Close");
    EXPECT_EQ(log->lines.back(), "inters_call_show") << "ad events don't wait for readiness";
    EXPECT_EQ(log->parameters.back(),
              (platform::Parameters{{"placement", std::string("Rate_Close")}, {"error", std::string()}}));
    AnalyticsManager::LogAdsEvent("rewarded_call_show", "");
    EXPECT_EQ(log->parameters.back(), (platform::Parameters{{"placement", std::string()}}));
}

TEST_F(Analytics, ChecksPauseWithTheGamesTimeScale) {
    Launch();
    analytics->answer = platform::Analytics::Dependencies::Updating;
    Start();
    Wait(3);
    const int before = analytics->checks;
    engine::Time::SetScale(0);
    Wait(5);
    EXPECT_EQ(analytics->checks, before);
    engine::Time::SetScale(1);
}

TEST_F(Analytics, UserPropertiesCountCalendarDaysAndRetentionInWholeDays) {
    struct Start {
        engine::DateTime at;
        const char* level;
        const char* retention;
        const char* days;
    };
    const Start starts[] = {
        {{2030, 2, 5, 9, 0}, "1", "0", "1"},   // the first ever
        {{2030, 2, 5, 22, 0}, "1", "0", "1"},  // later the same day
        {{2030, 2, 6, 1, 0}, "1", "0", "2"},   // the next calendar day, but not yet a whole day on
        // The same day of the next month is a new day; since the first start 28 days and 16 hours
        // have passed, which is 28 whole days.
        {{2030, 3, 6, 1, 0}, "1", "28", "3"},
        {{2030, 3, 6, 12, 0}, "1", "29", "3"},  // later that day, 29 days and 3 hours on
        {{2030, 4, 5, 10, 0}, "1", "59", "4"},  // the first start's day of the month counts its days too
    };
    for (const Start& start : starts) {
        Launch();
        engine::WallClock::Set(start.at);
        ServicesRun::Start();
        Wait(0.5);
        EXPECT_THAT(Properties(log->Take()), ElementsAre(std::string("level=") + start.level,
                                                         std::string("retent_type=") + start.retention,
                                                         std::string("days_played=") + start.days))
            << start.at.ToString();
        // Taken a frame or so after the start.
        EXPECT_NEAR(platform::Store().Load<engine::DateTime>("lastTimePlay") - start.at, 0, 0.5);
        EXPECT_NEAR(platform::Store().Load<engine::DateTime>("firstTimePlay") - starts[0].at, 0, 0.5);
        EXPECT_FALSE(platform::Store().HasKey("high_level"));
    }
}
