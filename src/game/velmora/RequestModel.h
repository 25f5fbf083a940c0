#pragma once

#include <nlohmann/json_fwd.hpp>

#include <string>

namespace Velmora {

/// The body of a request to the config server: which app asks, on which platform.
struct BasePost {
    std::string package_name;
    std::string platform_name;

    /// The two keys in this order.
    nlohmann::json ToJson() const;
    /// Indented JSON.
    std::string ToString() const;
};

}  // namespace Velmora
