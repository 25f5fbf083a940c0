/*
 * Plays the game at random through a playtest driver. Act draws one kind of act by weight, and the
 * handler behind it drives the game and returns a short line that tells what was done. The random
 * choices come from one seeded generator, so a run repeats only while the number and order of
 * draws stay the same and the game answers alike. Three flags mirror what the handlers last told
 * the app about background, ads and network.
 */
#include "journeys/Monkey.h"

#include <fmt/core.h>

#include <array>
#include <utility>

#include "engine/core/Screen.h"
#include "engine/core/WallClock.h"
#include "game/box/BoxInspection.h"

namespace journeys {

namespace {

/// Half the inner width of the glass, and a little more, so that some aims press against the walls.
constexpr float kAimReach = 3.2f;

}  // namespace

Monkey::Monkey(std::uint64_t seed) : Monkey(seed, Weights{}) {}

Monkey::Monkey(std::uint64_t seed, Weights weights) : _weights(weights), _random(seed) {}

// Resets just the mirrors and tells the game nothing, so it belongs after a new start; otherwise
// the next toggle would send the state that the new copy already has.
void Monkey::Relaunched() {
    _paused = false;
    _adsFill = true;
    _online = true;
}

std::string Monkey::Act(playtest::Driver& game) {
    using Kind = std::string (Monkey::*)(playtest::Driver&);
    const std::array<std::pair<int, Kind>, 9> kinds{{
        {_weights.tapControl, &Monkey::TapControl},
        {_weights.tapPoint, &Monkey::TapPoint},
        {_weights.drag, &Monkey::Drag},
        {_weights.drop, &Monkey::Drop},
        {_weights.wait, &Monkey::Wait},
        {_weights.pause, &Monkey::TogglePause},
        {_weights.clock, &Monkey::JumpClock},
        {_weights.ads, &Monkey::ToggleAds},
        {_weights.network, &Monkey::ToggleNetwork},
    }};
    int total = 0;
    for (const auto& kind : kinds) total += kind.first;
    // Weights must not be negative and must total at least 1, since the distribution needs low <=
    // high. The default total is 101, so pick runs from 0 to 100; a pick of 45 passes tapControl
    // (40), leaves 5, and 5 < 10 chooses TapPoint.
    int pick = Between(0, total - 1);
    for (const auto& [weight, act] : kinds) {
        if (pick < weight) return (this->*act)(game);
        pick -= weight;
    }
    return Wait(game);
}

std::string Monkey::TapControl(playtest::Driver& game) {
    const std::vector<std::string> controls = game.Controls();
    if (controls.empty()) return Wait(game);
    const int chosen = Between(0, int(controls.size()) - 1);
    // The third of the same name is "Name#2".
    int sameBefore = 0;
    // Counts the equal names before the chosen one: in {A, B, A} the last A has one before it and
    // becomes "A#1", while the first keeps its bare name.
    for (int i = 0; i < chosen; ++i) sameBefore += controls[i] == controls[chosen];
    const std::string name =
        sameBefore ? fmt::format("{}#{}", controls[chosen], sameBefore) : controls[chosen];
    game.Tap(name);
    game.Wait(Between(0.0, 0.8));
    return "tap " + name;
}

std::string Monkey::TapPoint(playtest::Driver& game) {
    const engine::Vec2 point = RandomPoint();
    game.Press(point);
    game.Release();
    return fmt::format("tap at {:.0f} {:.0f}", point.x, point.y);
}

std::string Monkey::Drag(playtest::Driver& game) {
    const engine::Vec2 from = RandomPoint();
    game.Press(from);
    const int moves = Between(2, 12);
    for (int i = 0; i < moves; ++i) game.Move(RandomPoint());
    if (Between(0, 3) == 0) game.Wait(Between(0.1, 2.0));  // a finger that rests before it lets go
    game.Release();
    return fmt::format("drag from {:.0f} {:.0f} over {} moves", from.x, from.y, moves);
}

std::string Monkey::Drop(playtest::Driver& game) {
    if (!BoxInspection::IsRunning()) return Wait(game);
    const float x = float(Between(-kAimReach, kAimReach));
    try {
        // A refusal is told as part of the story, so it doesn't end the run.
        game.Drop(x);
    } catch (const playtest::Refused& refused) {
        return fmt::format("drop at {:.2f} refused: {}", x, refused.what());
    }
    return fmt::format("drop at {:.2f}", x);
}

std::string Monkey::Wait(playtest::Driver& game) {
    const double seconds = Between(0.1, 4.0);
    game.Wait(seconds);
    return fmt::format("wait {:.1f} s", seconds);
}

std::string Monkey::TogglePause(playtest::Driver& game) {
    _paused = !_paused;
    game.App().SetInBackground(_paused);
    game.Frame();
    return _paused ? "pause" : "resume";
}

// Mostly forward, as days pass between sessions; sometimes back, as when a player sets the clock.
std::string Monkey::JumpClock(playtest::Driver& /*game*/) {
    static constexpr std::array<double, 6> kSteps{-86400 * 2, -3600, 60, 3600 * 3, 86400, 86400 * 8};
    // Steps are scaled and added to the current clock, so jumps add up. One jump goes back at most
    // 3 days (2 x 1.5) and forward at most 12 (8 x 1.5).
    const double seconds = kSteps[Between(0, int(kSteps.size()) - 1)] * Between(0.2, 1.5);
    engine::WallClock::Set(engine::WallClock::Now().AddSeconds(seconds));
    return fmt::format("clock {:+.0f} s", seconds);
}

std::string Monkey::ToggleAds(playtest::Driver& game) {
    _adsFill = !_adsFill;
    game.SetAdsFill(_adsFill);
    return _adsFill ? "ads fill" : "ads empty";
}

std::string Monkey::ToggleNetwork(playtest::Driver& game) {
    _online = !_online;
    game.App().Platform().SetReachable(_online);
    return _online ? "network on" : "network off";
}

int Monkey::Between(int low, int high) {
    return std::uniform_int_distribution<int>(low, high)(_random);
}

double Monkey::Between(double low, double high) {
    return std::uniform_real_distribution<double>(low, high)(_random);
}

engine::Vec2 Monkey::RandomPoint() {
    // Braces evaluate from left to right, so x is drawn before y; separate function arguments
    // would leave that order open and could change what a seed plays.
    return {float(Between(0.0, double(engine::Screen::Width()))),
            float(Between(0.0, double(engine::Screen::Height())))};
}

}  // namespace journeys
