#pragma once

#include <string>

namespace desktop {

/// Keeps a second copy of the game out of the data folder, where each would overwrite the other's
/// saves. The system lets go of the lock however the process ends.
class FolderLock {
public:
    /// Makes the folder if need be. Throws `std::runtime_error` if another copy holds it.
    explicit FolderLock(const std::string& folder);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    const std::string& Folder() const { return _folder; }

private:
    std::string _folder;
    int _descriptor;
};

}  // namespace desktop
