#pragma once

#include <string>

#include "platform/Analytics.h"

namespace platform {

/// The service that finds out which campaign an installation came from, and what it then earns.
class Attribution {
public:
    /// Each gets JSON data, or the reason of the failure.
    struct Receiver {
        engine::Callback<const std::string&> conversionData;
        engine::Callback<const std::string&> conversionFailed;
        engine::Callback<const std::string&> appOpenData;
        engine::Callback<const std::string&> appOpenFailed;
    };

    struct AdRevenue {
        std::string network;
        std::string mediation;
        double revenue = 0;
        std::string currency;
        Parameters extras;
    };

    virtual ~Attribution() = default;

    virtual void Initialize(const std::string& devKey, const std::string& appIdentifier,
                            Receiver receiver) = 0;
    virtual void Start() = 0;
    virtual std::string DeviceId() = 0;
    virtual void SendEvent(const std::string& name, const Parameters& values) = 0;

    virtual void StartAdRevenue() = 0;
    virtual void LogAdRevenue(const AdRevenue& revenue) = 0;
};

}  // namespace platform
