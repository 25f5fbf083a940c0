/*
 * Reads the config server's answer into a record and writes such a record back as JSON. Parsing is
 * all or nothing: text that is no valid document, or a failed check at either level, gives no
 * response at all.
 */
#include "game/velmora/ResultModel.h"

#include <nlohmann/json.hpp>

#include "game/velmora/NamedFields.h"
#include "platform/UntrustedJson.h"

namespace Velmora {

std::optional<GameAdResponse> GameAdResponse::Parse(const std::string& text) {
    const auto document = platform::UntrustedJson::Parse(text);
    if (!document) return std::nullopt;

    GameAdResponse response;
    NamedFields read(*document);
    read.Read("code", response.code);
    if (const nlohmann::json* dataFields = read.Object("data")) {
        // The record is created inside the response first, so the reads below fill it in place and
        // keep its defaults for absent keys.
        GameAdData& data = response.data.emplace();
        NamedFields readData(*dataFields);
        readData.Read("ad_type", data.ad_type);
        readData.Read("ad_game_id", data.ad_game_id);
        readData.Read("ad_fullscreen_id", data.ad_fullscreen_id);
        readData.Read("ad_reward_id", data.ad_reward_id);
        readData.Read("version_code", data.version_code);
        // The nested reader keeps its own verdict, so it needs its own check besides the outer
        // one.
        if (!readData.Ok()) return std::nullopt;
    }
    if (!read.Ok()) return std::nullopt;
    return response;
}

nlohmann::json GameAdResponse::ToJson() const {
    // The key "data" is written even without a record, as null.
    nlohmann::json fields = {{"code", code}, {"data", nullptr}};
    if (data) {
        fields["data"] = {
            {"ad_type", data->ad_type},
            {"ad_game_id", data->ad_game_id},
            {"ad_fullscreen_id", data->ad_fullscreen_id},
            {"ad_reward_id", data->ad_reward_id},
            {"version_code", data->version_code},
        };
    }
    return fields;
}

std::string GameAdResponse::ToString() const {
    return platform::UntrustedJson::Dump(ToJson(), 2);
}

}  // namespace Velmora
