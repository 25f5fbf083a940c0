#pragma once

#include <string>
#include <utility>
#include <vector>

#include "desktop/EventFile.h"
#include "platform/Analytics.h"

namespace desktop {

/// Analytics that stay on the machine, in "analytics.jsonl".
class DesktopAnalytics : public platform::Analytics {
public:
    /// Only a tool that takes the event names should ask for them to be kept.
    DesktopAnalytics(const std::string& dataFolder, bool keepNames)
        : _file(dataFolder + "/analytics.jsonl"), _keepNames(keepNames) {}

    void CheckDependencies(engine::Callback<Dependencies> done) override;
    void LogEvent(const std::string& name, const platform::Parameters& parameters) override;
    void SetUserProperty(const std::string& name, const std::string& value) override;

    std::vector<std::string> TakeEventNames() { return std::exchange(_names, {}); }

private:
    EventFile _file;
    bool _keepNames;
    std::vector<std::string> _names;
};

}  // namespace desktop
