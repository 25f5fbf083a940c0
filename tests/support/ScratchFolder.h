#pragma once

#include <filesystem>
#include <string>

/// A new, empty folder of the test's own under the temporary folder (TMPDIR, as the system gives
/// it), removed with everything in it when this goes. Its name is made unique by the system, so that
/// runs of other users, or other processes of this one, never meet what one left.
class ScratchFolder {
public:
    /// `kind` begins the folder's name, so that a folder left by a crash tells what made it.
    explicit ScratchFolder(const std::string& kind);
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::filesystem::path& Path() const { return _path; }

private:
    std::filesystem::path _path;
};
