/*
 * Reports its dependencies as available without checking anything, and appends events and user
 * properties to one file, told apart by the kind of record.
 */
#include "desktop/DesktopAnalytics.h"

#include "platform/Platform.h"

namespace desktop {

void DesktopAnalytics::CheckDependencies(engine::Callback<Dependencies> done) {
    platform::Answer(done, Dependencies::Available);
}

void DesktopAnalytics::LogEvent(const std::string& name, const platform::Parameters& parameters) {
    _file.Append("event", name, parameters);
    // The list grows until `TakeEventNames` empties it.
    if (_keepNames) _names.push_back(name);
}

void DesktopAnalytics::SetUserProperty(const std::string& name, const std::string& value) {
    _file.Append("user_property", name, {{"value", value}});
}

}  // namespace desktop
