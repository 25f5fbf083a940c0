/*
 * Tells the time from the system clock until `Set` stores a date, and from then on adds the
 * seconds given to `Advance` to that date. The state is a system, so it lasts as long as the
 * engine.
 */
#include "engine/core/WallClock.h"

#include <chrono>

#include "engine/Engine.h"

namespace engine::WallClock {
namespace {

struct Setting : System {
    std::optional<DateTime> setTo;
    double elapsed = 0;  ///< Kept apart, so that sixtieths of a second aren't rounded one by one.
};

}  // namespace

DateTime Now() {
    const Setting& setting = Engine::Use<Setting>();
    if (setting.setTo) return setting.setTo->AddSeconds(setting.elapsed);
    const std::chrono::duration<double> sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    return DateTime::FromUnix(sinceEpoch.count());
}

DateTime UtcNow() {
    // Derived from `Now`, so it follows a clock that was set as well.
    return DateTime(1970, 1, 1).AddSeconds(double(Now().ToUnix()));
}

void Set(DateTime local) {
    Engine::Use<Setting>().setTo = local;
    // Drops seconds gathered earlier, even before the first `Set`, which would otherwise be added
    // to the new date.
    Engine::Use<Setting>().elapsed = 0;
}

void Advance(double seconds) {
    Engine::Use<Setting>().elapsed += seconds;
}

}  // namespace engine::WallClock
