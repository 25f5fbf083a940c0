#pragma once

#include <string>

/// Where the maker's config server is, and what its answers mean.
namespace Velmora::VelmoraServerConfig {

/// The server's base address, up to and including "/api": the setting "configServerAddress".
std::string BASE_PATH();
inline constexpr char GAME_ADS_CONFIG_PATH[] = "/game-ads";
inline constexpr int SUCCESS_CODE = 200;
inline constexpr int ERROR_CODE = 500;

}  // namespace Velmora::VelmoraServerConfig
