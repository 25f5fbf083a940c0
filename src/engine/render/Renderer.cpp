#include "engine/render/Renderer.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "engine/core/Screen.h"
#include "engine/render/device/Device.h"
#include "engine/render/device/Pixels.h"
#include "engine/render/device/Slices.h"
#include "engine/render/text/TextState.h"

namespace engine {
namespace {

/// How long a unit along each axis comes out.
Vec2 Stretch(const Transform2D& transform) {
    return {glm::length(transform.x), glm::length(transform.y)};
}

float Larger(Vec2 v) {
    return std::max(v.x, v.y);
}

/// A vertex at a point of the picture, which lies in `area` of its texture; v counts from the bottom.
SDL_Vertex ToVertex(Vec2 pixel, Vec2 uv, SDL_Color color, const SDL_FRect& area) {
    const float u = std::clamp(uv.x, 0.f, 1.f), v = std::clamp(1 - uv.y, 0.f, 1.f);
    return {{pixel.x, pixel.y}, color, {area.x + u * area.w, area.y + v * area.h}};
}

/// The units that a border's pixel takes in a rectangle of that size.
float FittedBorderScale(const Border& border, Vec2 size, float scale) {
    const Vec2 both{border.left + border.right, border.bottom + border.top};
    for (int axis : {0, 1}) {
        if (both[axis] * scale > size[axis]) scale = size[axis] / both[axis];
    }
    return scale;
}

}  // namespace

struct Renderer::State {
    struct Cutout {
        Sprite shape;
        Rect rect;
        Transform2D transform;
        Paint paint;
    };

    explicit State(SDL_Window* window) : device(window) {}

    /// What the pictures drawn to be read later know the device by.
    const std::shared_ptr<const int> alive = std::make_shared<const int>(0);

    /// Draws a quad for each crossing of `columns` and `rows`, but where the picture is empty.
    void DrawSlices(Texture texture, const Transform2D& toPixels, Color tint) {
        if (device.DrawnAgain()) return;  // spares the triangles that it would drop
        const SDL_Color color = pixels::ToPremultipliedBytes(tint);
        vertices.clear();
        indices.clear();
        for (const Slice& y : rows) {
            for (const Slice& x : columns) {
                if (texture.ink) {
                    AddInkedQuads(*texture.ink, x, y, texture.area, toPixels, color);
                } else {
                    AddQuad(x, y, texture.area, toPixels, color);
                }
            }
        }
        device.Draw(texture, vertices, indices);
    }

    void DrawQuad(Texture texture, const Rect& rect, const Transform2D& toPixels, Color tint) {
        columns = {{rect.min.x, rect.max.x, 0, 1}};
        rows = {{rect.min.y, rect.max.y, 0, 1}};
        DrawSlices(texture, toPixels, tint);
    }

    void AddQuad(const Slice& x, const Slice& y, const SDL_FRect& area, const Transform2D& toPixels,
                 SDL_Color color) {
        for (int corner : {0, 1, 2, 0, 2, 3}) indices.push_back(static_cast<int>(vertices.size()) + corner);
        vertices.push_back(ToVertex(toPixels.Apply({x.from, y.from}), {x.uvFrom, y.uvFrom}, color, area));
        vertices.push_back(ToVertex(toPixels.Apply({x.to, y.from}), {x.uvTo, y.uvFrom}, color, area));
        vertices.push_back(ToVertex(toPixels.Apply({x.to, y.to}), {x.uvTo, y.uvTo}, color, area));
        vertices.push_back(ToVertex(toPixels.Apply({x.from, y.to}), {x.uvFrom, y.uvTo}, color, area));
    }

    /// The quad cut along the ink map's squares, without the empty ones. Each square is a quad of its
    /// own, with the corners of its neighbours' on every side: a corner in the middle of a
    /// neighbour's edge could leave a pixel between them undrawn, or drawn twice.
    void AddInkedQuads(const InkMap& ink, const Slice& x, const Slice& y, const SDL_FRect& area,
                       const Transform2D& toPixels, SDL_Color color) {
        CutAtSquares(x, ink.Width(), false, across);
        CutAtSquares(y, ink.Height(), true, up);
        for (const SquareCut& row : up) {
            for (const SquareCut& column : across) {
                if (!ink.IsEmpty(column.square, row.square))
                    AddQuad(column.slice, row.slice, area, toPixels, color);
            }
        }
    }

    /// Notes the picture to read ahead at the largest scale that it is drawn at, if it lies in sight.
    void ReadAhead(const Sprite& sprite, const Rect& bounds, float scale, bool grey) {
        const Rect area{{0, 0}, Vec2(readingAhead->w, readingAhead->h)};
        // A grey copy is one of its own, which is not read ahead.
        if (!bounds.Overlaps(area) || grey) return;
        auto [ahead, isNew] = toReadAhead.try_emplace(sprite._source.get(), sprite, scale);
        ahead->second.second = std::max(ahead->second.second, scale);
    }

    Device device;
    Transform2D view;  ///< To the frame's pixels, y down.
    bool capturing = false;
    /// While reading ahead, the picture that would be drawn; nothing is.
    std::optional<SDL_Rect> readingAhead;
    /// What reading ahead has met, with the largest scale of each: characters of a level differ a
    /// little in size.
    std::map<const PixelSource*, std::pair<Sprite, float>> toReadAhead;
    /// Counts the drawings of whole frames, each of which may run twice.
    std::uint64_t drawing = 0;
    /// The texts that the frame shows for the first time, being rendered on the workers.
    std::vector<std::shared_ptr<PendingRaster>> rendering;
    std::vector<Cutout> cutouts;

    // Scratch, kept for its capacity.
    std::vector<Slice> columns, rows;
    std::vector<SquareCut> across, up;
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
};
Renderer::Renderer(SDL_Window* window) : _state(std::make_unique<State>(window)) {}
Renderer::~Renderer() = default;

void Renderer::DrawSprite(const Sprite& sprite, const Rect& rect, const Transform2D& transform,
                          const Paint& paint) {
    if (!sprite) return FillRect(rect, paint.tint, transform);
    if (paint.tint.a <= 0 || rect.IsEmpty() || transform.IsFlat()) return;
    const Vec2 size = sprite.Size();
    if (size.x == 0) return;

    State& state = *_state;
    const Slice across{rect.min.x, rect.max.x, paint.uv.min.x, paint.uv.max.x};
    const Slice up{rect.min.y, rect.max.y, paint.uv.min.y, paint.uv.max.y};
    state.columns.clear();
    state.rows.clear();
    Vec2 unitsPerPixel;
    if (const Border& border = sprite.GetBorder(); border == Border()) {
        unitsPerPixel = rect.Size() / (size * glm::abs(paint.uv.Size()));
        AddRepeatSlices(state.columns, across);
        AddRepeatSlices(state.rows, up);
    } else {
        unitsPerPixel = Vec2(FittedBorderScale(border, rect.Size(), paint.borderScale));
        const Vec2 length = size * unitsPerPixel;
        AddBorderSlices(state.columns, across, border.left / size.x, border.right / size.x, length.x);
        AddBorderSlices(state.rows, up, border.bottom / size.y, border.top / size.y, length.y);
    }

    const Transform2D toPixels = state.view * transform;
    const float scale = Larger(unitsPerPixel * Stretch(toPixels));
    // A picture out of sight, such as a row of a long list, is not even read.
    if (state.readingAhead) return state.ReadAhead(sprite, toPixels.Bounds(rect), scale, paint.grey);
    if (!state.device.Shows(toPixels.Bounds(rect))) return;
    const Texture texture = state.device.Textures().Get(sprite._source, scale, paint.grey);
    if (texture.handle) state.DrawSlices(texture, toPixels, paint.tint);
}

void Renderer::FillRect(const Rect& rect, Color color, const Transform2D& transform) {
    if (_state->readingAhead) return;
    if (color.a > 0 && !rect.IsEmpty()) _state->DrawQuad({}, rect, _state->view * transform, color);
}

void Renderer::DrawMesh(const Sprite& sprite, std::span<const MeshVertex> vertices,
                        std::span<const int> indices, const Transform2D& transform) {
    if (indices.size() < 3) return;
    State& state = *_state;
    const Transform2D toPixels = state.view * transform;
    Texture texture;
    if (sprite) {
        // The first edge stands for the whole mesh in choosing how large a copy of the picture to use.
        const MeshVertex &a = vertices[indices[0]], &b = vertices[indices[1]];
        const float scale = glm::length(toPixels.ApplyToVector(b.position - a.position)) /
                            glm::length((b.uv - a.uv) * sprite.Size());
        if (state.readingAhead) {
            Rect bounds{Vec2(1e9f), Vec2(-1e9f)};
            for (const MeshVertex& v : vertices) {
                bounds.min = glm::min(bounds.min, toPixels.Apply(v.position));
                bounds.max = glm::max(bounds.max, toPixels.Apply(v.position));
            }
            return state.ReadAhead(sprite, bounds, scale, false);
        }
        texture = state.device.Textures().Get(sprite._source, scale, false);
        if (!texture.handle) return;
    }
    if (state.readingAhead || state.device.DrawnAgain()) return;
    state.vertices.clear();
    for (const MeshVertex& v : vertices) {
        state.vertices.push_back(
            ToVertex(toPixels.Apply(v.position), v.uv, pixels::ToPremultipliedBytes(v.color), texture.area));
    }
    state.device.Draw(texture, state.vertices, indices);
}

void Renderer::DrawText(const TextBlock& text, const Transform2D& transform, Color tint) {
    State& state = *_state;
    tint.a *= text._state->style.color.a;
    if (tint.a <= 0 || transform.IsFlat()) return;
    Transform2D toPixels = state.view * transform;
    // A text out of sight, such as a row of a long list, is not even rendered.
    const Rect ink = text._state->Layout().InkBounds();
    TextureCache& textures = state.device.Textures();
    TextBlock::State& block = *text._state;
    if (state.readingAhead) {
        // Rendered on the workers, exact, as the capture will want it.
        const Rect area{{0, 0}, Vec2(state.readingAhead->w, state.readingAhead->h)};
        if (!ink.IsEmpty() && toPixels.Bounds(ink).Overlaps(area))
            block.Raster(Larger(Stretch(toPixels)), true, 0, &textures.Workers());
        return;
    }
    if (ink.IsEmpty() || !state.device.Shows(toPixels.Bounds(ink))) return;
    // Only the first time round: a frame drawn again must find everything it shows.
    const TextRaster* raster = block.Raster(Larger(Stretch(toPixels)), state.capturing, state.drawing,
                                            textures.Deferring() ? &textures.Workers() : nullptr);
    if (!raster) {
        if (!block.pending) return;
        state.rendering.push_back(block.pending);
        state.device.SetAwaiting(true);
        return;
    }
    if (!raster->source) return;

    // Upright text is sharpest when its pixels fall on the frame's.
    if (toPixels.x.y == 0 && toPixels.y.x == 0) {
        const Vec2 corner = toPixels.Apply(raster->area.min);
        toPixels.origin += glm::round(corner) - corner;
    }
    const Texture texture = textures.Get(raster->source, 1, false);
    if (texture.handle) state.DrawQuad(texture, raster->area, toPixels, tint);
}

void Renderer::PushClip(const Rect& rect, const Transform2D& transform) {
    if (_state->readingAhead) return;
    constexpr float kFar = 1e6f;
    const Rect bounds = (_state->view * transform).Bounds(rect);
    const glm::ivec2 min = glm::round(glm::clamp(bounds.min, -kFar, kFar));
    const glm::ivec2 max = glm::round(glm::clamp(bounds.max, -kFar, kFar));
    _state->device.PushClip({min.x, min.y, max.x - min.x, max.y - min.y});
}

void Renderer::PopClip() {
    if (!_state->readingAhead) _state->device.PopClip();
}

void Renderer::PushCutout(const Sprite& shape, const Rect& rect, const Transform2D& transform,
                          const Paint& paint) {
    if (_state->readingAhead) return;
    _state->cutouts.push_back({shape, rect, transform, paint});
    _state->device.PushLayer();
}

void Renderer::PopCutout() {
    if (_state->readingAhead) return;
    const State::Cutout& cutout = _state->cutouts.back();
    _state->device.SetErasing(true);
    DrawSprite(cutout.shape, cutout.rect, cutout.transform, cutout.paint);
    _state->device.SetErasing(false);
    _state->device.PopLayer();
    _state->cutouts.pop_back();
}

void Renderer::BeginBackdrop() {
    if (!_state->readingAhead) _state->device.BeginBackdrop();
}

void Renderer::EndBackdrop() {
    if (!_state->readingAhead) _state->device.EndBackdrop();
}

void Renderer::SetView(const Rect& view) {
    const SDL_Rect& area = _state->readingAhead ? *_state->readingAhead : _state->device.Area();
    const Vec2 scale = Vec2(area.w, -area.h) / view.Size();
    _state->view = {{scale.x, 0}, {0, scale.y}, Vec2(area.x, area.y + area.h) - view.min * scale};
}

void Renderer::Clear(Color color) {
    if (!_state->readingAhead) _state->device.Clear(color);
}

void Renderer::DrawScreen(const std::function<void()>& draw) {
    _state->capturing = false;
    DrawWhole([&] {
        _state->device.BeginScreen();
        SetView({{0, 0}, Screen::Size()});
        draw();
    });
    _state->device.EndScreen();
}

void PendingPicture::Release::operator()(SDL_Texture* texture) const {
    if (!device.expired()) SDL_DestroyTexture(texture);
}

Picture Renderer::DrawPicture(int width, int height, const std::function<void()>& draw) {
    return ReadBack(DrawPictureLater(width, height, draw));
}

PendingPicture Renderer::DrawPictureLater(int width, int height, const std::function<void()>& draw) {
    // Whatever `draw` throws, the copies made after it are the screen's.
    struct EndCapture {
        TextureCache& textures;
        ~EndCapture() { textures.EndCapture(); }
    } endCapture{_state->device.Textures()};
    _state->capturing = true;
    bool ready = false;
    DrawWhole([&] {
        ready = _state->device.BeginPicture(width, height);
        if (!ready) return;
        SetView({{0, 0}, Vec2(width, height)});
        draw();
    });
    PendingPicture picture;
    if (ready) {
        picture._texture = {_state->device.KeepPicture().release(), PendingPicture::Release{_state->alive}};
    }
    return picture;
}

Picture Renderer::ReadBack(PendingPicture picture) {
    // One drawn by a device closed since has gone with it.
    if (picture._texture.get_deleter().device.lock() != _state->alive) return {};
    return _state->device.ReadBack(TextureHandle(picture._texture.release()));
}

// The pictures and texts that a frame shows for the first time are read and rendered side by side
// while it is drawn; the frame is then drawn again with all of them, so that none is missing from
// what is seen.
void Renderer::DrawWhole(const std::function<void()>& draw) {
    State& state = *_state;
    TextureCache& textures = state.device.Textures();
    textures.Pack();
    textures.DeferDecoding(true);
    ++state.drawing;
    draw();
    textures.DeferDecoding(false);
    const bool rendered = !state.rendering.empty();
    while (rendered && textures.Workers().HelpNow()) continue;  // rather than wait
    for (const auto& text : std::exchange(state.rendering, {})) text->made.wait();
    state.device.SetAwaiting(false);
    const bool read = textures.FinishDecoding();
    if (rendered || read) draw();
}

void Renderer::ReadAhead(int width, int height, const std::function<void()>& draw) {
    if (_state->readingAhead) return;
    // Whatever `draw` throws, the frames after it draw again, and their copies are their own.
    struct Restore {
        State& state;
        ~Restore() {
            state.device.Textures().EndCapture();
            state.readingAhead.reset();
            state.toReadAhead.clear();
        }
    } restore{*_state};
    _state->readingAhead = SDL_Rect{0, 0, width, height};
    _state->device.Textures().BeginCapture();
    SetView({{0, 0}, Vec2(width, height)});
    draw();
    for (const auto& [source, ahead] : std::exchange(_state->toReadAhead, {}))
        _state->device.Textures().Prefetch(ahead.first._source, 0, ahead.second);
}

std::size_t Renderer::PicturesReadForDrawing() const {
    return _state->device.Textures().ReadForDrawing();
}

void Renderer::Prefetch(const Sprite& sprite, int largestSide, float drawnAt) {
    if (sprite) _state->device.Textures().Prefetch(sprite._source, largestSide, drawnAt);
}

void Renderer::ScreenChanged() {
    _state->device.Textures().ScreenChanged();
}

bool Renderer::ReadingAhead() {
    return _state->device.Textures().ReadingAhead();
}

void Renderer::WaitUntilDrawn() {
    _state->device.WaitUntilDrawn();
}

}  // namespace engine
