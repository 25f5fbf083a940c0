#pragma once

#include <cstdint>
#include <random>
#include <string>

#include "playtest/Driver.h"

namespace journeys {

/// A careless player on an unreliable phone. Each `Act` taps a control or a random point, drags, drops,
/// or waits; now and then the phone sends the app to the background and back, jumps its clock, or
/// loses and regains its ads or its network. Seeded, so that a failing run can be played again.
class Monkey {
public:
    /// How often each kind of act is chosen, relative to the others.
    struct Weights {
        int tapControl = 40;
        int tapPoint = 10;
        int drag = 8;
        int drop = 25;
        int wait = 8;
        int pause = 3;
        int clock = 3;
        int ads = 2;
        int network = 2;
    };

    explicit Monkey(std::uint64_t seed);
    Monkey(std::uint64_t seed, Weights weights);

    /// Does one thing to the game and says what, for the story of a failing run.
    std::string Act(playtest::Driver& game);
    /// Whether the app is in the background now.
    bool Paused() const { return _paused; }
    /// A new copy of the game has started: it is in the foreground, online and filling its ads.
    void Relaunched();

private:
    std::string TapControl(playtest::Driver& game);
    std::string TapPoint(playtest::Driver& game);
    std::string Drag(playtest::Driver& game);
    std::string Drop(playtest::Driver& game);
    std::string Wait(playtest::Driver& game);
    std::string TogglePause(playtest::Driver& game);
    std::string JumpClock(playtest::Driver& game);
    std::string ToggleAds(playtest::Driver& game);
    std::string ToggleNetwork(playtest::Driver& game);

    int Between(int low, int high);  ///< Both ends included.
    double Between(double low, double high);
    engine::Vec2 RandomPoint();

    Weights _weights;
    std::mt19937_64 _random;
    bool _paused = false;
    bool _adsFill = true;
    bool _online = true;
};

}  // namespace journeys
