#pragma once

#include <cstdint>
#include <future>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/Record.h"

namespace platform {

class SaveDatabase;

/// What the game keeps between runs: typed values, preferences and pictures, in one folder.
///
/// A write is readable at once and reaches the disk with the frame's other writes, all or none.
/// Nothing here fails for the caller: a damaged value reads as the default, a damaged file is moved
/// aside, and a write that the disk refuses is tried again later. Each is logged.
class SaveStore {
public:
    /// A store that may not write reads what the folder holds, touching none of it, and keeps every
    /// change in memory only, for a folder that the game can't call its own.
    explicit SaveStore(std::string folder, bool writes = true);
    ~SaveStore();

    template <Storable T>
    T Load(const std::string& key, T fallback = {}) const {
        _values.Read(key, fallback);
        return fallback;
    }
    template <Storable T>
    void Save(const std::string& key, const T& value) {
        _values.Write(key, value);
        _unsaved.insert(key);
    }
    bool HasKey(const std::string& key) const { return _values.Has(key); }
    void Delete(const std::string& key);
    /// The value as JSON text, "null" when there is none. For tools.
    std::string Dump(const std::string& key) const;

    /// Preferences are plain texts with keys of their own.
    std::string GetPreference(const std::string& key, std::string fallback = {}) const;
    void SetPreference(const std::string& key, const std::string& value);

    /// Pictures are the bytes of PNG files, with names such as "Screenshot.png". One still being
    /// encoded is waited for.
    std::optional<std::vector<std::uint8_t>> LoadImage(const std::string& name);
    void SaveImage(const std::string& name, std::vector<std::uint8_t> png);
    /// A picture being encoded meanwhile, written by the first commit after it is done.
    void SaveImage(const std::string& name, std::future<std::vector<std::uint8_t>> png);

    /// Writes what has changed. False if some of it is still waiting for the disk.
    bool Commit();

private:
    bool CommitValues();
    bool CommitImages();

    std::string _folder;
    bool _writes;
    std::unique_ptr<SaveDatabase> _database;
    Record _values;
    std::set<std::string> _unsaved;
    std::map<std::string, std::vector<std::uint8_t>> _unsavedImages;
    std::map<std::string, std::future<std::vector<std::uint8_t>>> _encodingImages;
};

}  // namespace platform
