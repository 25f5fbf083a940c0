#pragma once

#include <functional>
#include <optional>

#include "desktop/overlay/OverlayLayer.h"
#include "platform/ads/AdTypes.h"

namespace desktop {

/// One of our own ads on the overlay, in any format, marked "Ad". The views (banners and the
/// rectangle) show and hide as asked; a full-screen ad holds the app paused until it is closed, and a
/// rewarded one earns its reward after five seconds on screen.
class HouseAd : public OverlayLayer {
public:
    static constexpr float kRewardSeconds = 5;

    /// `creative` picks one of the products that our ads show.
    HouseAd(platform::AdFormat format, int creative);

    const platform::AdFormat format;
    bool shown = false;
    platform::AdPosition position = platform::AdPosition::BottomCenter;
    /// Set: the rectangle's top left corner, in canvas units from the screen's top left.
    std::optional<engine::Vec2> topLeft;

    std::function<void()> onClick;
    /// Gets whether the reward was earned.
    std::function<void(bool)> onClose;

    bool IsFullScreen() const;
    bool RewardEarned() const { return Age() >= kRewardSeconds; }

    void Compose(Sketch& sketch) override;
    bool IsVisible() const override { return shown; }
    bool HoldsAppPaused() const override { return IsFullScreen(); }
    std::optional<platform::AdFormat> Format() const override { return format; }

    /// The views' size in canvas units.
    engine::Rect ViewRect() const;

private:
    void ComposeBanner(Sketch& sketch);
    void ComposeMrec(Sketch& sketch);
    void ComposeFullScreen(Sketch& sketch);
    void Click();
    void Close();

    int _creative;
};

}  // namespace desktop
