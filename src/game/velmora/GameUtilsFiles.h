#pragma once

#include <optional>
#include <string>

#include "game/velmora/PlayerData.h"
#include "game/velmora/VelmGameConfig.h"

/// The SDK's two files under the app's data folder, the settings and the player profile. Each is CBOR
/// that names the record's type and its fields, and is written beside the old one and renamed.
namespace Velmora::GameUtils {

/// The settings file if there is one, else the defaults under the shipped asset. Nothing if the file
/// holds anything but the settings, or can't be read.
std::optional<VelmGameConfig> LoadSDKSettings();
/// The same for a data folder of the caller's and, if given, an asset of the caller's.
std::optional<VelmGameConfig> LoadSDKSettings(const std::string& dataFolder, const VelmGameConfigSO* asset);
void SaveSDKSettings(const VelmGameConfig& data);

/// The profile file if there is one, else a new profile. Nothing if the file holds anything else.
std::optional<PlayerData> LoadPlayerData();
void SavePlayerData(const PlayerData& data);

}  // namespace Velmora::GameUtils
