#pragma once

#include <SDL.h>

#include <map>
#include <memory>
#include <vector>

#include "engine/render/device/PixelSource.h"

namespace engine {

struct TextureDeleter {
    void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
};
using TextureHandle = std::unique_ptr<SDL_Texture, TextureDeleter>;

/// What a triangle is filled with. No handle means its plain colour.
struct Texture {
    SDL_Texture* handle = nullptr;
    bool opaque = true;
};

/// The device's copies of pictures, made when first drawn. SDL makes no mipmaps, so a picture that
/// is drawn at half its size or less gets shrunk copies here; without them it would shimmer.
class TextureCache {
public:
    explicit TextureCache(SDL_Renderer* renderer) : _renderer(renderer) {}

    /// The copy that suits `scale` frame pixels for each of the picture's. No handle if the picture
    /// cannot be read.
    Texture Get(const std::shared_ptr<const PixelSource>& source, float scale, bool grey);
    /// Frees the copies of pictures that nobody holds any more.
    void Sweep();

private:
    struct Entry {
        std::weak_ptr<const PixelSource> source;
        std::vector<TextureHandle> levels;  ///< Each half the size of the one before.
        bool opaque = false;
    };

    void Fill(Entry& entry, Picture picture, std::size_t level);

    SDL_Renderer* _renderer;
    std::map<std::pair<const PixelSource*, bool>, Entry> _entries;
};

}  // namespace engine
