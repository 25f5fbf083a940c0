#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <variant>

#include "engine/core/Callback.h"
#include "engine/core/DateTime.h"

namespace platform {

/// The service whose values can be changed without a new release. A fetch always asks the server.
class RemoteConfig {
public:
    using Value = std::variant<bool, double, std::int64_t, std::string>;

    struct FetchResult {
        enum class Task { Completed, Canceled, Faulted };
        enum class Status { Success, Pending, Throttled, Error, Invalid };

        Task task = Task::Completed;
        Status status = Status::Success;
        engine::DateTime fetchTime;
        engine::DateTime throttledUntil;
    };

    virtual ~RemoteConfig() = default;

    /// What `GetText` gives for keys that the server does not define.
    virtual void SetDefaults(const std::map<std::string, Value>& defaults) = 0;
    virtual void Fetch(engine::Callback<const FetchResult&> done) = 0;
    /// Puts the last fetched values in force.
    virtual void Activate(engine::Callback<> done) = 0;
    /// The value in force, as text: the server does not know the types that the game expects.
    virtual std::string GetText(const std::string& key) const = 0;
};

}  // namespace platform
