#pragma once

#include <nlohmann/json_fwd.hpp>

#include <optional>
#include <string>

namespace Velmora {

/// The SDK's settings: the texts of its daily reminder, and whether the game may run offline.
struct VelmGameConfig {
    /// How the settings file names this record.
    static constexpr char kTypeName[] = "Velmora.VelmGameConfig";

    std::string notificationTitle = "We miss you, hero";
    std::string notificationDesc = "Come back and fight!!";
    /// When the network probe fails at start, the connection-required dialog opens.
    bool isInternetConnectionRequired = false;

    nlohmann::json ToJson() const;
    /// Nothing if a field has another type; a missing field keeps its default.
    static std::optional<VelmGameConfig> FromJson(const nlohmann::json& fields);
    /// Indented JSON.
    std::string ToString() const;

    bool operator==(const VelmGameConfig&) const = default;
};

}  // namespace Velmora

/// The SDK settings that ship with the game, in data/velm_game_config.json. They stand in for the
/// settings file, which a game may leave out.
struct VelmGameConfigSO {
    static VelmGameConfigSO Load();

    std::string notificationTitle = "We miss you!";
    std::string notificationDesc = "Come back! Come back! Come back!";
    bool isInternetConnectionRequired = false;
    std::string SDKVersion = "v0.1.6.7";
};
