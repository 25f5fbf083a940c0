#pragma once

#include <SDL.h>

#include <memory>

#include "engine/render/Picture.h"

/// Work on whole pictures that drawing needs. Filtering is only right on premultiplied pixels:
/// otherwise the colour of transparent ones bleeds into the edges.
namespace engine::pixels {

struct SurfaceDeleter {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

/// A surface over the picture's own bytes.
Surface View(const Picture& picture);
SDL_Color ToBytes(Color color);
SDL_Color ToPremultipliedBytes(Color color);

void Premultiply(Picture& picture);
void Unpremultiply(Picture& picture);
void MakeGrey(Picture& picture);
bool IsOpaque(const Picture& picture);
/// Bilinear, so it skips pixels if it shrinks to less than half.
Picture Stretched(const Picture& picture, int width, int height);
/// Stretched in steps of at most a half, so that each averages all that it takes in.
Picture Resized(const Picture& picture, int width, int height);
Picture Halved(const Picture& picture);

}  // namespace engine::pixels
