/*
 * Saves and loads the SDK's settings and player profile as CBOR objects with a "type" and a
 * "fields" entry. Both records share `Save` and `Read` and supply `kTypeName`, `ToJson` and
 * `FromJson` for them. A missing file yields fresh data, but a file that exists and fails a check
 * yields nothing, so callers can tell a first run from a damaged file.
 */
#include "game/velmora/GameUtilsFiles.h"

#include <nlohmann/json.hpp>

#include "engine/core/Content.h"
#include "engine/core/Log.h"
#include "game/velmora/PlayerPrefsConfig.h"
#include "platform/Device.h"
#include "platform/Files.h"
#include "platform/Platform.h"
#include "platform/UntrustedJson.h"

namespace Velmora::GameUtils {

namespace {

// Either record is a few hundred bytes; anything much larger is not one of ours.
constexpr std::size_t kMaxFileBytes = 64 * 1024;

std::string DataFolder() {
    return platform::Get().device->PersistentDataPath();
}

template <class Record>
bool Save(const std::string& path, const Record& data) {
    // The type's name is stored so that `Read` can refuse a file that holds the other record.
    const nlohmann::json file = {{"type", Record::kTypeName}, {"fields", data.ToJson()}};
    return platform::Files::Write(path, nlohmann::json::to_cbor(file));
}

/// The record in the file at `path`, which exists. Anything else is logged and yields nothing.
template <class Record>
std::optional<Record> Read(const std::string& path) {
    const auto bytes = platform::Files::Read(path, kMaxFileBytes);
    const auto file = bytes ? platform::UntrustedJson::ParseCbor(*bytes) : std::nullopt;
    // Comes before the lookups by name, which need an object.
    if (!file || !file->is_object()) {
        engine::Log::Error("{} is not a readable file", path);
        return std::nullopt;
    }
    const auto type = file->find("type");
    const auto fields = file->find("fields");
    // The end checks stand before each use, because an end iterator must not be dereferenced.
    if (type == file->end() || *type != Record::kTypeName || fields == file->end()) {
        engine::Log::Error("{} holds no {}", path, Record::kTypeName);
        return std::nullopt;
    }
    auto record = Record::FromJson(*fields);
    if (!record) engine::Log::Error("{} holds a damaged {}", path, Record::kTypeName);
    return record;
}

}  // namespace

std::optional<VelmGameConfig> LoadSDKSettings() {
    return LoadSDKSettings(DataFolder(), &engine::Content<VelmGameConfigSO>());
}

std::optional<VelmGameConfig> LoadSDKSettings(const std::string& dataFolder, const VelmGameConfigSO* asset) {
    const std::string path = dataFolder + PlayerPrefsConfig::VELM_SETTINGS;
    // An existing file settles the result: the asset is not consulted, even if the file turns out
    // to be unreadable.
    if (platform::Files::Exists(path)) {
        engine::Log::Info("Saved file found in {}", path);
        return Read<VelmGameConfig>(path);
    }
    engine::Log::Warning("Saved file not found in {} Generate Zero Data", path);
    VelmGameConfig config;
    // Any field not copied here keeps the default of `VelmGameConfig`, and with a null asset they
    // all do.
    if (asset) {
        config.notificationTitle = asset->notificationTitle;
        config.isInternetConnectionRequired = asset->isInternetConnectionRequired;
        config.notificationDesc = asset->notificationDesc;
        engine::Log::Info("Static config: {}", asset->isInternetConnectionRequired ? "True" : "False");
    }
    return config;
}

void SaveSDKSettings(const VelmGameConfig& data) {
    // Once this file exists, later loads take it instead of the asset.
    Save(DataFolder() + PlayerPrefsConfig::VELM_SETTINGS, data);
}

std::optional<PlayerData> LoadPlayerData() {
    const std::string path = DataFolder() + PlayerPrefsConfig::PLAYER_DATA;
    if (platform::Files::Exists(path)) {
        engine::Log::Info("Saved file found in {}", path);
        return Read<PlayerData>(path);
    }
    engine::Log::Warning("Saved file not found in {} Generate Zero Data", path);
    // Nothing is written here; the new profile reaches the disk only through `SavePlayerData`.
    return PlayerData{};
}

void SavePlayerData(const PlayerData& data) {
    Save(DataFolder() + PlayerPrefsConfig::PLAYER_DATA, data);
}

}  // namespace Velmora::GameUtils
