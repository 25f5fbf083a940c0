#pragma once

#include <SDL.h>

#include <cstddef>
#include <functional>
#include <span>
#include <vector>

namespace engine {

/// The triangles of a frame, held back so that those of one texture go to the device in one call.
/// Each change of texture costs a call, and without a GPU a call costs more than the pixels of a
/// small picture: a list whose rows each show a frame from one atlas page and a flag from another
/// would cost two calls a row. A draw joins the last batch of its texture, blending and clip if it
/// overlaps none of the batches after that one, which it then goes before; what overlaps keeps its
/// order, so the frame comes out as if drawn one by one.
class Batches {
public:
    struct Batch {
        SDL_Texture* texture = nullptr;
        SDL_BlendMode mode = SDL_BLENDMODE_NONE;
        SDL_Rect clip{};
        SDL_FRect bounds{};  ///< All that its triangles may touch, within the clip.
        std::vector<SDL_Vertex> vertices;
        std::vector<int> indices;
    };

    void Add(SDL_Texture* texture, SDL_BlendMode mode, const SDL_Rect& clip,
             std::span<const SDL_Vertex> vertices, std::span<const int> indices);
    /// Hands every batch to `issue` in order, and holds none after.
    void Flush(const std::function<void(const Batch&)>& issue);
    bool Empty() const { return _count == 0; }
    /// Forgets the batches held, of a frame that will be drawn again.
    void Discard() { _count = 0; }

private:
    /// The batches kept, of which the first `_count` hold this frame's: the rest keep their memory.
    std::vector<Batch> _batches;
    std::size_t _count = 0;
};

}  // namespace engine
