#include "desktop/FolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "engine/core/Log.h"

namespace desktop {

FolderLock::FolderLock(const std::string& folder) : _folder(std::filesystem::absolute(folder)) {
    std::error_code error;
    std::filesystem::create_directories(_folder, error);

    // The folder itself is locked, not a file in it, so that a read-only one can be locked too.
    _descriptor = open(_folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (_descriptor < 0) {
        engine::Log::Error("Can't open the data folder {}: {}", _folder,
                           error ? error.message() : std::strerror(errno));
    } else if (flock(_descriptor, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        close(_descriptor);
        throw std::runtime_error("another copy of the game is already running on " + _folder);
    }
}

FolderLock::~FolderLock() {
    if (_descriptor >= 0) close(_descriptor);
}

}  // namespace desktop
