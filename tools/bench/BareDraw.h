#pragma once

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Window;

namespace bench {

/// The reference for a drawn frame: SDL alone, off screen with the same renderer as the game, draws two
/// full-screen pictures and 100 turned sprites into a picture of the screen's size and waits for it.
class BareDraw {
public:
    BareDraw(int width, int height);
    ~BareDraw();
    BareDraw(const BareDraw&) = delete;
    BareDraw& operator=(const BareDraw&) = delete;

    void Frame();

private:
    int _width, _height;
    SDL_Window* _window = nullptr;
    SDL_Renderer* _renderer = nullptr;
    SDL_Texture* _target = nullptr;
    SDL_Texture* _background = nullptr;
    SDL_Texture* _glass = nullptr;
    SDL_Texture* _sprite = nullptr;
    int _frame = 0;
};

}  // namespace bench
