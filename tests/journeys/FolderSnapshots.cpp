/*
 * Start and each recorded commit share one path: it compares the names, sizes and write times of
 * the folder's files with those at the last copy, and makes a new numbered copy only if they
 * differ.
 */
#include "journeys/FolderSnapshots.h"

#include <fstream>
#include <sstream>

namespace journeys {

namespace fs = std::filesystem;

FolderSnapshots::FolderSnapshots(fs::path folder, fs::path into)
    : _folder(std::move(folder)), _into(std::move(into)) {}

std::map<std::string, FolderSnapshots::Stamp> FolderSnapshots::Stamps() const {
    std::map<std::string, Stamp> stamps;
    for (const auto& entry : fs::directory_iterator(_folder)) {
        const std::string name = entry.path().filename().string();
        // Skipping directories also lets `_into` lie inside the watched folder without being
        // copied into itself.
        if (!entry.is_regular_file() || name.ends_with("-shm")) continue;
        stamps[name] = {entry.file_size(), entry.last_write_time()};
    }
    return stamps;
}

void FolderSnapshots::Start() {
    _recording = true;
    Take();
}

void FolderSnapshots::Commit() {
    if (!_recording) return;
    // Counts commits that lead to no copy too.
    ++_frames;
    Take();
}

void FolderSnapshots::Take() {
    // A commit that wrote nothing leaves every file's size and time as they were.
    std::map<std::string, Stamp> stamps = Stamps();
    // The first copy is made even of an empty folder, whose stamps would equal the initial
    // `_last`.
    if (!_taken.empty() && stamps == _last) return;
    const fs::path copy = _into / std::to_string(_taken.size());
    fs::create_directories(copy);
    // `copy_file` throws if the target exists, so `_into` must hold no copies from an earlier
    // recorder.
    for (const auto& [name, stamp] : stamps) fs::copy_file(_folder / name, copy / name);
    _taken.push_back(copy);
    _last = std::move(stamps);
}

}  // namespace journeys
