/*
 * Runs the game for a test, from the choice of data folder to the closing of ads. A start function
 * takes over a launch that is still waiting or makes a new one, then starts a scene; `game` and
 * `_started` together hold that choice.
 */
#include "support/GameTest.h"

#include <fstream>

#include "engine/core/WallClock.h"
#include "platform/Platform.h"
#include "scenes/Scenes.h"

namespace {

constexpr char kTestScene[] = "Test";

}  // namespace

GameTest::GameTest() {
    options.dataDir = folder.string();
}

GameTest::~GameTest() {
    Quit();  // before the folder goes
}

void GameTest::Launch() {
    // Also clears `_started`, so that the next start function uses this game instead of replacing
    // it.
    Quit();
    game.emplace(options);
}

void GameTest::LaunchUnlessWaiting() {
    // After Launch, the first start keeps the prepared game; a second start finds `_started` set
    // and launches again.
    if (!game || _started) Launch();
    _started = true;
}

void GameTest::StartIn(const engine::SceneManager::Builder& build) {
    LaunchUnlessWaiting();
    // The builder is captured by copy, because the registered function can outlast the argument.
    engine::SceneManager::Register(kTestScene, [build](engine::Node& scene) {
        scenes::AddRunManagers(scene);
        build(scene);
    });
    game->Start(kTestScene);
}

void GameTest::StartAt(const std::string& scene) {
    LaunchUnlessWaiting();
    game->Start(scene);
}

void GameTest::StartFromBoot() {
    StartAt("Boot");
}

void GameTest::ReachHomeWithAds() {
    StartFromBoot();
    ASSERT_TRUE(game->WaitUntil(
        [&] {
            // Each poll tries both controls, so the consent form and an ad may come in either
            // order.
            for (const char* control : {"Consent.Accept", "Ad.Close"}) {
                if (game->CanTap(control)) game->Tap(control);
            }
            return engine::SceneManager::ActiveSceneName() == "Home";
        },
        30))
        << "The home screen never came";
    game->Wait(2);  // the ads load, or fail to
    while (game->CanTap("Ad.Close")) game->Tap("Ad.Close");
}

void GameTest::Quit() {
    game.reset();
    _started = false;
}

void GameTest::LaunchAsRegular() {
    Launch();
    platform::SaveStore& store = platform::Store();
    for (const char* tutorial : {"Tutorial_Home", "Tutorial_Gameplay"}) store.Save(tutorial, false);
    store.Save("EndHomeTurtorial", true);
    store.Save("FirstRating", true);
    store.Save("LastClaim", engine::WallClock::Now());
    store.Commit();
}

void GameTest::UseSettings(const std::string& json) {
    const auto file = folder / "settings-overlay.json";
    std::ofstream(file) << json;
    options.settingsFile = file.string();
}

void GameTest::WatchAd() {
    ASSERT_TRUE(game->WaitUntil([&] { return game->CanTap("Ad.Close"); }, 10)) << "No ad is showing";
    game->Wait(6);  // a rewarded ad pays after five seconds
    game->Tap("Ad.Close");
}
