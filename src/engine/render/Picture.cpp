/*
 * Fills, scales, reads and writes pictures in memory by way of libpng, SDL and SDL_image. Both PNG
 * readers end in FinishReading. Saving and asynchronous encoding both go through EncodePng, whose
 * empty result stands for failure as well as for an empty picture.
 */
#include "engine/render/Picture.h"

#include <SDL_image.h>
#include <png.h>

#include <algorithm>

#include "engine/render/device/Pixels.h"

namespace engine {
namespace {

/// Decodes straight into the picture's own pixels: a decoder's surface and a copy of it would hold a
/// large background twice, tens of megabytes, while it is read.
std::optional<Picture> FinishReading(png_image& image, bool begun) {
    if (!begun) return std::nullopt;
    image.format = PNG_FORMAT_RGBA;
    Picture picture(int(image.width), int(image.height));
    if (picture.Empty() || !png_image_finish_read(&image, nullptr, picture.Bytes().data(), 0, nullptr)) {
        // Needed where an empty picture kept png_image_finish_read from running; after a failed
        // read nothing is left to free.
        png_image_free(&image);
        return std::nullopt;
    }
    return picture;
}

}  // namespace

Picture::Picture(int width, int height, Color fill) {
    // A size that isn't positive leaves an empty picture with both sides 0.
    if (width <= 0 || height <= 0) return;
    _width = width;
    _height = height;
    // Starting from a size_t keeps the product out of int: 30000 by 30000 pixels take 3.6 billion
    // bytes.
    _bytes.resize(std::size_t{4} * width * height);
    const auto [r, g, b, a] = pixels::ToBytes(fill);
    // The resize has already zeroed the bytes, so a fill of all zeros needs no pass.
    if (r || g || b || a) {
        const pixels::Surface surface = pixels::View(*this);
        SDL_FillRect(surface.get(), nullptr, SDL_MapRGBA(surface->format, r, g, b, a));
    }
}

std::optional<Picture> Picture::DecodePng(std::span<const std::uint8_t> bytes) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    return FinishReading(image, png_image_begin_read_from_memory(&image, bytes.data(), bytes.size()));
}

std::optional<Picture> Picture::LoadPng(const std::string& path) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    return FinishReading(image, png_image_begin_read_from_file(&image, path.c_str()));
}

std::vector<std::uint8_t> Picture::EncodePng() const {
    if (Empty()) return {};
    std::vector<std::uint8_t> png;
    SDL_RWops stream{};
    stream.hidden.unknown.data1 = &png;
    stream.write = [](SDL_RWops* self, const void* data, std::size_t size, std::size_t count) {
        auto& out = *static_cast<std::vector<std::uint8_t>*>(self->hidden.unknown.data1);
        const auto* bytes = static_cast<const std::uint8_t*>(data);
        out.insert(out.end(), bytes, bytes + size * count);
        return count;
    };
    // The 0 keeps SDL_image from closing the stream, which lives on the stack and has no close
    // function.
    if (IMG_SavePNG_RW(pixels::View(*this).get(), &stream, 0) != 0) return {};
    return png;
}

std::future<std::vector<std::uint8_t>> Picture::EncodePngAsync() const& {
    return Picture(*this).EncodePngAsync();
}

std::future<std::vector<std::uint8_t>> Picture::EncodePngAsync() && {
    // The future of std::async waits in its destructor, so dropping it blocks the caller until the
    // encoding is done.
    return std::async(std::launch::async, [picture = std::move(*this)] { return picture.EncodePng(); });
}

bool Picture::SavePng(const std::string& path) const {
    const std::vector<std::uint8_t> png = EncodePng();
    // The file is opened only once there are bytes, so a failed encoding doesn't truncate an
    // existing one.
    SDL_RWops* file = png.empty() ? nullptr : SDL_RWFromFile(path.c_str(), "wb");
    if (!file) return false;
    const bool written = SDL_RWwrite(file, png.data(), png.size(), 1) == 1;
    // Closing comes first so that it also happens after a failed write; an error in closing counts
    // as failure too.
    return SDL_RWclose(file) == 0 && written;
}

Color Picture::At(int x, int y) const {
    if (x < 0 || y < 0 || x >= _width || y >= _height) return {0, 0, 0, 0};
    const std::uint8_t* pixel = &_bytes[(static_cast<std::size_t>(y) * _width + x) * 4];
    return {pixel[0] / 255.f, pixel[1] / 255.f, pixel[2] / 255.f, pixel[3] / 255.f};
}

Picture Picture::Resized(int width, int height) const {
    if (Empty() || width <= 0 || height <= 0) return {};
    // An opaque picture, such as a capture of a card, is its own premultiplied copy.
    if (pixels::IsOpaque(*this)) return pixels::Resized(*this, width, height);
    // Blending straight colours would let invisible pixels tint the edges: opaque white and
    // transparent black would average to half-transparent grey. Premultiplied, they give 0.5 at
    // alpha 0.5, which turns back into white.
    Picture premultiplied = *this;
    pixels::Premultiply(premultiplied);
    Picture result = pixels::Resized(premultiplied, width, height);
    pixels::Unpremultiply(result);
    return result;
}

}  // namespace engine
