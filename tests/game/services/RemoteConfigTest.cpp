/*
 * Runs the remote configuration against a real HTTP server on loopback and checks which value
 * wins: the fetched one, the one saved by an earlier run, or the shipped default. A test sets the
 * served document first, then starts the game and waits for the fetch to end, because the document
 * is read when the request arrives. Restarts within a test keep the store, which is how saved
 * values are told from fetched ones. The last two tests need no server and check the list of
 * default values itself.
 */
#include <gmock/gmock.h>
#include <httplib.h>

#include <thread>

#include "engine/core/JsonValue.h"
#include "engine/core/Log.h"
#include "game/ads/AdsManager.h"
#include "game/services/RemoteConfigControl.h"
#include "platform/Platform.h"
#include "support/fakes/ServicesRun.h"

using Key = EnumRemoteVarible;

/// A loopback server whose one document a test sets.
class RemoteServer {
public:
    // The route is in place before the port is bound and the thread starts. The handler runs on a
    // server thread, so it shares the document with Serve() under the mutex.
    RemoteServer() {
        _server.Get("/remote.json", [this](const httplib::Request&, httplib::Response& response) {
            const std::lock_guard lock(_mutex);
            ++requests;
            response.set_content(_document, "application/json");
        });
        _port = _server.bind_to_any_port("127.0.0.1");
        _thread = std::thread([this] { _server.listen_after_bind(); });
        // Bound and listening already, so a request waits in the queue until the thread takes it.
    }
    // Stopping makes the listening call return, which lets the join finish. A std::thread that is
    // still joinable when destroyed would terminate the program.
    ~RemoteServer() {
        _server.stop();
        _thread.join();
    }

    // Takes effect from the next request, so a test calls it before the start that is to fetch the
    // document.
    void Serve(std::string document) {
        const std::lock_guard lock(_mutex);
        _document = std::move(document);
    }
    std::string Address() const { return "http://127.0.0.1:" + std::to_string(_port) + "/remote.json"; }

    std::atomic<int> requests = 0;

private:
    httplib::Server _server;
    std::thread _thread;
    std::mutex _mutex;
    // Valid JSON without a single key, served until a test sets something else.
    std::string _document = "{}";
    // Written once, before the thread starts, so Address() reads it without the lock.
    int _port = 0;
};

class RemoteConfig : public ServicesRun {
protected:
    RemoteConfig() { UseSettings(R"({"remoteConfigAddress": ")" + server.Address() + R"("})"); }
    // The game lets go of its connection first, or the server would wait for it to time out.
    ~RemoteConfig() override { Quit(); }

    /// Starts, and waits until the fetch has ended.
    void StartAndFetch() {
        // Subscribed before Start(), so that even a very quick fetch cannot end unnoticed. The
        // counter is local, so a second call within one test waits for a fetch of its own.
        struct Counter : engine::Object {
            int fetches = 0;
        } counter;
        Launch();
        RemoteConfigControl::OnFetchDone.Subscribe(&counter, [&counter] { ++counter.fetches; });
        Start();
        // The loopback server answers in real time, which a loaded machine may stretch over many frames.
        ASSERT_TRUE(WaitUntil([&] { return counter.fetches > 0; }, 60)) << "the fetch never ended";
    }

    // The shipped default of this key is 60, so a 5 in the tests below must have come from a
    // served document.
    static auto Capping() { return RemoteConfigControl::GetValue<std::int64_t>(Key::inter_ad_capping_time); }

    // A member is built before the constructor's body runs, so the port is known when the settings
    // are written. It is also destroyed after the destructor's body, and so after Quit().
    RemoteServer server;
};

TEST_F(RemoteConfig, AFetchedValueIsUsedAndStillThereAfterARestartWithoutNetwork) {
    server.Serve(R"({"inter_ad_capping_time": 5, "mrec_ad_id": "spring-mrec"})");
    StartAndFetch();
    EXPECT_EQ(Capping(), 5);
    // Read through the ads manager, to show that the fetched value reaches the code that uses it.
    EXPECT_EQ(AdsManager::Instance->MrecAdUnitId(), "spring-mrec");
    EXPECT_EQ(RemoteConfigControl::GetValue<std::int64_t>(Key::open_ad_capping_time), 300)
        << "a key that the server does not define keeps its default";

    Quit();
    Launch();
    // Cut off before the start, so the 5 and the ad unit below can only come from what the first
    // run saved.
    Platform().SetReachable(false);
    Start();
    Wait(2);
    EXPECT_EQ(Capping(), 5);
    EXPECT_EQ(AdsManager::Instance->MrecAdUnitId(), "spring-mrec");
}

TEST_F(RemoteConfig, ABadDocumentChangesNothing) {
    server.Serve(R"({"inter_ad_capping_time": 5})");
    StartAndFetch();
    // The third document is well-formed and carries a 7, but its padding of 1,048,576 characters
    // takes it past 1 MiB, so its size is what gets it refused. Expecting 5 rules out both that 7
    // and a fall back to the default of 60.
    for (const std::string& bad :
         {std::string("not json"), std::string("[1, 2]"),
          R"({"inter_ad_capping_time": 7, "pad": ")" + std::string(1 << 20, 'x') + "\"}"}) {
        server.Serve(bad);
        Quit();
        StartAndFetch();
        EXPECT_EQ(Capping(), 5) << bad.substr(0, 20);
    }
}

TEST_F(RemoteConfig, AValueOfTheWrongTypeKeepsThePreviousOneAndTheOthersAreTaken) {
    // Nothing was fetched before, so the previous value of the key given as text is its default,
    // 60. The other two have the right types and must be taken from the same document.
    server.Serve(
        R"({"inter_ad_capping_time": "soon", "banner_ad_on_off": false, "collapsible_banner_capping": 12.5})");
    StartAndFetch();
    EXPECT_EQ(Capping(), 60);
    EXPECT_FALSE(RemoteConfigControl::GetValue<bool>(Key::banner_ad_on_off));
    EXPECT_EQ(RemoteConfigControl::GetValue<double>(Key::collapsible_banner_capping), 12.5);
    EXPECT_THAT(engine::Log::TakeLines(), testing::Contains(testing::HasSubstr("inter_ad_capping_time")));
}

TEST_F(RemoteConfig, ACachedValueOfAnotherTypeIsIgnored) {
    Launch();
    platform::Store().Save("RemoteVariable_inter_ad_capping_time", std::string("soon"));
    // This one has the right type and differs from the default of true, which proves that the
    // cache is read at all.
    platform::Store().Save("RemoteVariable_open_ad_on_off", false);
    Platform().SetReachable(false);
    Start();
    EXPECT_EQ(Capping(), 60);
    EXPECT_FALSE(RemoteConfigControl::GetValue<bool>(Key::open_ad_on_off));
}

TEST(RemoteDefaults, TheShippedFileHasAll17KeysWithTheAdsOn) {
    engine::Engine engine;
    const auto defaults = RemoteVariableInfoSO::Load().RemoteVariableInfos;
    // The list is indexed by the enum's value below, so its length is asserted first.
    ASSERT_EQ(defaults.size(), 17u);
    for (const Key key : {Key::open_ad_on_off, Key::inter_ad_on_off, Key::mrec_ad_on_off,
                          Key::banner_ad_on_off, Key::collapsible_banner_on, Key::native_ad_on_off}) {
        EXPECT_EQ(defaults[std::size_t(key)].DefaultValue, RemoteVariableInfo::Value(true)) << NameOf(key);
    }
    // The cast picks the 64-bit integer alternative, so the type is compared along with the
    // number.
    EXPECT_EQ(defaults[std::size_t(Key::inter_ad_capping_time)].DefaultValue,
              RemoteVariableInfo::Value(std::int64_t(60)));
    EXPECT_EQ(defaults[std::size_t(Key::open_ad_capping_time)].DefaultValue,
              RemoteVariableInfo::Value(std::int64_t(300)));
}

TEST(RemoteDefaults, AKeyMissingListedTwiceOrOfTheWrongTypeStopsTheStart) {
    std::string entries;
    for (int i = 0; i < kRemoteKeyCount; ++i) {
        // Derives each type from the key's name, testing for text first: "mrec_ad_id" gives a
        // string, "inter_ad_capping_time" a long, "collapsible_banner_capping" a double and
        // "banner_ad_on_off" a bool.
        const std::string name(NameOf(EnumRemoteVarible(i)));
        const bool text = name.ends_with("_id") || name == "show_rate_off_country";
        const bool number = name.find("capping") != std::string::npos ||
                            name.find("time") != std::string::npos || name == "level_show_rate";
        const char* type = text     ? "string"
                           : number ? (name == "collapsible_banner_capping" ? "double" : "long")
                                    : "bool";
        const char* value = text ? "\"x\"" : number ? "1" : "true";
        entries += fmt::format(R"({{"key": "{}", "type": "{}", "default": {}}},)", name, type, value);
    }
    const auto parse = [](const std::string& list) {
        return RemoteVariableInfoSO::Parse(
            engine::JsonValue::Parse("{\"keys\": [" + list + "]}", "remote.json"));
    };
    // Drops the comma after the last entry, which JSON does not allow.
    entries.pop_back();
    EXPECT_EQ(parse(entries).RemoteVariableInfos.size(), 17u);

    // Cuts after the first closing brace, leaving one entry without its comma. Skipping two
    // characters instead, as the next line does, removes that entry and leaves 16.
    const std::string first = entries.substr(0, entries.find("},") + 1);
    EXPECT_THROW(parse(entries.substr(entries.find("},") + 2)), engine::ContentError) << "missing";
    EXPECT_THROW(parse(entries + "," + first), engine::ContentError) << "twice";
    std::string wrong = entries;
    // Changes the declared type of the first bool entry and leaves its default at true.
    wrong.replace(wrong.find("\"bool\""), 6, "\"long\"");
    EXPECT_THROW(parse(wrong), engine::ContentError) << "of the wrong type";
}
