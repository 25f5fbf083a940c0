/*
 * Runs the SDK manager's config client against a loopback HTTP server and checks what it posts,
 * which answers open the update dialog, and what happens offline or on quitting in the middle of a
 * request. The settings carry the server's addresses into the game, the handler records the
 * request on a server thread, and the client's event raises a counter that the tests wait for.
 * Fields shared with the handler are guarded by one mutex. The last two tests call the connection
 * probe directly, without a scene.
 */
#include <gmock/gmock.h>

#include <atomic>
#include <condition_variable>

#include "engine/core/Log.h"
#include "game/velmora/ConnectionHandler.h"
#include "game/velmora/GameUtilsFiles.h"
#include "game/velmora/LoopbackServer.h"
#include "game/velmora/PopupController.h"
#include "game/velmora/VelmoraClient.h"
#include "scenes/velmora/SdkManagers.h"
#include "support/GameTest.h"

namespace {

using Velmora::PopupController;
using Velmora::PopupType;

/// Counts the client's answers, whichever way they went.
class AnswerCounter : public engine::Component {
public:
    int answers = 0;

private:
    // Listens from Awake, so the component has to be in the scene before the client can answer.
    void Awake() override {
        Listen(Velmora::VelmoraClient::OnAdLoaded, [this] { ++answers; });
    }
};

/// The SDK manager in a scene, against a config server on loopback that answers as it is told.
class ConfigClient : public GameTest {
protected:
    // Sets up the two routes a normal start uses: the probe, which answers 204, and the config
    // request, which records what it was sent and replies with the current status and answer.
    ConfigClient() {
        server.server.Get("/generate_204", [](const httplib::Request&, httplib::Response& response) {
            response.status = 204;
        });
        server.server.Post("/api/game-ads",
                           [this](const httplib::Request& request, httplib::Response& response) {
                               // The handler runs on a server thread while the test's thread
                               // changes the status and answer and reads the records, so all of
                               // these are touched under this lock.
                               const std::lock_guard lock(_mutex);
                               ++requests;
                               body = request.body;
                               contentType = request.get_header_value("Content-Type");
                               response.status = status;
                               response.set_content(answer, "application/json");
                           });
    }

    /// The game goes first, so that its open connection doesn't hold up the server's end.
    ~ConfigClient() override { Quit(); }

    /// Starts the game with the installed version 57, and waits for the client's answer. `prepare` runs
    /// once the platform is there, before the first scene.
    void StartAndAwaitAnswer(bool online = true, const std::function<void()>& prepare = {}) {
        // Nothing is routed at "/missing", so the server answers 404 and the probe takes the
        // device to be offline, although the config server itself could be reached.
        UseSettings(R"({"versionCode": 57, "configServerAddress": ")" + server.Url("/api") +
                    R"(", "probeAddress": ")" + server.Url(online ? "/generate_204" : "/missing") + R"("})");
        Launch();
        if (prepare) prepare();
        StartIn([this](engine::Node& scene) {
            // Added before the managers, so that it is already listening when the client starts.
            counter = scene.AddChild("Counter").Add<AnswerCounter>();
            scenes::AddSdkManagers(scene);
        });
        if (online) {
            ASSERT_TRUE(game->WaitUntil([&] { return counter->answers > 0; }, 60)) << "no answer came";
        }
        // Gives a dialog time to open after the answer, and would also expose a second answer.
        // Offline there is no event to wait for, so this is the whole wait.
        game->Wait(0.5);
    }

    int Requests() {
        const std::lock_guard lock(_mutex);
        return requests;
    }

    // Returns every open dialog's kind, so comparing with a list also catches a dialog too many.
    std::vector<PopupType> Dialogs() {
        std::vector<PopupType> kinds;
        for (PopupController* dialog : engine::SceneManager::FindAll<PopupController>())
            kinds.push_back(dialog->m_Type);
        return kinds;
    }

    // The version goes in as raw JSON without quotes, so a case can pass a number, a quoted string
    // or a number too large for 32 bits.
    std::string Answer(int code, const std::string& versionCode) {
        return R"({"code":)" + std::to_string(code) +
               R"(,"data":{"ad_type":"","ad_game_id":"","ad_fullscreen_id":"","ad_reward_id":"","version_code":)" +
               versionCode + "}}";
    }

    LoopbackServer server;
    engine::Ref<AnswerCounter> counter;
    std::mutex _mutex;
    int requests = 0;
    std::string body, contentType;
    int status = 200;
    std::string answer = "{}";
};

TEST_F(ConfigClient, PostsTheAppsIdentifierAndPlatformAsCompactJson) {
    answer = Answer(200, "57");
    StartAndAwaitAnswer();
    // Held while the recorded fields are read directly. Requests() would lock the same mutex a
    // second time, which a std::mutex does not allow.
    const std::lock_guard lock(_mutex);
    EXPECT_EQ(requests, 1);
    EXPECT_EQ(body, R"({"package_name":"org.tumblejar.game","platform_name":"Android"})");
    EXPECT_EQ(contentType, "application/json");
}

TEST_F(ConfigClient, OffersTheUpdateForAnyOtherPublishedVersion) {
    // 1,048,576 spaces. JSON permits white space after the value, so the answer they are added to
    // stays valid and can only be refused for its size.
    const std::string big(1 << 20, ' ');
    // The installed version is 57 and any other published number is offered, even the older 56,
    // while 0 stands for none published. 4294967354 is 2 to the power of 32 plus 58, so cutting it
    // to 32 bits would give 58 and wrongly offer an update.
    const struct {
        const char* name;
        int status;
        std::string answer;
        bool offered;
    } cases[] = {
        {"newer", 200, Answer(200, "58"), true},
        {"equal", 200, Answer(200, "57"), false},
        {"older", 200, Answer(200, "56"), true},
        {"none published", 200, Answer(200, "0"), false},
        {"code 500 in the answer", 200, Answer(500, "58"), false},
        {"HTTP status 500", 500, Answer(200, "58"), false},
        {"not JSON", 200, "<html>busy</html>", false},
        {"no data", 200, R"({"code":200})", false},
        {"data of another type", 200, R"({"code":200,"data":[58]})", false},
        {"a version that is text", 200, Answer(200, R"("58")"), false},
        {"a version past 32 bits", 200, Answer(200, "4294967354"), false},
        {"over 1 MB", 200, Answer(200, "58") + big, false},
    };
    for (const auto& test : cases) {
        {
            // Let go before the game starts, because the handler takes the same lock and could not
            // answer while it was held.
            const std::lock_guard lock(_mutex);
            status = test.status;
            answer = test.answer;
        }
        StartAndAwaitAnswer();
        // Each start makes a new counter. Refused and unreadable answers must raise the event too,
        // exactly once.
        EXPECT_EQ(counter->answers, 1) << test.name;
        const auto expected = test.offered ? std::vector{PopupType::UPDATE} : std::vector<PopupType>{};
        EXPECT_EQ(Dialogs(), expected) << test.name;
        // Ends this game, so that its dialog is gone before the next case counts.
        Quit();
    }
}

TEST_F(ConfigClient, OfflineItAsksNothingAndInsistsOnlyWhenTheSettingsSaySo) {
    for (const bool required : {false, true}) {
        StartAndAwaitAnswer(/*online=*/false, [&] {
            Velmora::GameUtils::SaveSDKSettings({.isInternetConnectionRequired = required});
        });
        // The server's count is not reset between the passes, so it must still be 0 after the
        // second one.
        EXPECT_EQ(Requests(), 0);
        EXPECT_EQ(counter->answers, 0);
        const auto expected =
            required ? std::vector{PopupType::CONNECTION_REQUIRED} : std::vector<PopupType>{};
        EXPECT_EQ(Dialogs(), expected) << "required: " << required;
        Quit();
    }
}

TEST_F(ConfigClient, QuittingWhileTheServerIsStillThinkingIsClean) {
    std::mutex gate;
    std::condition_variable opened;
    bool release = false;
    // Set on the server's thread and polled by the game's loop without the gate's lock, hence
    // atomic.
    std::atomic<bool> asked = false;
    {
        // Ends, and so waits for its handler, before the gate goes.
        LoopbackServer slow;
        slow.server.Get("/generate_204",
                        [](const httplib::Request&, httplib::Response& response) { response.status = 204; });
        slow.server.Post("/api/game-ads", [&](const httplib::Request&, httplib::Response& response) {
            asked = true;
            std::unique_lock lock(gate);
            // Holds the answer back until the test lets go. The predicate covers a wake-up without
            // cause and a release that came before the wait began.
            opened.wait(lock, [&] { return release; });
            response.set_content(Answer(200, "58"), "application/json");
        });
        UseSettings(R"({"configServerAddress": ")" + slow.Url("/api") + R"(", "probeAddress": ")" +
                    slow.Url("/generate_204") + R"("})");
        StartIn([](engine::Node& scene) { scenes::AddSdkManagers(scene); });
        ASSERT_TRUE(game->WaitUntil([&] { return asked.load(); }, 60));
        // The handler is still blocked here and is released only afterwards, so a Quit() that
        // waited for the server's answer would hang.
        Quit();
        {
            // Changed under the lock, so the handler cannot check the flag, miss the notification
            // and then sleep for good.
            const std::lock_guard lock(gate);
            release = true;
        }
        opened.notify_all();
    }
}

TEST_F(ConfigClient, TheProbeCountsAnAnswerBelow400WithinTheTimeLimit) {
    server.server.Get("/moved", [](const httplib::Request&, httplib::Response& response) {
        response.set_redirect("/generate_204");
    });
    server.server.Get("/gone",
                      [](const httplib::Request&, httplib::Response& response) { response.status = 404; });
    // Connections to it succeed but bring no reply, so only the time limit can end that probe.
    const SilentPort silent;
    Launch();
    // A 404 proves that a server was reached and still counts as offline. The redirect counts as
    // online because the probe follows it to the 204.
    const struct {
        const char* name;
        std::string url;
        bool online;
    } cases[] = {
        {"204", server.Url("/generate_204"), true},
        {"a redirect to 204", server.Url("/moved"), true},
        {"404", server.Url("/gone"), false},
        {"a refused connection", "http://127.0.0.1:" + std::to_string(ClosedPort()) + "/", false},
        {"a server that never answers", "http://127.0.0.1:" + std::to_string(silent.port) + "/", false},
        {"a scheme that is not http", "file:///etc/hostname", false},
    };
    for (const auto& test : cases) {
        EXPECT_EQ(Velmora::ConnectionHandler::CheckForInternetConnection(300, test.url), test.online)
            << test.name;
    }
}

TEST_F(ConfigClient, TheDevicesLanguageChoosesTheProbeAddress) {
    Launch();
    const platform::Settings& settings = platform::Get().settings;
    // The language part decides: "zh-Hant-TW" gets the Chinese address despite its script and
    // region. Other languages and an empty name fall back to the general address.
    const std::pair<const char*, std::string> cases[] = {
        {"fa-IR", settings.probeAddressFa},
        {"zh-Hant-TW", settings.probeAddressZh},
        {"en-US", settings.probeAddress},
        {"", settings.probeAddress},
    };
    for (const auto& [culture, address] : cases) {
        EXPECT_EQ(Velmora::ConnectionHandler::ProbeAddressFor(culture), address) << culture;
    }
}

}  // namespace
