#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

namespace SQLite {
class Database;
}

namespace platform {

/// The save store's file: one SQLite table of keys and texts. A file that is not a readable store is
/// never written to: it is moved aside with its write-ahead log, and a new one takes over whatever
/// could still be read. A log with frames that fail their checks is copied aside before SQLite
/// writes over them.
class SaveDatabase {
public:
    using Rows = std::map<std::string, std::string>;
    /// No text removes the key.
    using Changes = std::map<std::string, std::optional<std::string>>;

    /// A database that may not write is read through a copy, and its files are never touched.
    SaveDatabase(std::string path, bool writes);
    ~SaveDatabase();

    /// Once, before any write.
    Rows ReadAll();
    /// All or none. A failure is logged. Not for a database that may not write.
    bool Write(Changes changes);

private:
    Rows ReadUntouched(std::string fault) const;
    void Open();
    void KeepBrokenLogAside() const;
    void MoveAside();
    /// "save.db.damaged", or with the first number that no earlier one has taken.
    std::string FreeAsideName() const;

    std::string _path;
    bool _writes;
    std::unique_ptr<SQLite::Database>
        _connection;        ///< Opened by the first write, and anew after a failed one.
    bool _damaged = false;  ///< The file at `_path` has yet to be moved aside.
    Rows _salvaged;         ///< Read from a damaged file and not yet in the new one.
};

}  // namespace platform
