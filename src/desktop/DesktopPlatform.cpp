/*
 * Builds the desktop's implementation of the platform's facilities and ties them to one data
 * folder. `TakeFolder` locks that folder first; the lock's fault text then decides whether the
 * game saves there or the facilities get a temporary folder instead. Ads, consent, review, share
 * sheet and toasts all draw on one shared `Overlay`, which is hooked into the graphics and stepped
 * by `StepOverlay`. The remaining methods pass calls on to the parts kept here under their
 * concrete types.
 */
#include "desktop/DesktopPlatform.h"

#include <stdlib.h>

#include <filesystem>

#include "desktop/CurlHttp.h"
#include "desktop/DesktopAnalytics.h"
#include "desktop/DesktopAttribution.h"
#include "desktop/DesktopConsent.h"
#include "desktop/DesktopDevice.h"
#include "desktop/DesktopGallery.h"
#include "desktop/DesktopNotifications.h"
#include "desktop/DesktopRemoteConfig.h"
#include "desktop/DesktopSheets.h"
#include "desktop/FolderLock.h"
#include "desktop/UserFolders.h"
#include "desktop/ads/AdSource.h"
#include "desktop/ads/DesktopAdMediation.h"
#include "desktop/ads/DesktopAdNetwork.h"
#include "desktop/overlay/Overlay.h"
#include "engine/core/Log.h"
#include "engine/render/Graphics.h"

namespace desktop {

namespace {

// A folder given in the options wins, sandboxed or not. Otherwise a sandbox with its data in
// "/tmp/run" gets "/tmp/run/Pictures", which keeps its images out of the user's own.
std::string PicturesFolder(const DesktopPlatform::Options& options, const std::string& dataFolder) {
    if (!options.picturesDir.empty()) return options.picturesDir;
    return options.sandboxed ? dataFolder + "/Pictures" : UserFolders::Pictures();
}

/// A folder that was asked for must be the game's to write in, or the start stops. The user's own
/// may fail in ways that a player can't mend from the game, which then plays without saves.
std::unique_ptr<FolderLock> TakeFolder(const DesktopPlatform::Options& options) {
    auto lock = std::make_unique<FolderLock>(options.dataDir.empty() ? UserFolders::Data() : options.dataDir);
    // An empty fault means that the folder exists, is locked by this process and passed the write
    // test.
    if (lock->Fault().empty()) return lock;
    if (!options.dataDir.empty()) {
        throw std::runtime_error(
            fmt::format("Can't keep the saves in {}: {}", lock->Folder(), lock->Fault()));
    }
    engine::Log::Error("Progress can't be saved in {}: {}; this game is played without saving",
                       lock->Folder(), lock->Fault());
    // Returned with its fault still set, because the constructor reads both the folder and the
    // fault from it.
    return lock;
}

}  // namespace

// Two steps, so that the folder is locked before the save store first touches it.
DesktopPlatform::DesktopPlatform(const Options& options) : DesktopPlatform(options, TakeFolder(options)) {}

DesktopPlatform::DesktopPlatform(const Options& options, std::unique_ptr<FolderLock> lock)
    : Platform(options.settings, lock->Folder(), lock->Fault().empty()), _lock(std::move(lock)) {
    // Without saves, what the other facilities write goes to a folder of the run's own, so that
    // nothing is written in one that isn't the game's.
    if (!_lock->Fault().empty()) {
        std::string scratch = std::filesystem::temp_directory_path() / "tumblejar-unsaved-XXXXXX";
        // `mkdtemp` makes the folder and replaces the six X's in the string's own buffer, so
        // `scratch` holds the real name only after the call.
        if (mkdtemp(scratch.data())) _scratchFolder = scratch;
    }
    const std::string& folder = _scratchFolder.empty() ? _lock->Folder() : _scratchFolder;
    // The base's pointer and the member share one object: the game sees the interface, while this
    // class keeps the concrete type for calls the interface lacks, such as `SetReachable`.
    device = _device = std::make_shared<DesktopDevice>(folder, options.sandboxed);
    http = _http = std::make_shared<CurlHttp>(options.sandboxed ? _device : nullptr);
    analytics = _analytics = std::make_shared<DesktopAnalytics>(folder, options.sandboxed);
    attribution = std::make_shared<DesktopAttribution>(folder);
    remoteConfig = std::make_shared<DesktopRemoteConfig>();
    notifications = _notifications = std::make_shared<DesktopNotifications>(folder);
    gallery = std::make_shared<DesktopGallery>(PicturesFolder(options, folder));

    _overlay = std::make_shared<Overlay>();
    // One source serves both the mediation and the network, so they share the same overlay and the
    // same reachability switch.
    const auto adSource = std::make_shared<AdSource>(_overlay, _device);
    adMediation = std::make_shared<DesktopAdMediation>(adSource);
    adNetwork = std::make_shared<DesktopAdNetwork>(adSource);
    consent = std::make_shared<DesktopConsent>(_overlay);
    review = std::make_shared<DesktopReview>(_overlay);
    shareSheet = std::make_shared<DesktopShareSheet>(_overlay);
    toast = std::make_shared<DesktopToast>(_overlay);
    engine::Engine::Use<engine::Graphics>().SetOverlay(
        [overlay = _overlay](engine::Renderer& renderer) { overlay->Draw(renderer); });
    if (!_lock->Fault().empty()) SayProgressCantBeSaved();
}

DesktopPlatform::~DesktopPlatform() {
    // Only a folder made by this run is removed; with none, the data folder must be left alone.
    // The removal reports through an error code, since an exception leaving a destructor would end
    // the program.
    if (_scratchFolder.empty()) return;
    std::error_code ignored;
    std::filesystem::remove_all(_scratchFolder, ignored);
}

void DesktopPlatform::SetReachable(bool reachable) {
    _device->SetReachable(reachable);
}

const std::vector<std::string>& DesktopPlatform::OpenedUrls() const {
    return _device->OpenedUrls();
}

std::vector<std::string> DesktopPlatform::TakeEventNames() {
    return _analytics->TakeEventNames();
}

bool DesktopPlatform::StepOverlay(float realSeconds) {
    // The overlay moves first, so the answer already reflects a layer that opened or closed in
    // this step.
    _overlay->Update(realSeconds);
    return _overlay->HoldsAppPaused();
}

void DesktopPlatform::SetAdsFill(bool fill) {
    _overlay->SetAdsFill(fill);
}

std::vector<std::string> DesktopPlatform::VisibleAds() const {
    return _overlay->VisibleAds();
}

void DesktopPlatform::BeginFrame() {
    _http->Poll();
}

void DesktopPlatform::Commit() {
    Platform::Commit();
    // Notifications have a file of their own, which the base's commit doesn't know of.
    _notifications->Commit();
}

}  // namespace desktop
