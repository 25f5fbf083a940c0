#pragma once

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <optional>
#include <string>

namespace Velmora {

/// What the config server publishes for the app. Only `version_code` is used.
struct GameAdData {
    std::string ad_type;
    std::string ad_game_id;
    std::string ad_fullscreen_id;
    std::string ad_reward_id;
    std::int32_t version_code = 0;  ///< The newest version of the app; 0 when none is published.
};

/// Every answer of the config server carries a code; 200 is success.
struct BaseResponse {
    std::int32_t code = 0;
};

/// The answer to the config request. Its `data` may be missing, and then nothing is offered.
struct GameAdResponse : BaseResponse {
    std::optional<GameAdData> data;

    /// Nothing unless the text is a JSON object whose fields, where present, have their types.
    static std::optional<GameAdResponse> Parse(const std::string& text);
    nlohmann::json ToJson() const;
    /// Indented JSON.
    std::string ToString() const;
};

}  // namespace Velmora
