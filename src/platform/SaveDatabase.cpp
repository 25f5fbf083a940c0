#include "platform/SaveDatabase.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <sqlite3.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/core/Log.h"
#include "platform/Files.h"
#include "platform/WriteAheadLog.h"

namespace platform {

namespace {

namespace fs = std::filesystem;

/// The database and its write-ahead log, which holds the latest commits after a kill.
constexpr const char* kFileSuffixes[] = {"-wal", ""};

/// SQLite deletes a log that lies beside an empty or a missing database, and writes its frames over
/// a database file that is not its own: each is a save broken by something else.
std::string LogWithoutDatabase(const std::string& path) {
    if (!Files::Exists(path + "-wal")) return {};
    if (!Files::Exists(path)) return "its write-ahead log lies without it";
    constexpr std::string_view kHeader{"SQLite format 3\0", 16};
    std::string start(kHeader.size(), '\0');
    std::ifstream file(path, std::ios::binary);
    file.read(start.data(), std::streamsize(start.size()));
    if (file.gcount() == 0) return "it is empty beside its write-ahead log";
    if (file.gcount() < std::streamsize(kHeader.size()) || start != kHeader)
        return "it is not a database, beside its write-ahead log";
    return {};
}

/// Throws at the first fault, leaving in `rows` what came before it.
void ReadFile(const std::string& path, SaveDatabase::Rows& rows) {
    SQLite::Database database(path, SQLite::OPEN_READWRITE);
    // Exclusive locking needs no shared-memory file, so a full disk can still be read. The lenient
    // schema mode lets SQLite open a file that was cut short, and closing must leave the file as it is.
    sqlite3_db_config(database.getHandle(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    database.exec("PRAGMA locking_mode = EXCLUSIVE; PRAGMA writable_schema = ON");

    if (database.execAndGet("SELECT count(*) FROM sqlite_schema").getInt() > 0) {
        SQLite::Statement select(database, "SELECT key, value FROM entries");
        while (select.executeStep()) rows[select.getColumn(0).getString()] = select.getColumn(1).getString();
    }
    database.exec("PRAGMA writable_schema = RESET");
    if (database.execAndGet("PRAGMA integrity_check(1)").getString() != "ok") {
        throw SQLite::Exception("its structure is broken", SQLITE_CORRUPT);
    }
}

/// SQLite can't read a logged database in a folder where it may not write.
void ReadCopy(const std::string& path, SaveDatabase::Rows& rows) {
    struct Scratch {
        std::string folder = fs::temp_directory_path() / "tumblejar-XXXXXX";
        ~Scratch() {
            std::error_code ignored;
            fs::remove_all(folder, ignored);
        }
    } scratch;
    if (!mkdtemp(scratch.folder.data())) throw std::runtime_error("no room for a copy to read");

    const std::string copy = scratch.folder + "/copy";
    for (const char* suffix : kFileSuffixes) {
        if (!Files::Exists(path + suffix)) continue;
        fs::copy_file(path + suffix, copy + suffix);
        fs::permissions(copy + suffix, fs::perms::owner_write, fs::perm_options::add);
    }
    ReadFile(copy, rows);
}

}  // namespace

SaveDatabase::SaveDatabase(std::string path, bool writes) : _path(std::move(path)), _writes(writes) {}

SaveDatabase::~SaveDatabase() = default;

SaveDatabase::Rows SaveDatabase::ReadAll() {
    Rows rows;
    if (!Files::Exists(_path) && !Files::Exists(_path + "-wal")) return rows;
    std::string fault = LogWithoutDatabase(_path);
    if (!_writes) return ReadUntouched(fault);
    try {
        if (!fault.empty()) {
            ReadCopy(_path, rows);  // what the log alone still holds
        } else {
            KeepBrokenLogAside();
            try {
                ReadFile(_path, rows);
            } catch (const SQLite::Exception&) {
                ReadCopy(_path, rows);
            }
        }
    } catch (const std::exception& error) {
        if (fault.empty()) fault = error.what();
    }
    if (!fault.empty()) {
        engine::Log::Error("The save file {} is not a readable store ({}); {} entries could be kept", _path,
                           fault, rows.size());
        _damaged = true;
        _salvaged = rows;
        Write({});
    }
    return rows;
}

SaveDatabase::Rows SaveDatabase::ReadUntouched(std::string fault) const {
    Rows rows;
    try {
        ReadCopy(_path, rows);
    } catch (const std::exception& error) {
        if (fault.empty()) fault = error.what();
    }
    if (!fault.empty()) {
        engine::Log::Error(
            "The save file {} is not a readable store ({}); {} entries could be kept, and the "
            "file is left as it is",
            _path, fault, rows.size());
    }
    return rows;
}

bool SaveDatabase::Write(Changes changes) {
    changes.insert(_salvaged.begin(), _salvaged.end());
    try {
        if (!_connection) Open();
        SQLite::Transaction transaction(*_connection);
        for (const auto& [key, text] : changes) {
            // Names its columns, so that a file with more of them, as a later version may add, is
            // written too, and keeps their values.
            SQLite::Statement change(*_connection,
                                     text ? "INSERT INTO entries (key, value) VALUES (?, ?)"
                                            " ON CONFLICT (key) DO UPDATE SET value = excluded.value"
                                          : "DELETE FROM entries WHERE key = ?");
            change.bind(1, key);
            if (text) change.bind(2, *text);
            change.exec();
        }
        transaction.commit();
        _salvaged.clear();
        return true;
    } catch (const std::exception& error) {
        engine::Log::Error("Failed to save to {} ({}); it will be tried again", _path, error.what());
        _connection.reset();
        return false;
    }
}

void SaveDatabase::Open() {
    if (_damaged) MoveAside();
    fs::create_directories(fs::path(_path).parent_path());
    _connection = std::make_unique<SQLite::Database>(_path, SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
    // With a write-ahead log, NORMAL survives any kill without waiting for the disk in every frame.
    _connection->exec(
        "PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL;"
        "CREATE TABLE IF NOT EXISTS entries (key TEXT PRIMARY KEY, value TEXT NOT NULL) WITHOUT ROWID");
}

void SaveDatabase::KeepBrokenLogAside() const {
    const std::string fault = WriteAheadLog::Fault(_path + "-wal");
    if (fault.empty()) return;
    const std::string aside = FreeAsideName();
    try {
        for (const char* suffix : kFileSuffixes) {
            if (Files::Exists(_path + suffix)) fs::copy_file(_path + suffix, aside + suffix);
        }
        engine::Log::Error(
            "The write-ahead log of {} has frames that fail their checks ({}); the save goes "
            "back to its last sound commit, and a copy of both files is kept as {}",
            _path, fault, aside);
    } catch (const fs::filesystem_error& error) {
        engine::Log::Error(
            "The write-ahead log of {} has frames that fail their checks ({}), and no copy of "
            "it could be kept ({})",
            _path, fault, error.what());
    }
}

void SaveDatabase::MoveAside() {
    const std::string aside = FreeAsideName();
    for (const char* suffix : kFileSuffixes) {
        if (Files::Exists(_path + suffix)) fs::rename(_path + suffix, aside + suffix);
    }
    _damaged = false;
    engine::Log::Warning("The unreadable save file was moved to {}", aside);
}

std::string SaveDatabase::FreeAsideName() const {
    const auto taken = [](const std::string& name) {
        return Files::Exists(name) || Files::Exists(name + "-wal");
    };
    std::string aside = _path + ".damaged";
    for (int number = 2; taken(aside); ++number) aside = fmt::format("{}.damaged-{}", _path, number);
    return aside;
}

}  // namespace platform
