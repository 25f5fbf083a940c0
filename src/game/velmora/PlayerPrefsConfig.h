#pragma once

/// The SDK's fixed names: its files under the app's data folder, the platform names that it reports,
/// the least rating it counts as good, and the preference keys of the ad identifiers.
namespace Velmora::PlayerPrefsConfig {

inline constexpr char PLAYER_DATA[] = "/player.velmora";
inline constexpr char VELM_SETTINGS[] = "/settings.velmora";

inline constexpr char PLATFORM_ANDROID[] = "Android";
inline constexpr char PLATFORM_IOS[] = "iOS";
inline constexpr char PLATFORM_WEB[] = "Web";

inline constexpr int MINIMUM_RATE_SUBMIT = 4;

// Where a game may keep the ad identifiers that the SDK hands out; nothing reads them yet.
inline constexpr char MEDIATION_SDK_KEY[] = "velm_mediation_sdk_key";
inline constexpr char MEDIATION_BANNER_ID[] = "velm_mediation_banner_id";
inline constexpr char MEDIATION_INTERSTITIAL_ID[] = "velm_mediation_interstitial_id";
inline constexpr char MEDIATION_REWARDED_ID[] = "velm_mediation_rewarded_id";
inline constexpr char NETWORK_APP_ID[] = "velm_network_app_id";
inline constexpr char NETWORK_BANNER_ID[] = "velm_network_banner_id";
inline constexpr char NETWORK_INTERSTITIAL_ID[] = "velm_network_interstitial_id";
inline constexpr char NETWORK_REWARDED_ID[] = "velm_network_rewarded_id";

}  // namespace Velmora::PlayerPrefsConfig
