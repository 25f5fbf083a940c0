#pragma once

#include <cstddef>
#include <span>
#include <string>

namespace engine {

/// A file's bytes, mapped read-only: its pages are read in as they are touched, and only those count
/// to the game's memory. For large files read here and there, such as a font.
class MappedFile {
public:
    /// Throws if the file cannot be read.
    explicit MappedFile(const std::string& path);
    ~MappedFile();
    MappedFile(const MappedFile&) = delete;
    MappedFile& operator=(const MappedFile&) = delete;

    std::span<const std::byte> Bytes() const { return {_bytes, _size}; }
    /// Lets go of the pages read so far, such as those of tables that a reader has copied: they are
    /// read from the file again if they are touched again.
    void LetGo() const;

private:
    const std::byte* _bytes = nullptr;
    std::size_t _size = 0;
};

}  // namespace engine
