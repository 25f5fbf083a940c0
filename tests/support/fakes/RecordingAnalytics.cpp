/*
 * Counts and times each readiness check, then answers with the value the test chose.
 */
#include "support/fakes/RecordingAnalytics.h"

#include "engine/core/Time.h"
#include "platform/Platform.h"

void RecordingAnalytics::CheckDependencies(engine::Callback<Dependencies> done) {
    ++checks;
    checkTimes.push_back(engine::Time::Now());
    platform::Answer(done, answer);
}
