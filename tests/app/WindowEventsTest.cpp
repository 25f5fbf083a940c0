#include "app/WindowEvents.h"

#include <SDL.h>

#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/ui/Inspection.h"
#include "game/ingame/IngameTest.h"

namespace {

/// Ways in which the window never hears the release of a held button.
enum class Loss {
    Minimised,          ///< the window went to the background under the held pointer
    ReleasedElsewhere,  ///< another window took the release; the pointer comes back with the button up
    PressedAgain,       ///< the next the window hears is a new press
};

std::string NameOf(Loss loss) {
    switch (loss) {
        case Loss::Minimised:
            return "Minimised";
        case Loss::ReleasedElsewhere:
            return "ReleasedElsewhere";
        case Loss::PressedAgain:
            return "PressedAgain";
    }
    return "";
}

void PrintTo(Loss loss, std::ostream* out) {
    *out << NameOf(loss);
}

/// The game screen played through the window's own events, as the window system sends them.
class WindowEvents : public IngameTest, public testing::WithParamInterface<Loss> {
protected:
    void SetUp() override {
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_EVENTS), 0) << SDL_GetError();
        StartGame();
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
    static void Motion(SDL_Point at, bool held) {
        SDL_Event event{};
        event.type = SDL_MOUSEMOTION;
        event.motion.state = held ? SDL_BUTTON_LMASK : 0;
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
        EXPECT_TRUE(app::HandleWindowEvents(game->App()));
        game->Wait(seconds);
    }

    float Spawn() { return TheSpawner().SpawnPos().y; }
};

TEST_P(WindowEvents, AHeldObjectWhoseReleaseIsLostFallsWhereItWasAimedAndTheNextClickCounts) {
    Button(true, WindowOf({0, Spawn()}));
    Motion(WindowOf({-1.5f, Spawn()}), true);
    Handle(0.5);
    ASSERT_TRUE(TheSpawner().GetObjects().empty()) << "still held";

    const SDL_Point pause = PauseButton();
    switch (GetParam()) {
        case Loss::Minimised:
            Window(SDL_WINDOWEVENT_MINIMIZED);
            Handle(1);
            Window(SDL_WINDOWEVENT_RESTORED);
            break;
        case Loss::ReleasedElsewhere:
            Motion(WindowOf({1.5f, Spawn()}), false);
            break;
        case Loss::PressedAgain:
            Button(true, pause);
            break;
    }
    Handle(0.5);
    const auto objects = TheSpawner().GetObjects();
    ASSERT_EQ(objects.size(), 1u) << "dropped once";
    EXPECT_NEAR(objects[0]->GetNode().Position().x, -1.5f, 0.01f);

    // Nothing is held any more: the pause button hears the next click, once the ad that greets a return
    // from the background is closed.
    if (game->CanTap("Ad.Close")) game->Tap("Ad.Close");
    if (GetParam() != Loss::PressedAgain) Button(true, pause);
    Button(false, pause);
    Handle();
    EXPECT_TRUE(WaitFor("SettingPopupIngame.Replay", 2));
    EXPECT_EQ(TheSpawner().GetObjects().size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(App, WindowEvents,
                         testing::Values(Loss::Minimised, Loss::ReleasedElsewhere, Loss::PressedAgain),
                         [](const auto& info) { return NameOf(info.param); });

}  // namespace
