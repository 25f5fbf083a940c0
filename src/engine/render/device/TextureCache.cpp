#include "engine/render/device/TextureCache.h"

#include "engine/core/Log.h"
#include "engine/render/device/Pixels.h"

namespace engine {
namespace {

constexpr std::size_t kLevels = 6;
/// A little over a half, so that rounding never costs a picture drawn at half size its exact copy.
constexpr float kShrinkBelow = 0.52f;

}  // namespace

Texture TextureCache::Get(const std::shared_ptr<const PixelSource>& source, float scale, bool grey) {
    std::size_t level = 0;
    for (; scale < kShrinkBelow && level + 1 < kLevels; scale *= 2) ++level;

    Entry& entry = _entries[{source.get(), grey}];
    if (entry.source.expired()) entry = {source, {}, false};
    if (level >= entry.levels.size()) {
        Picture picture = source->Load();
        if (grey) pixels::MakeGrey(picture);
        Fill(entry, std::move(picture), level);
    }
    return {entry.levels[level].get(), entry.opaque};
}

void TextureCache::Fill(Entry& entry, Picture picture, std::size_t level) {
    entry.opaque = pixels::IsOpaque(picture);
    // What is drawn small at all is often growing or shrinking: make every level from one decoding.
    const std::size_t present = entry.levels.size();
    entry.levels.resize(level == 0 ? 1 : kLevels);
    for (std::size_t i = 0; i < entry.levels.size() && !picture.Empty(); ++i) {
        if (i > 0) picture = pixels::Halved(picture);
        if (i < present) continue;
        SDL_Texture* texture = SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                                 picture.Width(), picture.Height());
        if (!texture) {
            Log::Error("Cannot make a texture: {}", SDL_GetError());
            continue;
        }
        entry.levels[i].reset(texture);
        SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
        SDL_UpdateTexture(texture, nullptr, picture.Bytes().data(), picture.Width() * 4);
    }
}

void TextureCache::Sweep() {
    std::erase_if(_entries, [](const auto& item) { return item.second.source.expired(); });
}

}  // namespace engine
