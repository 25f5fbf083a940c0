#include "engine/render/device/Batches.h"

#include <algorithm>

namespace engine {
namespace {

/// How many batches a draw may go back over: a long frame's many overlaps would cost more to look
/// through than the calls they save.
constexpr std::size_t kLookBack = 48;

/// The vertices' bounds, a pixel wider on each side for the edge that filtering and rounding reach,
/// and cut to the clip. Empty where nothing shows.
SDL_FRect BoundsOf(std::span<const SDL_Vertex> vertices, const SDL_Rect& clip) {
    SDL_FPoint min{vertices[0].position}, max{vertices[0].position};
    for (const SDL_Vertex& vertex : vertices) {
        min = {std::min(min.x, vertex.position.x), std::min(min.y, vertex.position.y)};
        max = {std::max(max.x, vertex.position.x), std::max(max.y, vertex.position.y)};
    }
    min = {std::max(min.x - 1, float(clip.x)), std::max(min.y - 1, float(clip.y))};
    max = {std::min(max.x + 1, float(clip.x + clip.w)), std::min(max.y + 1, float(clip.y + clip.h))};
    return {min.x, min.y, std::max(0.f, max.x - min.x), std::max(0.f, max.y - min.y)};
}

bool Overlap(const SDL_FRect& a, const SDL_FRect& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

bool SameClip(const SDL_Rect& a, const SDL_Rect& b) {
    return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h;
}

SDL_FRect Union(const SDL_FRect& a, const SDL_FRect& b) {
    const float left = std::min(a.x, b.x), top = std::min(a.y, b.y);
    return {left, top, std::max(a.x + a.w, b.x + b.w) - left, std::max(a.y + a.h, b.y + b.h) - top};
}

}  // namespace

void Batches::Add(SDL_Texture* texture, SDL_BlendMode mode, const SDL_Rect& clip,
                  std::span<const SDL_Vertex> vertices, std::span<const int> indices) {
    if (vertices.empty()) return;
    const SDL_FRect bounds = BoundsOf(vertices, clip);
    Batch* joined = nullptr;
    for (std::size_t back = 0; back < std::min(_count, kLookBack); ++back) {
        Batch& batch = _batches[_count - 1 - back];
        if (batch.texture == texture && batch.mode == mode && SameClip(batch.clip, clip)) {
            joined = &batch;
            break;
        }
        if (Overlap(batch.bounds, bounds)) break;
    }
    if (!joined) {
        if (_count == _batches.size()) _batches.emplace_back();
        joined = &_batches[_count++];
        joined->texture = texture;
        joined->mode = mode;
        joined->clip = clip;
        joined->bounds = bounds;
        joined->vertices.clear();
        joined->indices.clear();
    } else {
        joined->bounds = Union(joined->bounds, bounds);
    }
    const int first = static_cast<int>(joined->vertices.size());
    joined->vertices.insert(joined->vertices.end(), vertices.begin(), vertices.end());
    for (const int index : indices) joined->indices.push_back(first + index);
}

void Batches::Flush(const std::function<void(const Batch&)>& issue) {
    for (std::size_t i = 0; i < _count; ++i) issue(_batches[i]);
    _count = 0;
}

}  // namespace engine
