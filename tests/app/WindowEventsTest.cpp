#include "app/WindowEvents.h"

#include <SDL.h>

#include <optional>

#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/ui/Inspection.h"
#include "game/box/InputController.h"
#include "game/ingame/IngameTest.h"

namespace {

/// The game screen played through the window's own events, as the window system sends them.
class WindowEvents : public IngameTest {
protected:
    void SetUp() override {
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_EVENTS), 0) << SDL_GetError();
        StartGame();
        events.emplace(game->App());
    }
    void TearDown() override { SDL_QuitSubSystem(SDL_INIT_EVENTS); }

    /// Window pixels from the top left, where the game counts from the bottom left.
    static SDL_Point FromScreen(engine::Vec2 screen) {
        return {int(screen.x), engine::Screen::Height() - int(screen.y)};
    }
    static SDL_Point WindowOf(engine::Vec2 world) {
        return FromScreen(engine::Camera::Main()->WorldToScreen(world));
    }
    static SDL_Point PauseButton() {
        for (const auto& control : engine::ReachableControls()) {
            if (control.name == "SettingPopupIngame.Open") return FromScreen(control.point);
        }
        ADD_FAILURE() << "no pause button";
        return {};
    }

    static void Send(SDL_Event event) { ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError(); }
    static void Button(bool down, SDL_Point at) {
        SDL_Event event{};
        event.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
        event.button.button = SDL_BUTTON_LEFT;
        event.button.state = down ? SDL_PRESSED : SDL_RELEASED;
        event.button.x = at.x;
        event.button.y = at.y;
        Send(event);
    }
    static void Motion(SDL_Point at) {
        SDL_Event event{};
        event.type = SDL_MOUSEMOTION;
        event.motion.x = at.x;
        event.motion.y = at.y;
        Send(event);
    }
    static void Window(SDL_WindowEventID id) {
        SDL_Event event{};
        event.type = SDL_WINDOWEVENT;
        event.window.event = id;
        Send(event);
    }
    /// Hands what was sent to the game, then runs frames.
    void Handle(double seconds = 1.0 / 60) {
        EXPECT_TRUE(events->Handle());
        game->Wait(seconds);
    }

    float Spawn() { return TheSpawner().SpawnPos().y; }

    std::optional<app::WindowEvents> events;
};

TEST_F(WindowEvents, WhatIsHeldAsTheWindowIsMinimisedFallsWhereItWasAimedAndTheNextClickCounts) {
    Button(true, WindowOf({0, Spawn()}));
    Motion(WindowOf({-1.5f, Spawn()}));
    Handle(0.5);
    ASSERT_TRUE(TheSpawner().GetObjects().empty()) << "still held";

    // The button is let go while the window is away, so its release goes elsewhere.
    Window(SDL_WINDOWEVENT_MINIMIZED);
    Handle(1);
    Window(SDL_WINDOWEVENT_RESTORED);
    Motion(WindowOf({1.5f, Spawn()}));
    Handle(0.5);
    const auto objects = TheSpawner().GetObjects();
    ASSERT_EQ(objects.size(), 1u) << "dropped once";
    EXPECT_NEAR(objects[0]->GetNode().Position().x, -1.5f, 0.01f);
    EXPECT_FALSE(InputController::Instance->IsDragging()) << "nothing follows the pointer";

    // Coming back from the background may bring the app-open ad first.
    if (game->CanTap("Ad.Close")) game->Tap("Ad.Close");
    // SDL took the press of the next click for the old one, and passes on only its release.
    Button(false, PauseButton());
    Handle();
    EXPECT_TRUE(WaitFor("SettingPopupIngame.Replay", 2));
    EXPECT_EQ(TheSpawner().GetObjects().size(), 1u);
}

}  // namespace
