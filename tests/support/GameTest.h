#pragma once

#include <gmock/gmock.h>

#include <filesystem>
#include <optional>

#include "engine/core/SceneManager.h"
#include "game/player/GameManager.h"
#include "playtest/Driver.h"
#include "support/ScratchFolder.h"

/// The real game on a fresh data folder, played through `game`. A test begins with one of the
/// `Start` functions; calling one again quits the game and starts it anew on the same folder.
class GameTest : public testing::Test {
protected:
    GameTest();
    ~GameTest() override;

    /// Makes the engine and the platform but no scene: the moment to prepare the save or put in a fake.
    /// Optional before a `Start` function.
    void Launch();
    /// The services and the game manager, in a scene that holds only what `build` adds.
    void StartIn(const engine::SceneManager::Builder& build = [](engine::Node&) {});
    /// "Boot" is the player's way; "Home" and "Game" skip the splash, and so run without ads.
    void StartAt(const std::string& scene);
    /// Through the splash and the consent form to the home screen, with the ads running.
    void StartFromBoot();
    /// The same, taking consent and closing the app-open ad, and on until the ads have loaded (or
    /// failed to) and no full-screen ad is up.
    void ReachHomeWithAds();
    void Quit();

    /// Launches, and marks the tutorials and the first rating as seen and today's reward as claimed.
    void LaunchAsRegular();
    /// Lays JSON over the shipped settings, from the next launch on.
    void UseSettings(const std::string& json);
    /// Waits out the full-screen ad that is showing and closes it.
    void WatchAd();

    /// The first such component of the running game.
    template <class T>
    T& The() {
        return *engine::Ref<T>(engine::SceneManager::Find<T>());
    }
    static UserData& Player() { return GameManager::Instance->userData; }

    /// The game's data folder, new for each test and removed afterwards.
    const ScratchFolder scratch{"game"};
    const std::filesystem::path folder = scratch.Path();
    app::Options options;
    std::optional<playtest::Driver> game;

private:
    void LaunchUnlessWaiting();

    bool _started = false;
};
