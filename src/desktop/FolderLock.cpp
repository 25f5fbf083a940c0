#include "desktop/FolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <utility>

namespace desktop {

namespace {

std::string Reason(const char* what) {
    return std::string(what) + " (" + std::strerror(errno) + ")";
}

/// The saves are written beside the file and renamed, or into the database in place: a file made
/// and removed again proves the first, and opening the database for writing the second.
std::string WriteFault(const std::string& folder) {
    std::string probe = folder + "/.write-test-XXXXXX";
    const int file = mkstemp(probe.data());
    if (file < 0) return Reason("it may not be written");
    close(file);
    unlink(probe.c_str());
    for (const char* name : {"/save.db", "/save.db-wal"}) {
        const int save = open((folder + name).c_str(), O_RDWR | O_CLOEXEC);
        if (save >= 0) {
            close(save);
        } else if (errno != ENOENT) {
            return Reason("its save file may not be written");
        }
    }
    return {};
}

}  // namespace

FolderLock::FolderLock(const std::string& folder) : _folder(std::filesystem::absolute(folder)) {
    std::error_code error;
    std::filesystem::create_directories(_folder, error);
    if (error) {
        _fault = "it can't be made (" + error.message() + ")";
        return;
    }
    // The folder itself is locked, not a file in it, so that the lock needs no write.
    _descriptor = open(_folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (_descriptor < 0) {
        _fault = Reason("it can't be opened");
    } else if (flock(_descriptor, LOCK_EX | LOCK_NB) != 0) {
        _fault =
            errno == EWOULDBLOCK ? "another copy of the game is running on it" : Reason("it can't be locked");
        close(std::exchange(_descriptor, -1));
    } else {
        _fault = WriteFault(_folder);
    }
}

FolderLock::~FolderLock() {
    if (_descriptor >= 0) close(_descriptor);
}

}  // namespace desktop
