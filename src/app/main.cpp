// The game on a desktop: reads the command line, opens the window and runs frames until it is closed.

#include <SDL.h>
#include <SDL_image.h>

#include <CLI/CLI.hpp>
#include <cstdio>
#include <exception>
#include <string>
#include <utility>

#include "app/Application.h"
#include "app/WindowEvents.h"
#include "engine/audio/Audio.h"
#include "engine/core/Assets.h"
#include "engine/core/JsonValue.h"
#include "engine/render/Graphics.h"
#include "game/foundation/SceneNames.h"

namespace {

struct Window {
    SDL_Window* window = nullptr;
    ~Window() {
        if (window) SDL_DestroyWindow(window);
        SDL_Quit();
    }
};

/// The game's own icon on the window; without its picture the window keeps the system's.
void SetIcon(SDL_Window* window) {
    SDL_Surface* icon = IMG_Load(engine::Assets::Path("art/icons/app.png").c_str());
    if (!icon) return;
    SDL_SetWindowIcon(window, icon);
    SDL_FreeSurface(icon);
}

void Run(app::Application& game) {
    Uint64 last = SDL_GetPerformanceCounter();
    const double frequency = double(SDL_GetPerformanceFrequency());
    // Set by whoever times the launch, to learn when the first frame is on screen.
    bool reportFirstFrame = SDL_getenv("TUMBLEJAR_REPORT_FIRST_FRAME") != nullptr;
    app::WindowEvents events(game);
    while (events.Handle()) {
        const Uint64 now = SDL_GetPerformanceCounter();
        const double elapsed = double(now - last) / frequency;
        last = now;
        game.Step(float(elapsed), true);
        if (std::exchange(reportFirstFrame, false)) {
            std::fputs("first frame\n", stderr);
            std::fflush(stderr);
        }
        if (engine::Engine::Get().IsQuitRequested()) break;
        // Sleep out the rest of the frame, so that an idle game leaves the processor alone.
        const double frame = 1.0 / std::max(1, engine::Engine::Get().targetFrameRate);
        const double spent = double(SDL_GetPerformanceCounter() - now) / frequency;
        if (game.InBackground()) {
            // Minimised, nothing shows: sleep until the window is back or closed. The time away is not
            // handed on, so that an ad on screen does not run out unwatched.
            SDL_WaitEvent(nullptr);
            last = SDL_GetPerformanceCounter();
        } else if (engine::Engine::Get().IsPaused()) {
            SDL_WaitEventTimeout(nullptr, 250);  // an ad covers the game, and the overlay still moves
        } else if (spent < frame) {
            SDL_Delay(Uint32((frame - spent) * 1000));
        }
    }
}

}  // namespace

// The whole start is inside one handler, so whatever it throws ends the program with a message.
int main(int argc, char** argv) {
    try {
        app::Options options;
        CLI::App cli{"Tumblejar: drop round characters into a jar; equal ones merge into the next level."};
        cli.set_version_flag("--version", std::string("Tumblejar ") + TUMBLEJAR_VERSION);
        cli.add_option("--data-dir", options.dataDir,
                       "Keep saves in this folder instead of the user's data folder");
        cli.add_option("--settings", options.settingsFile, "A JSON file laid over the shipped settings")
            ->check(CLI::ExistingFile);
        std::string size;
        cli.add_option("--size", size,
                       "The window's size in pixels, such as 540x960 (the shape is fixed at launch)");
        CLI11_PARSE(cli, argc, argv);

        // An empty folder would quietly stand for the user's own.
        if (cli.count("--data-dir") && options.dataDir.empty())
            throw std::invalid_argument("--data-dir needs a folder");
        if (!size.empty()) app::ParseSize(size, options);
        if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
            throw std::runtime_error(std::string("No display to open the game's window on: ") +
                                     SDL_GetError());
        }
        Window window;
        const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
        const char* asked = SDL_getenv("SDL_VIDEODRIVER");
        if ((driver == "offscreen" || driver == "dummy") && !(asked && driver == asked)) {
            throw std::runtime_error("No display to open the game's window on.");
        }
        window.window =
            SDL_CreateWindow("Tumblejar", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                             options.height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
        if (!window.window)
            throw std::runtime_error(std::string("Can't open the game's window: ") + SDL_GetError());
        SetIcon(window.window);

        app::Application game(options);
        engine::Engine::Use<engine::Graphics>().AttachWindow(window.window);
        engine::Engine::Use<engine::Audio>().Open();  // without a device the game runs silently
        game.Start(kBootScene);
        SDL_StartTextInput();
        Run(game);
    } catch (const engine::ContentError& error) {
        std::fprintf(stderr, "Tumblejar can't start: %s\n", error.what());
        return 2;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "Tumblejar can't start: %s\n", error.what());
        return 1;
    }
    return 0;
}
