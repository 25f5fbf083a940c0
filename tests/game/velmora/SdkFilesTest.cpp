/*
 * Checks how the SDK's settings and the player's profile go to disk and come back, and what a load
 * yields when the file is missing, damaged or of another kind. The files are CBOR records with a
 * type name and an object of fields. A missing file gives defaults, while a file that can't be
 * accepted gives no value and a line in the log. Since the log is part of the result, tests empty
 * it just before the load they look at.
 */
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <fstream>

#include "engine/core/Log.h"
#include "game/velmora/GameUtilsFiles.h"
#include "game/velmora/PlayerPrefsConfig.h"
#include "support/GameTest.h"

namespace {

using testing::HasSubstr;
using namespace Velmora;

// Ends each line with a break, so a fragment searched for can't match across two neighbouring
// lines.
std::string Joined(const std::vector<std::string>& lines) {
    std::string all;
    for (const auto& line : lines) all += line + "\n";
    return all;
}

class SdkFiles : public GameTest {
protected:
    // Launching comes first, as the tests need the folder and the platform; what it logged is then
    // dropped.
    SdkFiles() {
        Launch();
        engine::Log::TakeLines();
    }

    std::string SettingsPath() const { return (folder / "settings.velmora").string(); }

    void WriteBytes(const std::string& path, const std::vector<std::uint8_t>& bytes) const {
        // The stream is a temporary and closes at the end of the statement, so the bytes are in
        // the file before a load follows. An earlier file is cut to nothing first, and an empty
        // vector leaves a file of length zero.
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    }
    void WriteSettingsFile(const nlohmann::json& file) const {
        WriteBytes(SettingsPath(), nlohmann::json::to_cbor(file));
    }
};

TEST_F(SdkFiles, WithoutAFileTheShippedAssetOverlaysTheDefaults) {
    VelmGameConfigSO asset;
    asset.notificationTitle = "Asset title";
    asset.notificationDesc = "Asset text";
    asset.isInternetConnectionRequired = true;

    const auto settings = GameUtils::LoadSDKSettings(folder.string(), &asset);
    ASSERT_TRUE(settings);
    EXPECT_EQ(settings->notificationTitle, "Asset title");
    EXPECT_EQ(settings->notificationDesc, "Asset text");
    EXPECT_TRUE(settings->isInternetConnectionRequired);
    // Taking the lines empties the log, so they are kept for both checks.
    const std::string log = Joined(engine::Log::TakeLines());
    EXPECT_THAT(log, HasSubstr("Saved file not found in " + SettingsPath() + " Generate Zero Data"));
    EXPECT_THAT(log, HasSubstr("Static config: True"));
}

TEST_F(SdkFiles, WithoutAFileOrAnAssetTheDefaultsHold) {
    const auto settings = GameUtils::LoadSDKSettings(folder.string(), nullptr);
    ASSERT_TRUE(settings);
    EXPECT_EQ(settings->notificationTitle, "We miss you, hero");
    EXPECT_EQ(settings->notificationDesc, "Come back and fight!!");
    EXPECT_FALSE(settings->isInternetConnectionRequired);
}

TEST_F(SdkFiles, SavedSettingsComeBackEqualAndTheFileWins) {
    const VelmGameConfig saved{.notificationTitle = "Saved",
                               .notificationDesc = "Über-text ✓",
                               .isInternetConnectionRequired = true};
    GameUtils::SaveSDKSettings(saved);
    EXPECT_FALSE(std::filesystem::exists(SettingsPath() + ".part")) << "written beside and renamed";
    engine::Log::TakeLines();

    // An empty result never equals a value, so this also fails when nothing could be loaded.
    EXPECT_EQ(GameUtils::LoadSDKSettings(), saved);
    EXPECT_THAT(Joined(engine::Log::TakeLines()), HasSubstr("Saved file found in " + SettingsPath()));
}

TEST_F(SdkFiles, AFileThatIsNotPlainSettingsYieldsNoneAndIsLogged) {
    const nlohmann::json fields = VelmGameConfig{}.ToJson();
    nlohmann::json deep = 1;
    // Each pass wraps the value in one more array, a thousand levels in the end. The explicit
    // array() keeps the braces from being taken as a plain copy.
    for (int i = 0; i < 1000; ++i) deep = nlohmann::json::array({deep});
    // A well-formed file, so that its first half starts correctly and fails only because it ends
    // too early.
    const auto whole = nlohmann::json::to_cbor({{"type", VelmGameConfig::kTypeName}, {"fields", fields}});

    const std::vector<std::pair<std::string, std::vector<std::uint8_t>>> files = {
        {"empty", {}},
        {"noise", {0xde, 0xad, 0xbe, 0xef, 0x00, 0xff}},
        {"cut short", {whole.begin(), whole.begin() + std::ptrdiff_t(whole.size() / 2)}},
        {"nested without end",
         nlohmann::json::to_cbor({{"type", VelmGameConfig::kTypeName}, {"fields", deep}})},
        {"another record", nlohmann::json::to_cbor({{"type", PlayerData::kTypeName}, {"fields", fields}})},
        {"no type", nlohmann::json::to_cbor({{"fields", fields}})},
        {"a field of another type",
         nlohmann::json::to_cbor(
             {{"type", VelmGameConfig::kTypeName}, {"fields", {{"isInternetConnectionRequired", "yes"}}}})},
        {"fields that are no object",
         nlohmann::json::to_cbor({{"type", VelmGameConfig::kTypeName}, {"fields", {1, 2}}})},
        {"JSON text",
         [] {
             // The content would be right, but the format isn't: in CBOR the opening brace, byte
             // 0x7b, announces a string whose length is in the next eight bytes, and these
             // characters make a length far beyond the file's end.
             const std::string text = R"({"type":"Velmora.VelmGameConfig","fields":{}})";
             return std::vector<std::uint8_t>(text.begin(), text.end());
         }()},
    };
    for (const auto& [name, bytes] : files) {
        WriteBytes(SettingsPath(), bytes);
        engine::Log::TakeLines();
        // No value at all, rather than the defaults that a missing file gives, so a caller can
        // tell the two apart.
        EXPECT_FALSE(GameUtils::LoadSDKSettings()) << name;
        EXPECT_THAT(Joined(engine::Log::TakeLines()), HasSubstr(SettingsPath())) << name;
    }
}

TEST_F(SdkFiles, AMissingFieldKeepsItsDefault) {
    WriteSettingsFile(
        {{"type", VelmGameConfig::kTypeName}, {"fields", {{"notificationTitle", "Only this"}}}});
    const auto settings = GameUtils::LoadSDKSettings();
    ASSERT_TRUE(settings);
    EXPECT_EQ(settings->notificationTitle, "Only this");
    EXPECT_EQ(settings->notificationDesc, "Come back and fight!!");
}

TEST_F(SdkFiles, AProfileKeepsItsIdentifierThroughTheFile) {
    EXPECT_EQ(GameUtils::LoadPlayerData(), PlayerData{}) << "no file: a new profile";

    PlayerData profile;
    profile._playerId = "player-7";
    profile._currentCoin = 1234;
    // A quarter is exact in binary, so the comparison below can't fail through rounding.
    profile._musicVolumeSettings = 0.25f;
    profile._purchasedCharacterSkin = {1207, 1300};
    GameUtils::SavePlayerData(profile);
    EXPECT_EQ(GameUtils::LoadPlayerData(), profile);

    // Gives a copy with another identifier and leaves the profile itself alone, as the last line
    // of the test shows with player-7.
    const PlayerData other = profile.ForAnotherPlayer();
    EXPECT_EQ(other._playerId, "guest-01");
    EXPECT_EQ(other._purchasedCharacterSkin, profile._purchasedCharacterSkin);
    EXPECT_EQ(profile.ToString(), "player id: player-7\nPlayer current skin ID: 1207");
}

TEST_F(SdkFiles, ASettingsFileIsNoProfile) {
    GameUtils::SaveSDKSettings({});
    // The record is whole and readable; only its type name tells that it isn't a profile.
    std::filesystem::rename(SettingsPath(), folder / "player.velmora");
    EXPECT_FALSE(GameUtils::LoadPlayerData());
}

}  // namespace
