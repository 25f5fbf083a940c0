/*
 * Declares an attribution service that appends to an event file and keeps what `Initialize` was
 * given for the later calls.
 */
#pragma once

#include <string>

#include "desktop/EventFile.h"
#include "platform/Attribution.h"

namespace desktop {

/// Attribution that stays on the machine, in "attribution.jsonl". Every installation is organic.
class DesktopAttribution : public platform::Attribution {
public:
    explicit DesktopAttribution(const std::string& dataFolder) : _file(dataFolder + "/attribution.jsonl") {}

    void Initialize(const std::string& devKey, const std::string& appIdentifier, Receiver receiver) override;
    void Start() override;
    // Creates and stores the id if the preferences hold none yet.
    std::string DeviceId() override;
    void SendEvent(const std::string& name, const platform::Parameters& values) override;
    void StartAdRevenue() override;
    void LogAdRevenue(const AdRevenue& revenue) override;

private:
    EventFile _file;
    // Names the records of `Start` and `StartAdRevenue`; empty until `Initialize`.
    std::string _appIdentifier;
    Receiver _receiver;
};

}  // namespace desktop
