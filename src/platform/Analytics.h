#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/Callback.h"

namespace platform {

struct Parameter {
    std::string name;
    std::variant<std::string, std::int64_t, double> value;

    bool operator==(const Parameter&) const = default;
};
using Parameters = std::vector<Parameter>;

/// The service that collects events and user properties.
class Analytics {
public:
    enum class Dependencies { Available, Disabled, Missing, Updating };

    virtual ~Analytics() = default;

    /// Checks, and mends where it can, what this service and the remote configuration need to work.
    virtual void CheckDependencies(engine::Callback<Dependencies> done) = 0;
    virtual void LogEvent(const std::string& name, const Parameters& parameters) = 0;
    virtual void SetUserProperty(const std::string& name, const std::string& value) = 0;
};

}  // namespace platform
