#include "engine/render/device/Device.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/render/device/Pixels.h"

namespace engine {
namespace {

constexpr SDL_Color kTransparent{0, 0, 0, 0};
constexpr SDL_Color kBlack{0, 0, 0, 255};

SDL_BlendMode BlendMode(SDL_BlendFactor source) {
    constexpr SDL_BlendFactor kBehind = SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA;
    return SDL_ComposeCustomBlendMode(source, kBehind, SDL_BLENDOPERATION_ADD, source, kBehind,
                                      SDL_BLENDOPERATION_ADD);
}

const SDL_BlendMode kCover = BlendMode(SDL_BLENDFACTOR_ONE);
const SDL_BlendMode kErase = BlendMode(SDL_BLENDFACTOR_ZERO);

}  // namespace

Rect FitScreenInto(Vec2 window) {
    const Vec2 screen = Screen::Size();
    const Vec2 size = screen * std::min(window.x / screen.x, window.y / screen.y);
    return Rect::Around(window / 2.f, size);
}

Device::Context::Context(SDL_Window* window) : offscreen(!window) {
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    SDL_SetHintWithPriority(SDL_HINT_RENDER_DRIVER, "opengles2", SDL_HINT_OVERRIDE);
    if (offscreen) {
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) {
            window = hiddenWindow = SDL_CreateWindow("", 0, 0, 1, 1, SDL_WINDOW_HIDDEN);
        }
    }
    if (window) renderer = SDL_CreateRenderer(window, -1, offscreen ? 0 : SDL_RENDERER_PRESENTVSYNC);
    // SDL falls back to other renderers by itself; its software one cannot blend as we do.
    if (!renderer || SDL_SetRenderDrawBlendMode(renderer, kCover) != 0) {
        const std::string reason = SDL_GetError();
        Close();
        throw std::runtime_error("Cannot draw with OpenGL ES 2: " + reason);
    }
}

void Device::Context::Close() {
    if (renderer) SDL_DestroyRenderer(renderer);
    if (hiddenWindow) SDL_DestroyWindow(hiddenWindow);
    if (offscreen) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Device::Device(SDL_Window* window) : _context(window), _renderer(_context.renderer), _textures(_renderer) {}

void Device::BeginScreen() {
    SDL_Point size{Screen::Width(), Screen::Height()};
    if (_context.offscreen) {
        Prepare(_screen, size);
    } else {
        SDL_SetRenderTarget(_renderer, nullptr);
        SDL_GetRendererOutputSize(_renderer, &size.x, &size.y);
    }
    const Rect fit = FitScreenInto(Vec2(size.x, size.y));
    const glm::ivec2 corner = glm::round(fit.min), extent = glm::round(fit.Size());
    Begin(_screen.get(), size, {corner.x, corner.y, extent.x, extent.y});
    ClearTarget(kBlack);
}

void Device::EndScreen() {
    Flush();
    ++_screensShown;
    // A screen without a backdrop, such as home, holds no copy of the last one.
    if (!std::exchange(_backdrop.used, false)) _backdrop = {};
    if (_context.offscreen) {
        SDL_RenderFlush(_renderer);
    } else {
        SDL_RenderPresent(_renderer);
    }
}

bool Device::BeginPicture(int width, int height) {
    if (!Prepare(_picture, {width, height})) return false;
    Begin(_picture.get(), {width, height}, {0, 0, width, height});
    _textures.BeginCapture();
    ClearTarget(kTransparent);
    return true;
}

Picture Device::EndPicture() {
    return ReadBack(KeepPicture());
}

TextureHandle Device::KeepPicture() {
    // Drawn beside the frame that follows, a picture makes a software device hold a second frame's
    // worth of work at once, whose memory it then keeps for the run: some megabytes. It is finished
    // here; only the reading back is left for later.
    WaitUntilDrawn();
    _textures.EndCapture();
    return std::move(_picture);
}

Picture Device::ReadBack(TextureHandle kept) {
    SDL_Point size{};
    if (!kept || SDL_QueryTexture(kept.get(), nullptr, nullptr, &size.x, &size.y) != 0) return {};
    SDL_Texture* const target = SDL_GetRenderTarget(_renderer);
    if (target != kept.get()) SDL_SetRenderTarget(_renderer, kept.get());
    Picture picture(size.x, size.y);
    if (SDL_RenderReadPixels(_renderer, nullptr, SDL_PIXELFORMAT_RGBA32, picture.Bytes().data(),
                             picture.Width() * 4) != 0) {
        Log::Error("Cannot read the frame: {}", SDL_GetError());
        picture = {};
    }
    if (target != kept.get()) SDL_SetRenderTarget(_renderer, target);
    pixels::Unpremultiply(picture);
    return picture;
}

void Device::WaitUntilDrawn() {
    Flush();
    // Reading a pixel back is the only fence that SDL offers.
    const SDL_Rect corner{0, 0, 1, 1};
    Uint32 pixel = 0;
    SDL_RenderReadPixels(_renderer, &corner, SDL_PIXELFORMAT_RGBA32, &pixel, sizeof pixel);
}

void Device::Clear(Color color) {
    const SDL_Color bytes = pixels::ToPremultipliedBytes(color);
    if (_backdrop.keeping) return _backdrop.drawn.push_back({.clear = bytes, .clip = _clips.back()});
    ClearArea(bytes);
}

void Device::ClearArea(SDL_Color color) {
    if (Area().w == _targetSize.x && Area().h == _targetSize.y) return ClearTarget(color);
    Flush();
    SDL_SetRenderDrawColor(_renderer, color.r, color.g, color.b, color.a);
    SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_NONE);
    SDL_RenderFillRect(_renderer, &Area());
}

void Device::Draw(Texture texture, std::span<const SDL_Vertex> vertices, std::span<const int> indices) {
    // A frame that waits for pictures is drawn again once they are in: what it draws before is lost.
    if (SDL_RectEmpty(&_clips.back()) || indices.empty()) return;
    if (DrawnAgain()) return _batches.Discard();
    // Blending a full-screen picture is dear without a GPU, and needless where nothing shows through.
    const bool opaque =
        texture.opaque && std::ranges::all_of(vertices, [](const SDL_Vertex& v) { return v.color.a == 255; });
    const SDL_BlendMode mode = _erasing ? kErase : opaque ? SDL_BLENDMODE_NONE : kCover;
    if (_backdrop.keeping) {
        _backdrop.drawn.push_back({.picture = texture.serial,
                                   .texture = texture.handle,
                                   .mode = mode,
                                   .clip = _clips.back(),
                                   .vertices = {vertices.begin(), vertices.end()},
                                   .indices = {indices.begin(), indices.end()}});
        return;
    }
    _batches.Add(texture.handle, mode, _clips.back(), vertices, indices);
}

void Device::Flush() {
    if (_batches.Empty()) return;
    _batches.Flush([this](const Batches::Batch& batch) {
        SDL_RenderSetClipRect(_renderer, &batch.clip);
        Submit(batch.texture, batch.mode, batch.vertices, batch.indices);
    });
    ApplyClip();
}

void Device::Submit(SDL_Texture* texture, SDL_BlendMode mode, std::span<const SDL_Vertex> vertices,
                    std::span<const int> indices) {
    if (texture) {
        SDL_SetTextureBlendMode(texture, mode);
    } else {
        SDL_SetRenderDrawBlendMode(_renderer, mode);
    }
    SDL_RenderGeometry(_renderer, texture, vertices.data(), static_cast<int>(vertices.size()), indices.data(),
                       static_cast<int>(indices.size()));
}

bool Device::Drawn::operator==(const Drawn& other) const {
    const auto sameVertex = [](const SDL_Vertex& a, const SDL_Vertex& b) {
        return std::memcmp(&a, &b, sizeof a) == 0;
    };
    const auto sameRect = [](const SDL_Rect& a, const SDL_Rect& b) {
        return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h;
    };
    const auto sameClear = [](const std::optional<SDL_Color>& a, const std::optional<SDL_Color>& b) {
        return a.has_value() == b.has_value() &&
               (!a || (a->r == b->r && a->g == b->g && a->b == b->b && a->a == b->a));
    };
    return sameClear(clear, other.clear) && picture == other.picture && texture == other.texture &&
           mode == other.mode && sameRect(clip, other.clip) && indices == other.indices &&
           std::ranges::equal(vertices, other.vertices, sameVertex);
}

void Device::BeginBackdrop() {
    _backdrop.keeping = _layerDepth == 0;
    _backdrop.used = true;
    _backdrop.drawn.clear();
}

void Device::EndBackdrop() {
    Backdrop& backdrop = _backdrop;
    if (!backdrop.keeping) return;
    Flush();  // what went before it
    backdrop.keeping = false;
    // A frame that waits for pictures is drawn again once they are in: nothing of it is kept.
    if (DrawnAgain()) return;
    if (CopyBackdrop()) {
        // The whole frame, as the recorded clear was, whatever clip a layer began in.
        SDL_RenderSetClipRect(_renderer, &Area());
        SDL_SetTextureBlendMode(backdrop.copy.get(), SDL_BLENDMODE_NONE);
        SDL_RenderCopy(_renderer, backdrop.copy.get(), &Area(), &Area());
    } else {
        for (const Drawn& drawn : backdrop.drawn) Issue(drawn);
    }
    ApplyClip();
    std::swap(backdrop.last, backdrop.drawn);
    backdrop.lastIn = _screensShown;
}

bool Device::CopyBackdrop() {
    Backdrop& backdrop = _backdrop;
    // Only a backdrop that begins by covering the frame comes out the same whatever lay beneath it.
    const std::optional<SDL_Color>& first =
        backdrop.drawn.empty() ? std::nullopt : backdrop.drawn.front().clear;
    // A backdrop that changed is drawn as it is, and copied once it has held still for a frame: a
    // screen that opens, or moves its scenery, pays for no copy. A frame drawn again, once what it
    // waited for is in, has not held still.
    const bool redrawn = backdrop.lastIn == _screensShown && !backdrop.copied;
    if (!first || first->a != 255 || redrawn || backdrop.drawn != backdrop.last) {
        backdrop.copied = false;
        return false;
    }
    SDL_Point has{};
    if (backdrop.copy) SDL_QueryTexture(backdrop.copy.get(), nullptr, nullptr, &has.x, &has.y);
    if (backdrop.copied && has.x == _targetSize.x && has.y == _targetSize.y) return true;
    if (!Prepare(backdrop.copy, _targetSize)) return false;
    // Copied pixel for pixel.
    SDL_SetTextureScaleMode(backdrop.copy.get(), SDL_ScaleModeNearest);
    SDL_SetRenderTarget(_renderer, backdrop.copy.get());
    for (const Drawn& drawn : backdrop.drawn) Issue(drawn);
    Bind();
    backdrop.copied = true;
    return true;
}

void Device::Issue(const Drawn& drawn) {
    SDL_RenderSetClipRect(_renderer, &drawn.clip);
    if (drawn.clear) return ClearArea(*drawn.clear);
    Submit(drawn.texture, drawn.mode, drawn.vertices, drawn.indices);
}

bool Device::Shows(const Rect& bounds) const {
    const SDL_Rect& clip = _clips.back();
    return bounds.max.x > float(clip.x) && bounds.min.x < float(clip.x + clip.w) &&
           bounds.max.y > float(clip.y) && bounds.min.y < float(clip.y + clip.h);
}

void Device::PushClip(const SDL_Rect& rect) {
    SDL_Rect both{};
    if (!SDL_IntersectRect(&_clips.back(), &rect, &both)) both = {};
    _clips.push_back(both);
    ApplyClip();
}

void Device::PopClip() {
    _clips.pop_back();
    ApplyClip();
}

void Device::PushLayer() {
    EndBackdrop();  // a layer is no part of it
    if (_layerDepth == _layers.size()) _layers.emplace_back();
    Prepare(_layers[_layerDepth++], _targetSize);
    Bind();
    ClearTarget(kTransparent);
}

void Device::PopLayer() {
    Flush();
    SDL_Texture* layer = _layers[--_layerDepth].get();
    Bind();
    SDL_SetTextureBlendMode(layer, kCover);
    SDL_RenderCopy(_renderer, layer, nullptr, nullptr);
}

bool Device::Prepare(TextureHandle& target, SDL_Point size) {
    SDL_Point has{};
    if (target) SDL_QueryTexture(target.get(), nullptr, nullptr, &has.x, &has.y);
    if (target && has.x == size.x && has.y == size.y) return true;
    target.reset(
        SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, size.x, size.y));
    if (!target) Log::Error("Cannot make a frame of {} x {}: {}", size.x, size.y, SDL_GetError());
    return target != nullptr;
}

void Device::Begin(SDL_Texture* target, SDL_Point size, const SDL_Rect& area) {
    _batches.Discard();  // of a drawing that is begun again
    _textures.Sweep();
    _target = target;
    _targetSize = size;
    _clips = {area};
    _layerDepth = 0;
    _backdrop.keeping = false;
    Bind();
}

void Device::Bind() {
    Flush();  // into the target that it was drawn for
    SDL_SetRenderTarget(_renderer, _layerDepth > 0 ? _layers[_layerDepth - 1].get() : _target);
    ApplyClip();
}

void Device::ApplyClip() {
    SDL_RenderSetClipRect(_renderer, &_clips.back());
}

void Device::ClearTarget(SDL_Color color) {
    Flush();
    SDL_SetRenderDrawColor(_renderer, color.r, color.g, color.b, color.a);
    SDL_RenderClear(_renderer);
}

}  // namespace engine
