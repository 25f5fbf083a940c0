/*
 * Hands out one shared source per name and gets a picture's size and pixels when they are asked
 * for. The size comes from the file's header and is remembered, while the pixels are decoded again
 * at each call of Load or Read. A failed read is remembered as a size of zero, which stops later
 * calls of Load before they decode. Read neither looks at that size nor sets it.
 */
#include "engine/render/device/PixelSource.h"

#include <map>

#include "engine/core/Assets.h"
#include "engine/core/Log.h"
#include "engine/render/device/Pixels.h"

namespace engine {
namespace {

/// Reads only the header, so that laying out a screen decodes no picture.
std::optional<Vec2> ReadPngSize(const std::string& path) {
    // A PNG starts with 8 bytes of signature, then the first chunk's 4 bytes of length and 4 of
    // type; its width and height follow, both big-endian.
    constexpr int kSizeOffset = 16;
    SDL_RWops* file = SDL_RWFromFile(path.c_str(), "rb");
    if (!file) return std::nullopt;
    const bool isPng = SDL_ReadBE32(file) == 0x89504E47;
    SDL_RWseek(file, kSizeOffset, RW_SEEK_SET);
    const Uint32 width = SDL_ReadBE32(file);
    const Uint32 height = SDL_ReadBE32(file);
    SDL_RWclose(file);
    if (!isPng || width == 0 || height == 0) return std::nullopt;
    return Vec2(width, height);
}

}  // namespace

std::shared_ptr<const PixelSource> PixelSource::Named(std::string_view name) {
    // The map shares ownership, so a named source lives on after its last sprite.
    static std::map<std::string, std::shared_ptr<const PixelSource>, std::less<>> sources;
    auto found = sources.find(name);
    if (found == sources.end()) {
        found = sources.emplace(name, std::make_shared<PixelSource>(std::string(name))).first;
    }
    return found->second;
}

// An empty name marks a picture in memory. Its size is set here, so Size never looks for a file.
PixelSource::PixelSource(Picture premultiplied)
    : _pixels(std::move(premultiplied)), _size(Vec2(_pixels.Width(), _pixels.Height())) {}

Vec2 PixelSource::Size() const {
    if (!_size) _size = ReadPngSize(Path());
    if (!_size) ReportUnreadable();
    return *_size;
}

Picture PixelSource::Load() const {
    // A header that reads well may still belong to a file that fails to decode: the first failure
    // below sets the size to zero, and later calls end here without a second message.
    if (!_name.empty() && Size().x == 0) return {};
    std::optional<Picture> picture = Read();
    if (!picture) {
        ReportUnreadable();
        return {};
    }
    return std::move(*picture);
}

std::optional<Picture> PixelSource::Read() const {
    // These are premultiplied already; doing it twice would darken their soft edges.
    if (_name.empty()) return _pixels;
    std::optional<Picture> picture = Picture::LoadPng(Path());
    // Backgrounds have no transparent pixel, and premultiplying a few million pixels costs more than
    // looking for one.
    if (picture && !pixels::IsOpaque(*picture)) pixels::Premultiply(*picture);
    return picture;
}

std::string PixelSource::Path() const {
    return Assets::Path("art/" + _name + ".png");
}

void PixelSource::ReportUnreadable() const {
    Log::Error("Cannot read the picture {}", Path());
    // A zero size rather than none, so that Size can dereference it.
    _size = Vec2(0, 0);  // and so nobody tries again
}

}  // namespace engine
