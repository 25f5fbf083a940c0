#pragma once

#include <memory>

#include "engine/Engine.h"
#include "engine/core/Callback.h"
#include "platform/SaveStore.h"
#include "platform/Settings.h"

namespace platform {

class AdMediation;
class AdNetwork;
class Analytics;
class Attribution;
class ConsentService;
class Device;
class Gallery;
class Http;
class Notifications;
class RemoteConfig;
class Review;
class ShareSheet;
class Toast;

/// Everything outside the game, in one bundle. A port derives from it, fills every member and is made
/// with `Engine::Install`; a test may then put fakes in their place, before the first scene.
/// Every facility answers on the main thread in a later frame, never inside the request.
class Platform : public engine::System {
public:
    ~Platform() override;

    Settings settings;
    SaveStore store;
    // Shared pointers, so that this header needs none of the facilities' own.
    std::shared_ptr<Device> device;
    std::shared_ptr<Http> http;
    std::shared_ptr<Analytics> analytics;
    std::shared_ptr<Attribution> attribution;
    std::shared_ptr<RemoteConfig> remoteConfig;
    std::shared_ptr<Notifications> notifications;
    std::shared_ptr<Gallery> gallery;
    std::shared_ptr<ShareSheet> shareSheet;
    std::shared_ptr<Review> review;
    std::shared_ptr<Toast> toast;
    std::shared_ptr<AdMediation> adMediation;
    std::shared_ptr<AdNetwork> adNetwork;
    std::shared_ptr<ConsentService> consent;

    void Commit() override;
    void OnPause(bool paused) override;
    /// Tells the player, once a run, that what he does now may be lost.
    void SayProgressCantBeSaved();

protected:
    /// Without `savesWritten`, the store reads the folder and keeps its changes in memory only.
    Platform(Settings appSettings, const std::string& dataFolder, bool savesWritten = true);

private:
    int _commitsToSkip = 0;
    bool _saidProgressCantBeSaved = false;
};

/// The platform of this run.
Platform& Get();
inline SaveStore& Store() {
    return Get().store;
}

/// How a facility answers: at the start of the next frame, if whoever asked is still there.
template <class... Args, class... Values>
void Answer(const engine::Callback<Args...>& callback, Values... values) {
    engine::Engine::Get().Post([=] { callback(values...); });
}

}  // namespace platform
