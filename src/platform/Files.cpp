/*
 * Reads and writes whole files and reports file errors through return values.
 */
#include "platform/Files.h"

#include <cerrno>
#include <filesystem>
#include <fstream>

#include "engine/core/Log.h"

namespace platform::Files {

namespace fs = std::filesystem;

bool Exists(const std::string& path) {
    std::error_code error;
    return fs::exists(path, error);
}

std::optional<std::vector<std::uint8_t>> Read(const std::string& path, std::size_t limit) {
    std::error_code error;
    const auto size = fs::file_size(path, error);
    // The size is checked before the buffer is allocated, so an overlong file costs no memory; one
    // of exactly the limit is read.
    if (error || size > limit) return std::nullopt;

    std::vector<std::uint8_t> bytes(size);
    std::ifstream file(path, std::ios::binary);
    if (!file.read(reinterpret_cast<char*>(bytes.data()), std::streamsize(size))) return std::nullopt;
    return bytes;
}

bool Write(const std::string& path, std::span<const std::uint8_t> bytes) {
    return Write(path, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

bool Write(const std::string& path, std::string_view text) {
    std::error_code error;
    // An error here is not checked, since without the folder the stream below fails to open.
    fs::create_directories(fs::path(path).parent_path(), error);

    const std::string partial = path + ".part";
    std::ofstream file(partial, std::ios::binary);
    file << text;
    // Closing flushes the buffered bytes, so a full disk shows in the stream's state before the
    // rename.
    file.close();
    if (file) {
        fs::rename(partial, path, error);
    } else {
        // A stream may fail without setting errno; EIO then keeps the error from reading as
        // success.
        error.assign(errno ? errno : EIO, std::generic_category());
    }
    if (!error) return true;

    engine::Log::Error("Failed to write {}: {}", path, error.message());
    // This reuses the error variable, so the message has to be logged first.
    fs::remove(partial, error);
    return false;
}

}  // namespace platform::Files
