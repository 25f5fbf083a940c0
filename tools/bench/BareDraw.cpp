/*
 * Draws a fixed set of pictures with SDL alone, as a measure to hold other drawing against. The
 * constructor prepares the renderer, the target and the pictures once, so that `Frame` holds only
 * drawing and the wait for its end.
 */
#include "BareDraw.h"

#include <SDL.h>
#include <SDL_image.h>

#include <stdexcept>
#include <string>

#include "engine/core/Assets.h"

namespace bench {
namespace {

SDL_Texture* Load(SDL_Renderer* renderer, const char* art) {
    SDL_Texture* texture = IMG_LoadTexture(renderer, engine::Assets::Path(art).c_str());
    if (!texture) throw std::runtime_error(std::string("Can't load ") + art + ": " + SDL_GetError());
    return texture;
}

}  // namespace

BareDraw::BareDraw(int width, int height) : _width(width), _height(height) {
    // SDL turns batching off by default when a render driver is named by hint, so it is asked for
    // here.
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    // Override priority wins over the environment's own settings. The hints must come before the
    // video system and the renderer are made, which read them.
    SDL_SetHintWithPriority(SDL_HINT_RENDER_DRIVER, "opengles2", SDL_HINT_OVERRIDE);
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) throw std::runtime_error(SDL_GetError());
    _window = SDL_CreateWindow("", 0, 0, 1, 1, SDL_WINDOW_HIDDEN);
    _renderer = _window ? SDL_CreateRenderer(_window, -1, 0) : nullptr;
    if (!_renderer) throw std::runtime_error(std::string("No renderer: ") + SDL_GetError());
    _target = SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, width, height);
    _background = Load(_renderer, "art/backgrounds/day.png");
    _glass = Load(_renderer, "art/box/glass_back.png");
    _sprite = Load(_renderer, "art/objects/reef_1.png");
}

BareDraw::~BareDraw() {
    // Textures go before their renderer, and the renderer before its window, since each depends on
    // the next.
    for (SDL_Texture* texture : {_target, _background, _glass, _sprite}) {
        if (texture) SDL_DestroyTexture(texture);
    }
    if (_renderer) SDL_DestroyRenderer(_renderer);
    if (_window) SDL_DestroyWindow(_window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void BareDraw::Frame() {
    ++_frame;
    SDL_SetRenderTarget(_renderer, _target);
    SDL_SetRenderDrawColor(_renderer, 0, 0, 0, 255);
    SDL_RenderClear(_renderer);
    SDL_RenderCopy(_renderer, _background, nullptr, nullptr);
    SDL_RenderCopy(_renderer, _glass, nullptr, nullptr);
    // At a width of 1080 a sprite is 120 wide and the columns are 108 apart, so neighbours
    // overlap.
    const int side = _width / 9;
    for (int i = 0; i < 100; ++i) {
        const SDL_Rect place{(i % 10) * _width / 10, (i / 10) * _height / 12, side, side};
        // Each sprite turns one degree a frame from its own start: number 10 on frame 1 stands at
        // 371 % 360 = 11 degrees.
        SDL_RenderCopyEx(_renderer, _sprite, nullptr, &place, double((i * 37 + _frame) % 360), nullptr,
                         SDL_FLIP_NONE);
    }
    SDL_RenderFlush(_renderer);
    const SDL_Rect corner{0, 0, 1, 1};
    Uint32 pixel = 0;
    // Reading a pixel back makes the call wait until the drawing is done; without it only the
    // submission would be timed.
    SDL_RenderReadPixels(_renderer, &corner, SDL_PIXELFORMAT_RGBA32, &pixel, sizeof pixel);
}

}  // namespace bench
