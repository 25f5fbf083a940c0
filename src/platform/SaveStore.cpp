/*
 * Keeps saved values and pictures in memory and writes the changes on commit. The constructor
 * fills the values from the database; later changes go into memory and mark their keys, and a
 * commit sends the marked ones in one write. A picture passes from the encoding map to the unsaved
 * map, and from there to a file of its own.
 */
#include "platform/SaveStore.h"

#include <chrono>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "platform/Files.h"
#include "platform/SaveDatabase.h"
#include "platform/UntrustedJson.h"

namespace platform {

namespace {

constexpr char kPreferencePrefix[] = "preference:";
constexpr std::size_t kMaxImageBytes = 32 << 20;

}  // namespace

SaveStore::SaveStore(std::string folder, bool writes)
    : _folder(std::move(folder)),
      _writes(writes),
      _database(std::make_unique<SaveDatabase>(_folder + "/save.db", writes)) {
    for (const auto& [key, text] : _database->ReadAll()) {
        if (auto value = UntrustedJson::Parse(text)) {
            // Put in without marking the key as unsaved, since the database has it already.
            _values.EditJson()[key] = std::move(*value);
        } else {
            engine::Log::Warning("Ignored \"{}\": its saved value is unreadable", key);
        }
    }
}

SaveStore::~SaveStore() = default;

void SaveStore::Delete(const std::string& key) {
    _values.EditJson().erase(key);
    _unsaved.insert(key);
}

std::string SaveStore::Dump(const std::string& key) const {
    return HasKey(key) ? UntrustedJson::Dump(_values.Json().at(key)) : "null";
}

std::string SaveStore::GetPreference(const std::string& key, std::string fallback) const {
    return Load(kPreferencePrefix + key, std::move(fallback));
}

void SaveStore::SetPreference(const std::string& key, const std::string& value) {
    Save(kPreferencePrefix + key, value);
}

std::optional<std::vector<std::uint8_t>> SaveStore::LoadImage(const std::string& name) {
    // A future gives its result only once, so it is taken out of the map and the bytes are kept
    // for the next commit.
    if (auto encoding = _encodingImages.extract(name)) _unsavedImages[name] = encoding.mapped().get();
    if (_unsavedImages.contains(name)) return _unsavedImages.at(name);
    return Files::Read(_folder + "/" + name, kMaxImageBytes);
}

void SaveStore::SaveImage(const std::string& name, std::vector<std::uint8_t> png) {
    // A name is in one map at most: an older encoding left here would later replace the newer
    // picture.
    _encodingImages.erase(name);
    _unsavedImages[name] = std::move(png);
}

void SaveStore::SaveImage(const std::string& name, std::future<std::vector<std::uint8_t>> png) {
    _unsavedImages.erase(name);
    _encodingImages[name] = std::move(png);
}

bool SaveStore::Commit() {
    if (!_writes) return true;  // everything lives in memory
    const bool valuesSaved = CommitValues();
    // The images come first in the condition, so that they are tried even when the values failed.
    return CommitImages() && valuesSaved;
}

bool SaveStore::CommitValues() {
    if (_unsaved.empty()) return true;
    SaveDatabase::Changes changes;
    // A marked key without a value was deleted, and its row goes too.
    for (const std::string& key : _unsaved)
        changes[key] = HasKey(key) ? std::optional(Dump(key)) : std::nullopt;
    if (!_database->Write(std::move(changes))) return false;
    _unsaved.clear();
    return true;
}

bool SaveStore::CommitImages() {
    using namespace std::chrono_literals;
    for (auto encoding = _encodingImages.begin(); encoding != _encodingImages.end();) {
        // Only asks, so that a commit doesn't wait for an encoder; one still running doesn't count
        // as a failure.
        if (encoding->second.wait_for(0s) != std::future_status::ready) {
            ++encoding;
            continue;
        }
        _unsavedImages[encoding->first] = encoding->second.get();
        encoding = _encodingImages.erase(encoding);
    }
    // A written picture leaves the map; a refused one stays for the next commit and makes the
    // result false.
    std::erase_if(_unsavedImages,
                  [&](const auto& image) { return Files::Write(_folder + "/" + image.first, image.second); });
    return _unsavedImages.empty();
}

}  // namespace platform
