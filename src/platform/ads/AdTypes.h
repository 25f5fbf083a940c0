#pragma once

#include <string>
#include <string_view>

#include "engine/core/Math.h"

namespace platform {

enum class AdFormat { Banner, Collapsible, Mrec, Interstitial, Rewarded, AppOpen };

/// "banner", "collapsible", "mrec", "interstitial", "rewarded" or "app_open".
inline std::string_view NameOf(AdFormat format) {
    constexpr std::string_view kNames[] = {"banner",       "collapsible", "mrec",
                                           "interstitial", "rewarded",    "app_open"};
    return kNames[int(format)];
}

/// Where on the screen an ad view sits.
enum class AdPosition { TopCenter, Centered, BottomCenter };

/// Sizes in units of the 1080 x 1920 canvas, for the screens to keep clear of. Banners of both kinds
/// stay within the strip; the rectangle stands on the screen's bottom edge unless it is moved.
inline constexpr float kBannerHeight = 150;
inline constexpr engine::Vec2 kMrecSize{600, 500};

/// One showing of an ad and what it earned.
struct AdImpression {
    std::string network;
    std::string unit;
    std::string format;
    std::string placement;
    double revenue = 0;  ///< In US dollars.
};

struct AdReward {
    int amount = 1;
    std::string type;
};

}  // namespace platform
