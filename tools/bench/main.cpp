// Measures the game against bare references taken in the same run, one line a figure:
//
//     name ours reference ratio
//
// logic    a whole frame without drawing, against a bare Box2D step of the same pile (seconds)
// frame    a whole frame drawn at 540 x 960 and waited for, against SDL alone drawing two full-screen
//          pictures and 100 turned sprites (seconds)
// scaling  logic for 200 objects over logic for 50, against the same ratio for bare Box2D

#include <cstdio>
#include <cstdlib>

#include "BareDraw.h"
#include "BarePile.h"
#include "GamePile.h"
#include "Timing.h"
#include "engine/core/Log.h"

namespace {

constexpr int kWidth = 540, kHeight = 960;

struct Logic {
    double ours, bare;
};

/// The cost of a frame without drawing, and of a bare step of the same pile.
Logic MeasureLogic(int objects) {
    bench::GamePile pile(objects, kWidth, kHeight);
    bench::BarePile bare(pile.Inside(), pile.Circles());
    for (int i = 0; i < 60; ++i) bare.Step();
    const double ours = bench::SecondsPerCall([&] { pile.Frame(false); });
    const double reference = bench::SecondsPerCall([&] { bare.Step(); });
    return {ours, reference};
}

void Print(const char* name, double ours, double reference) {
    std::printf("%s %.6g %.6g %.3f\n", name, ours, reference, ours / reference);
    std::fflush(stdout);
}

}  // namespace

int main() {
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    engine::Log::PrintFrom(engine::Log::Level::Error);

    const Logic hundred = MeasureLogic(100);
    Print("logic", hundred.ours, hundred.bare);

    double bareFrame = 0;
    {
        bench::BareDraw draw(kWidth, kHeight);
        for (int i = 0; i < 30; ++i) draw.Frame();
        bareFrame = bench::SecondsPerCall([&] { draw.Frame(); }, 100);
    }
    double ourFrame = 0;
    {
        bench::GamePile pile(100, kWidth, kHeight);
        for (int i = 0; i < 30; ++i) pile.Frame(true);
        ourFrame = bench::SecondsPerCall([&] { pile.Frame(true); }, 100);
    }
    Print("frame", ourFrame, bareFrame);

    const Logic fifty = MeasureLogic(50);
    const Logic twoHundred = MeasureLogic(200);
    Print("scaling", twoHundred.ours / fifty.ours, twoHundred.bare / fifty.bare);
    return 0;
}
