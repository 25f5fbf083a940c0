#pragma once

#include <string>

namespace desktop {

/// Keeps a second copy of the game out of the data folder, where each would overwrite the other's
/// saves, and tells whether the game can keep its saves there at all. The system lets go of the lock
/// however the process ends.
class FolderLock {
public:
    /// Makes the folder if need be, and holds it if it is free and may be written.
    explicit FolderLock(const std::string& folder);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    const std::string& Folder() const { return _folder; }
    /// Why the game may not write in the folder, such as "another copy of the game is running on it";
    /// empty when the folder is held and may be written.
    const std::string& Fault() const { return _fault; }

private:
    std::string _folder;
    std::string _fault;
    int _descriptor = -1;
};

}  // namespace desktop
