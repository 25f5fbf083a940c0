/*
 * Reads and writes the SDK's settings record, and loads the variant that ships as an asset. The
 * record goes through a checked reader that can refuse the input, while the asset is read key by
 * key and always yields an object.
 */
#include "game/velmora/VelmGameConfig.h"

#include <nlohmann/json.hpp>

#include "engine/core/JsonValue.h"
#include "game/velmora/NamedFields.h"
#include "platform/UntrustedJson.h"

namespace Velmora {

nlohmann::json VelmGameConfig::ToJson() const {
    return {
        {"notificationTitle", notificationTitle},
        {"notificationDesc", notificationDesc},
        {"isInternetConnectionRequired", isInternetConnectionRequired},
    };
}

std::optional<VelmGameConfig> VelmGameConfig::FromJson(const nlohmann::json& fields) {
    // Starting from the defaults lets a partial file work: with only a title "Hi", the description
    // stays "Come back and fight!!" and no connection is required.
    VelmGameConfig config;
    NamedFields read(fields);
    read.Read("notificationTitle", config.notificationTitle);
    read.Read("notificationDesc", config.notificationDesc);
    read.Read("isInternetConnectionRequired", config.isInternetConnectionRequired);
    if (!read.Ok()) return std::nullopt;
    return config;
}

std::string VelmGameConfig::ToString() const {
    return platform::UntrustedJson::Dump(ToJson(), 2);
}

}  // namespace Velmora

VelmGameConfigSO VelmGameConfigSO::Load() {
    const auto file = engine::JsonValue::LoadAsset("data/velm_game_config.json");
    VelmGameConfigSO asset;
    // Each assignment replaces the default text of the struct, so the values come from the asset
    // alone.
    asset.notificationTitle = file["notificationTitle"].String();
    asset.notificationDesc = file["notificationDesc"].String();
    asset.isInternetConnectionRequired = file["isInternetConnectionRequired"].Bool();
    asset.SDKVersion = file["SDKVersion"].String();
    return asset;
}
