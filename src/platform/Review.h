#pragma once

#include <string>

#include "engine/core/Callback.h"

namespace platform {

/// The store's in-app review. Each successful request serves one launch.
class Review {
public:
    /// Gets the name of the error, which is empty after a success.
    using Done = engine::Callback<const std::string&>;

    virtual ~Review() = default;

    virtual void RequestFlow(Done done) = 0;
    /// Answers when the player has left the flow.
    virtual void LaunchFlow(Done done) = 0;
};

}  // namespace platform
