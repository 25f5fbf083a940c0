#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "app/Application.h"
#include "engine/core/Node.h"
#include "support/ScratchFolder.h"
#include "support/fakes/RecordingAnalytics.h"

/// The services of the run in the real app, in a scene of their own with the game manager, without
/// the rest of the game. Analytics and attribution are recorded; the ads, the consent form and the
/// HTTP client are the desktop's own, and steps are the app's, so a full-screen ad pauses the game.
class ServicesRun : public testing::Test {
protected:
    ServicesRun();
    ~ServicesRun() override;

    /// Makes the app, so that the save store can be prepared. Optional.
    void Launch();
    /// Starts the services and a scene with the game manager and what `build` adds.
    void Start(const std::function<void(engine::Node&)>& build = {});
    /// Through the consent form, accepting, until the mediation service has started and, unless told
    /// otherwise, a second longer for the formats to load. `build` adds to the scene as for `Start`.
    void StartWithAds(bool waitForLoads = true, const std::function<void(engine::Node&)>& build = {});
    void Quit();

    void Frame();
    void Wait(double seconds);
    bool WaitUntil(const std::function<bool()>& holds, double seconds = 10);
    /// Taps a control of the overlay; fails the test if there is none.
    void TapOverlay(const std::string& control);
    bool OverlayHas(const std::string& control);
    std::vector<std::string> VisibleAds();
    /// The game's controls that a tap reaches now, and a tap on one through the pointer.
    std::vector<std::string> GameControls();
    void TapGame(const std::string& control);
    bool ShowsAd(const std::string& format);
    /// Puts the app in the background and back.
    void SetInBackground(bool background);
    /// Writes a picture of the screen into the test's folder and returns its path.
    std::string Shot(const std::string& name);

    /// Lays JSON over the shipped settings, from the next launch on.
    void UseSettings(const std::string& json);

    desktop::DesktopPlatform& Platform() { return _app->Platform(); }

    /// The app's data folder, new for each test and removed afterwards.
    const ScratchFolder scratch{"services"};
    const std::filesystem::path folder = scratch.Path();
    std::shared_ptr<ServiceLog> log = std::make_shared<ServiceLog>();
    std::shared_ptr<RecordingAnalytics> analytics;
    std::shared_ptr<RecordingAttribution> attribution;

private:
    app::Options _options;
    std::optional<app::Application> _app;
};
