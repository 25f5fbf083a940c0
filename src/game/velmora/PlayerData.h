#pragma once

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Velmora {

/// The SDK's player profile, kept in its own file beside the settings. The game keeps its player in
/// `UserData` and leaves this one alone; it is here for the games that use the SDK's.
struct PlayerData {
    static constexpr char kTypeName[] = "Velmora.PlayerData";

    std::string _playerId = "guest-01";
    std::int32_t _currentSkinId = 1207;
    std::int32_t _currentWalkingId = 1;
    std::int32_t _currentRunningId = 2;
    std::int32_t _currentCoin = 0;
    std::int32_t _currentDiamond = 0;
    std::string userName;
    bool isGuest = true;
    float _musicVolumeSettings = 1;
    float _soundFXVolumeSettings = 1;
    std::int32_t _qualitySettingsIndex = 2;
    std::int32_t _joystickSettings = 1;
    bool _isNotificationOn = true;
    bool _isLiked = false;
    bool _isRated = false;
    std::int32_t _highTravel = 0;
    std::int32_t _hightCoinEarned = 0;
    std::int32_t _highDiamondEarned = 0;
    std::vector<std::int32_t> _purchasedWalkingAnims{1};
    std::vector<std::int32_t> _purchasedRunningAnims{2};
    std::vector<std::int32_t> _purchasedCharacterSkin{1207};

    /// A profile for another player with this one's progress: every field but the identifier. Copying
    /// a `PlayerData` itself keeps the identifier, so a saved or loaded profile never loses it.
    PlayerData ForAnotherPlayer() const;

    nlohmann::json ToJson() const;
    /// Nothing if a field has another type; a missing field keeps its default.
    static std::optional<PlayerData> FromJson(const nlohmann::json& fields);
    /// "player id: ...", then the skin on a second line.
    std::string ToString() const;

    bool operator==(const PlayerData&) const = default;
};

}  // namespace Velmora
