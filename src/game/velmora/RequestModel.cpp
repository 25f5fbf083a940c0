#include "game/velmora/RequestModel.h"

#include <nlohmann/json.hpp>

#include "platform/UntrustedJson.h"

namespace Velmora {

// The keys' alphabetical order is also the order of the fields.
nlohmann::json BasePost::ToJson() const {
    return {{"package_name", package_name}, {"platform_name", platform_name}};
}

std::string BasePost::ToString() const {
    return platform::UntrustedJson::Dump(ToJson(), 2);
}

}  // namespace Velmora
