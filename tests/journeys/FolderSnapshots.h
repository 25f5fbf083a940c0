#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "engine/core/System.h"

namespace journeys {

/// Copies the data folder after every commit that changed it, as a kill right after that commit
/// would leave it: the files as they stand, with no pause and no quit to follow. A frame whose commit
/// wrote nothing leaves the same files as the frame before, and so the same copy stands for it.
/// Installed after the platform, so that its hook follows the platform's commit.
class FolderSnapshots : public engine::System {
public:
    FolderSnapshots(std::filesystem::path folder, std::filesystem::path into);

    /// Copies the folder as it stands now, between two frames, and then after each commit until `Stop`.
    void Start();
    void Stop() { _recording = false; }
    /// The copies, oldest first; the first shows the folder as it was at `Start`.
    const std::vector<std::filesystem::path>& Taken() const { return _taken; }
    int Frames() const { return _frames; }

    void Commit() override;

private:
    struct Stamp {
        std::uintmax_t size = 0;
        std::filesystem::file_time_type written;
        bool operator==(const Stamp&) const = default;
    };
    /// The folder's files that a restart reads, by name; the database's shared memory is made anew.
    std::map<std::string, Stamp> Stamps() const;
    void Take();

    std::filesystem::path _folder, _into;
    std::map<std::string, Stamp> _last;
    std::vector<std::filesystem::path> _taken;
    bool _recording = false;
    int _frames = 0;
};

}  // namespace journeys
