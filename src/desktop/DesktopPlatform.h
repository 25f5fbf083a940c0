#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/Platform.h"

namespace desktop {

class CurlHttp;
class DesktopAnalytics;
class DesktopDevice;
class DesktopNotifications;
class FolderLock;
class Overlay;

/// The platform on a desktop: `Engine::Install<DesktopPlatform>(options)`, before the first scene.
class DesktopPlatform : public platform::Platform {
public:
    struct Options {
        std::string dataDir;  ///< Empty: the user's data folder, which may fail without stopping the game.
        std::string picturesDir;  ///< Empty: the user's pictures folder, or one in `dataDir` when sandboxed.
        platform::Settings settings;
        /// For tools and tests: URLs are only recorded, reachability is a switch, HTTP reaches loopback only.
        bool sandboxed = false;
    };

    /// Throws `std::runtime_error` if the data folder that was asked for can't be made, written or
    /// locked (another copy of the game holds it). On the user's own folder the game then plays with
    /// the saves it finds there, writes nothing there, and says so once on screen.
    explicit DesktopPlatform(const Options& options);
    ~DesktopPlatform() override;

    /// The sandbox's switch; it starts on.
    void SetReachable(bool reachable);
    /// What the sandbox was asked to open.
    const std::vector<std::string>& OpenedUrls() const;
    /// The names of the analytics events logged in the sandbox since the last call.
    std::vector<std::string> TakeEventNames();

    /// What the desktop shows above the game: ads, the consent form, sheets and toasts. The host
    /// moves it with `StepOverlay` in every step, pauses the game while that returns true, and gives
    /// it the pointer first. It is drawn after the game's cameras, screenshots included.
    Overlay& GetOverlay() { return *_overlay; }
    /// Moves the overlay's own clock, also while the game is paused. True while a full-screen ad or a
    /// sheet for another app is up, during which the app is in the background, as on a phone.
    bool StepOverlay(float realSeconds);
    /// Whether ad loads succeed from now on.
    void SetAdsFill(bool fill);
    /// "banner", "collapsible", "mrec", "interstitial", "rewarded" or "app_open", as on screen now.
    std::vector<std::string> VisibleAds() const;

    void BeginFrame() override;
    void Commit() override;

private:
    DesktopPlatform(const Options& options, std::unique_ptr<FolderLock> lock);

    std::unique_ptr<FolderLock> _lock;
    std::string _scratchFolder;  ///< Removed at the end, for a game that plays without saves.
    std::shared_ptr<Overlay> _overlay;
    std::shared_ptr<DesktopDevice> _device;
    std::shared_ptr<CurlHttp> _http;
    std::shared_ptr<DesktopAnalytics> _analytics;
    std::shared_ptr<DesktopNotifications> _notifications;
};

}  // namespace desktop
