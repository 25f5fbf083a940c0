/*
 * Converts colours and changes whole pictures, four bytes a pixel with alpha last. Premultiply,
 * Unpremultiply and MakeGrey work in place, while the resizing functions return new pictures, all
 * through Stretched, which has SDL filter between two views.
 */
#include "engine/render/device/Pixels.h"

#include <algorithm>
#include <cmath>

namespace engine::pixels {
namespace {

template <class Bytes, class Visit>
void ForEachPixel(Bytes bytes, Visit visit) {
    for (auto *pixel = bytes.data(), *end = pixel + bytes.size(); pixel != end; pixel += 4) visit(pixel);
}

Uint8 ToByte(float channel) {
    return channel >= 1 ? 255 : channel > 0 ? static_cast<Uint8>(std::lround(channel * 255)) : 0;
}

}  // namespace

// The surface borrows the bytes and does not free them, so the picture must outlive it. Only a
// view of a picture that may change can be written to, as Stretched does with its result.
Surface View(const Picture& picture) {
    // SDL has no read-only surface.
    auto* bytes = const_cast<std::uint8_t*>(picture.Bytes().data());
    return Surface(SDL_CreateRGBSurfaceWithFormatFrom(bytes, picture.Width(), picture.Height(), 32,
                                                      picture.Width() * 4, SDL_PIXELFORMAT_RGBA32));
}

SDL_Color ToBytes(Color color) {
    return {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)};
}

// Alpha is clamped before it scales the colour, so an alpha of 2 does not brighten it. Full red at
// alpha 0.5 becomes 128 in both red and alpha.
SDL_Color ToPremultipliedBytes(Color color) {
    const float alpha = std::clamp(color.a, 0.f, 1.f);
    return ToBytes((color * alpha).WithAlpha(alpha));
}

void Premultiply(Picture& picture) {
    // SDL takes only this format; ours has its alpha in the same byte, which is all that matters.
    constexpr Uint32 kFormat = SDL_PIXELFORMAT_ARGB8888;
    // In this byte order the format's alpha, its highest byte, comes fourth in memory.
    static_assert(SDL_BYTEORDER == SDL_LIL_ENDIAN);
    const int pitch = picture.Width() * 4;
    SDL_PremultiplyAlpha(picture.Width(), picture.Height(), kFormat, picture.Bytes().data(), pitch, kFormat,
                         picture.Bytes().data(), pitch);
}

// Alpha 0 would divide by zero and 255 changes nothing. Adding half of alpha rounds to nearest: 64
// at alpha 128 gives 16384 / 128 = 128. A channel above its alpha stops at 255.
void Unpremultiply(Picture& picture) {
    ForEachPixel(picture.Bytes(), [](std::uint8_t* pixel) {
        const int alpha = pixel[3];
        if (alpha == 0 || alpha == 255) return;
        for (int i = 0; i < 3; ++i) pixel[i] = std::min(255, (pixel[i] * 255 + alpha / 2) / alpha);
    });
}

// The weights add up to 256, so the shift keeps white at 255. Being a weighted mean, the grey of a
// premultiplied pixel stays within its alpha too.
void MakeGrey(Picture& picture) {
    ForEachPixel(picture.Bytes(), [](std::uint8_t* pixel) {
        pixel[0] = pixel[1] = pixel[2] = (pixel[0] * 77 + pixel[1] * 150 + pixel[2] * 29) >> 8;
    });
}

// True for an empty picture as well.
bool IsOpaque(const Picture& picture) {
    const auto bytes = picture.Bytes();
    for (std::size_t alpha = 3; alpha < bytes.size(); alpha += 4) {
        if (bytes[alpha] != 255) return false;
    }
    return true;
}

Picture Stretched(const Picture& picture, int width, int height) {
    Picture result(width, height);
    SDL_SoftStretchLinear(View(picture).get(), nullptr, View(result).get(), nullptr);
    return result;
}

// Each side at most halves per step until it meets its target, then stays there: 1000 to 300 goes
// by way of 500. A side that grows gets there in the first step.
Picture Resized(const Picture& picture, int width, int height) {
    if (picture.Width() == width && picture.Height() == height) return picture;
    Picture result =
        Stretched(picture, std::max(width, picture.Width() / 2), std::max(height, picture.Height() / 2));
    while (result.Width() != width || result.Height() != height)
        result =
            Stretched(result, std::max(width, result.Width() / 2), std::max(height, result.Height() / 2));
    return result;
}

// Rounds up, so 5 gives 3 and a side of 1 stays 1. SideAt in the texture cache counts the same way
// and must keep in step.
Picture Halved(const Picture& picture) {
    return Stretched(picture, (picture.Width() + 1) / 2, (picture.Height() + 1) / 2);
}

}  // namespace engine::pixels
