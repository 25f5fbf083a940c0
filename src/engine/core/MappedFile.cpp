/*
 * Maps a whole file for reading. The constructor either throws or leaves a valid mapping, so LetGo
 * and the destructor need no check.
 */
#include "engine/core/MappedFile.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>

namespace engine {

MappedFile::MappedFile(const std::string& path) {
    const int file = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    struct stat status {};
    void* bytes = MAP_FAILED;
    // mmap refuses a length of zero, so an empty file goes straight to the error.
    if (file >= 0 && fstat(file, &status) == 0 && status.st_size > 0) {
        _size = static_cast<std::size_t>(status.st_size);
        bytes = mmap(nullptr, _size, PROT_READ, MAP_PRIVATE, file, 0);
    }
    // Taken before close, which may overwrite errno.
    const int error = errno;
    if (file >= 0) close(file);  // the mapping keeps the file
    if (bytes == MAP_FAILED)
        throw std::runtime_error("Cannot read " + path + ": " + (error ? std::strerror(error) : "empty"));
    _bytes = static_cast<const std::byte*>(bytes);
}

void MappedFile::LetGo() const {
    madvise(const_cast<std::byte*>(_bytes), _size, MADV_DONTNEED);
}

MappedFile::~MappedFile() {
    munmap(const_cast<std::byte*>(_bytes), _size);
}

}  // namespace engine
