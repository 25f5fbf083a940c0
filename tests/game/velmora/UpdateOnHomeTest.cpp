/*
 * Plays the home screen against a local config server and checks when an update is offered and how
 * often the server is asked. The fixture sets up the answers and points the settings at them
 * before a test launches the game. The installed version is fixed at 57, and a test picks the
 * published one before launching.
 */
#include <gmock/gmock.h>

#include <atomic>

#include "game/velmora/LoopbackServer.h"
#include "game/velmora/PopupController.h"
#include "support/GameTest.h"

namespace {

/// The real home screen, with the config server on loopback publishing version 58 while 57 is installed.
class UpdateOnHome : public GameTest {
protected:
    UpdateOnHome() {
        server.server.Get("/generate_204", [](const httplib::Request&, httplib::Response& response) {
            response.status = 204;
        });
        server.server.Post("/api/game-ads", [this](const httplib::Request&, httplib::Response& response) {
            // Atomic, as handlers run on the server's threads while the test reads the count.
            ++requests;
            response.set_content(R"({"code":200,"data":{"ad_type":"","ad_game_id":"","ad_fullscreen_id":"",)"
                                 R"("ad_reward_id":"","version_code":)" +
                                     std::to_string(published) + "}}",
                                 "application/json");
        });
        UseSettings(R"({"versionCode": 57, "configServerAddress": ")" + server.Url("/api") +
                    R"(", "probeAddress": ")" + server.Url("/generate_204") + R"("})");
    }
    // Stops the game while the server and the counters its handlers use still exist; members are
    // destroyed after this body.
    ~UpdateOnHome() override { Quit(); }

    LoopbackServer server;
    std::atomic<int> requests = 0;
    std::atomic<int> published = 58;
};

TEST_F(UpdateOnHome, TheUpdateDialogOpensOnHomeAndItsButtonOpensTheStoreAndQuits) {
    LaunchAsRegular();
    StartAt("Home");
    ASSERT_TRUE(game->WaitUntil([&] { return game->CanTap("PopupController.UpdateClick"); }, 60))
        << "no update was offered";
    EXPECT_EQ(requests, 1);
    EXPECT_TRUE(game->CanTap("PopupController.OnClose")) << "the offer may be put off";

    game->Tap("PopupController.UpdateClick");
    EXPECT_THAT(game->App().Platform().OpenedUrls(),
                testing::Contains("https://store.tumblejar.invalid/open/details?id=org.tumblejar.game"));
    EXPECT_TRUE(engine::Engine::Get().IsQuitRequested());
}

TEST_F(UpdateOnHome, TheSameVersionOffersNothingAndComingHomeAgainAsksNoMore) {
    published = 57;
    LaunchAsRegular();
    StartAt("Home");
    ASSERT_TRUE(game->WaitUntil([&] { return requests == 1; }, 60));
    // The request is counted before its answer is sent, so the game gets a second to act on the
    // answer.
    game->Wait(1);
    EXPECT_FALSE(engine::SceneManager::Find<Velmora::PopupController>());

    engine::SceneManager::LoadScene("Home");
    game->Wait(2);
    EXPECT_EQ(requests, 1) << "one request a start of the app";
}

}  // namespace
