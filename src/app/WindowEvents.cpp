/*
 * Drains SDL's event queue and turns each event it knows into a call on the game or on the
 * engine's input. Pointer positions are converted from window to screen coordinates first. Keys
 * that `KeyOf` doesn't map are dropped, since typed characters come separately as text events.
 * Minimising and the left button share `_pressOwed`, so that the first click after restoring still
 * reaches the game as a press and a release.
 */
#include "app/WindowEvents.h"

#include <SDL.h>

#include <optional>
#include <utility>

#include "app/Application.h"
#include "engine/core/Input.h"
#include "engine/render/Graphics.h"

namespace app {

namespace {

using engine::Vec2;

std::optional<engine::Key> KeyOf(SDL_Keycode code) {
    switch (code) {
        case SDLK_BACKSPACE:
            return engine::Key::Backspace;
        case SDLK_DELETE:
            return engine::Key::Delete;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return engine::Key::Enter;
        case SDLK_ESCAPE:
            return engine::Key::Escape;
        case SDLK_LEFT:
            return engine::Key::Left;
        case SDLK_RIGHT:
            return engine::Key::Right;
        case SDLK_HOME:
            return engine::Key::Home;
        case SDLK_END:
            return engine::Key::End;
        default:
            return std::nullopt;
    }
}

}  // namespace

bool WindowEvents::Handle() {
    auto& graphics = engine::Engine::Use<engine::Graphics>();
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        switch (event.type) {
            case SDL_QUIT:
                return false;
            case SDL_MOUSEBUTTONDOWN:
                if (event.button.button == SDL_BUTTON_LEFT) {
                    // This press brings its own release. With the flag left set, that release
                    // would press a second time.
                    _pressOwed = false;
                    _game.Press(graphics.WindowToScreen(Vec2(event.button.x, event.button.y)));
                }
                break;
            case SDL_MOUSEBUTTONUP:
                if (event.button.button == SDL_BUTTON_LEFT) {
                    const Vec2 point = graphics.WindowToScreen(Vec2(event.button.x, event.button.y));
                    // After a minimise with the button held, the next click may show up as a
                    // release alone; the game then gets `Press` and `Release` at the same point.
                    // The exchange clears the flag, so later releases stay plain ones.
                    if (std::exchange(_pressOwed, false)) _game.Press(point);  // a click, whole
                    _game.Release(point);
                }
                break;
            case SDL_MOUSEMOTION:
                _game.Move(graphics.WindowToScreen(Vec2(event.motion.x, event.motion.y)));
                break;
            case SDL_MOUSEWHEEL:
                engine::Input::FeedWheel(Vec2(event.wheel.x, event.wheel.y));
                break;
            case SDL_TEXTINPUT:
                engine::Input::FeedText(event.text.text);
                break;
            case SDL_KEYDOWN:
                if (const auto key = KeyOf(event.key.keysym.sym)) engine::Input::FeedKey(*key);
                break;
            case SDL_WINDOWEVENT:
                if (event.window.event == SDL_WINDOWEVENT_MINIMIZED) Minimise();
                if (event.window.event == SDL_WINDOWEVENT_RESTORED) _game.SetInBackground(false);
                break;
            default:
                break;
        }
    }
    return true;
}

void WindowEvents::Minimise() {
    // Has to be read first: going to the background releases the pointer, after which
    // `HoldsPointer` is false.
    _pressOwed = _game.HoldsPointer();
    _game.SetInBackground(true);  // which lets go of what is held
}

}  // namespace app
