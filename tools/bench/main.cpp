// Measures the game against bare references taken in the same run, one line a figure:
//
//     name ours reference ratio
//
// logic    a whole frame without drawing, against a bare Box2D step of the same pile (seconds)
// frame    a whole frame drawn at 540 x 960 and waited for, against SDL alone drawing two full-screen
//          pictures and 100 turned sprites (seconds)
// scaling  logic for 200 objects over logic for 50, against the same ratio for bare Box2D
// scene    the slowest drawn frame while changing between home and a game and opening each popup for
//          the first time and again, against the bare drawn frame of `frame` (seconds)
// start    from starting the game to its first frame on screen, against a bare SDL program that opens
//          the same window and shows one picture (seconds, the best of a few starts)
// memory   the game's peak resident size after visiting every screen, against that bare program's
//          (kilobytes)
// growth   the game's resident size after 200 changes of scene against that after 20 (kilobytes), so
//          that the last column is the game's own growth; the same ratio for a bare SDL window opened
//          and closed with its pictures 200 and 20 times goes to standard error, for it shrinks
//
// `bench scene start` measures only the figures named. `bench --visit FOLDER` and `bench --bare-growth`
// are the bench's own children for the last two.

#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <set>
#include <string>

#include "BareDraw.h"
#include "BarePile.h"
#include "Child.h"
#include "GamePile.h"
#include "Launch.h"
#include "Memory.h"
#include "ScreenTour.h"
#include "Timing.h"
#include "engine/core/Assets.h"
#include "engine/core/Log.h"
#include "game/foundation/SceneNames.h"

namespace {

namespace fs = std::filesystem;

constexpr int kWidth = 540, kHeight = 960;
constexpr int kStarts = 5;
constexpr int kFewChanges = 20, kManyChanges = 200;
/// No frame of a change of screen should take longer than this many bare frames: one 60 Hz frame here.
constexpr double kSceneGoal = 8;

/// The cost of a frame without drawing, and of a bare step of the same pile.
bench::Pair MeasureLogic(int objects) {
    bench::GamePile pile(objects, kWidth, kHeight);
    bench::BarePile bare(pile.Inside(), pile.Circles());
    for (int i = 0; i < 60; ++i) bare.Step();
    return bench::SecondsPerCallInTurns([&] { pile.Frame(false); }, [&] { bare.Step(); });
}

void Print(const char* name, double ours, double reference) {
    std::printf("%s %.6g %.6g %.3f\n", name, ours, reference, ours / reference);
    std::fflush(stdout);
}

/// An empty folder of its own under the system's temporary one, removed again at the end. Named after
/// this process too, so that two benches at once keep apart.
class Folder {
public:
    explicit Folder(const std::string& name)
        : path(fs::temp_directory_path() / ("tumblejar-bench-" + name + "-" + std::to_string(getpid()))) {
        fs::remove_all(path);
        fs::create_directories(path);
    }
    ~Folder() {
        std::error_code ignored;
        fs::remove_all(path, ignored);
    }
    Folder(const Folder&) = delete;
    Folder& operator=(const Folder&) = delete;

    const fs::path path;
};

fs::path ProgramFolder() {
    return fs::read_symlink("/proc/self/exe").parent_path();
}

void PrintResident(const char* name) {
    std::printf("%s %ld\n", name, bench::StatusKilobytes("VmRSS"));
    std::fflush(stdout);
}

// --- the children ---------------------------------------------------------------------------------

int Visit(const std::string& folder) {
    bench::ScreenTour tour(folder, kWidth, kHeight);
    tour.watchPeak = true;
    tour.tracePeak = std::getenv("TUMBLEJAR_BENCH_PEAKS") != nullptr;
    tour.Start(kBootScene);
    tour.ReachHome();
    tour.VisitEveryScreen();
    std::printf("peak %ld\n", bench::StatusKilobytes("VmHWM"));
    std::fprintf(stderr, "memory: the peak came after %s\n", tour.PeakAfter().c_str());
    tour.watchPeak = false;
    tour.drawing = false;
    for (int change = 1; change <= kManyChanges; ++change) {
        tour.ChangeScene();
        if (change == kFewChanges) PrintResident("few");
    }
    PrintResident("many");
    return 0;
}

int BareGrowth() {
    for (int round = 1; round <= kManyChanges; ++round) {
        bench::BareDraw draw(kWidth, kHeight);
        draw.Frame();
        if (round == kFewChanges) PrintResident("few");
    }
    PrintResident("many");
    return 0;
}

/// Runs a child of the bench and gathers the "name kilobytes" lines that it prints.
std::map<std::string, double> Gather(const std::vector<std::string>& command) {
    // The tour of every screen says nothing until its end, and may take minutes on a loaded machine.
    constexpr std::chrono::seconds kPatience{900};
    bench::Child child(command, bench::DisplayVariables());
    std::map<std::string, double> figures;
    std::string said;
    while (const auto line = child.ReadLine(kPatience)) {
        char name[32];
        long kilobytes = 0;
        if (std::sscanf(line->c_str(), "%31s %ld", name, &kilobytes) == 2) {
            figures[name] = double(kilobytes);
        } else if (line->rfind("memory: ", 0) == 0) {
            std::fprintf(stderr, "%s\n", line->c_str());
        } else {
            said += *line + "\n";
        }
    }
    if (child.Wait() != 0) throw std::runtime_error(command[1] + " failed or fell silent:\n" + said);
    return figures;
}

// --- the figures ----------------------------------------------------------------------------------

/// Names each frame of the tour over the goal of `scene`, in milliseconds.
void PrintOver(const bench::ScreenTour& tour, const char* openings) {
    for (const auto& slow : tour.over) {
        std::fprintf(stderr, "scene: %.1f ms after %s, %s\n", slow.seconds * 1000, slow.after.c_str(),
                     openings);
    }
}

void MeasureScene(double bareFrame) {
    Folder folder("scene");
    bench::ScreenTour tour(folder.path.string(), kWidth, kHeight);
    tour.bound = kSceneGoal * bareFrame;
    tour.Start(kHomeScene);
    tour.ForgetSlowest();  // the game's first frame is the `start` figure's; the greetings after it count
    tour.ReachHome();
    tour.VisitEveryScreen();
    tour.ChangeScene();
    tour.ChangeScene();
    const double first = tour.SlowestFrame();
    const std::string firstAfter = tour.SlowestAfter();
    PrintOver(tour, "first opening");
    tour.ForgetSlowest();
    // Pictures already read, texts already rendered: what a player who comes back sees.
    tour.VisitEveryScreen();
    PrintOver(tour, "opened again");
    std::fprintf(stderr, "scene: first openings %.3f, later ones %.3f of the bare frame\n", first / bareFrame,
                 tour.SlowestFrame() / bareFrame);
    if (first >= tour.SlowestFrame()) {
        Print("scene", first, bareFrame);
        std::fprintf(stderr, "scene: the slowest frame came after %s\n", firstAfter.c_str());
        return;
    }
    Print("scene", tour.SlowestFrame(), bareFrame);
    std::fprintf(stderr, "scene: the slowest frame came after %s, opened again\n",
                 tour.SlowestAfter().c_str());
}

/// The best start of each, taken in turns, and the bare program's peak resident size in kilobytes.
long MeasureStart(bool print) {
    const fs::path programs = ProgramFolder();
    const bench::Child::Variables variables = bench::DisplayVariables();
    bench::Child::Variables reporting = variables;
    reporting.emplace_back("TUMBLEJAR_REPORT_FIRST_FRAME", "1");
    const std::string picture = engine::Assets::Path("art/backgrounds/day.png");
    double bare = 1e9, ours = 1e9;
    long bareKilobytes = 0;
    for (int round = 0; round < kStarts; ++round) {
        const bench::Launch bareLaunch = bench::LaunchUntilFirstFrame(
            {(programs / "bench_window").string(), picture, std::to_string(kWidth), std::to_string(kHeight)},
            variables);
        if (!bareLaunch.shown) throw std::runtime_error("The bare window showed nothing");
        bare = std::min(bare, bareLaunch.seconds);
        bareKilobytes = bareLaunch.peakKilobytes;

        Folder data("start");
        const bench::Launch launch =
            bench::LaunchUntilFirstFrame({(programs / "tumblejar").string(), "--data-dir", data.path.string(),
                                          "--size", std::to_string(kWidth) + "x" + std::to_string(kHeight)},
                                         reporting);
        if (!launch.shown) throw std::runtime_error("The game showed nothing");
        ours = std::min(ours, launch.seconds);
    }
    if (print) Print("start", ours, bare);
    return bareKilobytes;
}

void MeasureMemory(long bareKilobytes) {
    const std::string self = (ProgramFolder() / "bench").string();
    Folder data("visit");
    auto ours = Gather({self, "--visit", data.path.string()});
    auto bare = Gather({self, "--bare-growth"});
    if (!ours.count("peak") || !ours.count("many") || !bare.count("many")) {
        throw std::runtime_error("A child of the bench ended before its figures");
    }
    Print("memory", ours["peak"], double(bareKilobytes));
    Print("growth", ours["many"], ours["few"]);
    std::fprintf(stderr, "growth: the bare window's %.3f\n", bare["many"] / bare["few"]);
}

double BareFrame() {
    bench::BareDraw draw(kWidth, kHeight);
    for (int i = 0; i < 30; ++i) draw.Frame();
    return bench::SecondsPerCall([&] { draw.Frame(); }, 100);
}

/// A drawn frame of the game with a full jar, and the bare drawn frame, timed in turns.
bench::Pair MeasureFrame() {
    bench::BareDraw draw(kWidth, kHeight);
    bench::GamePile pile(100, kWidth, kHeight);
    for (int i = 0; i < 30; ++i) {
        draw.Frame();
        pile.Frame(true);
    }
    return bench::SecondsPerCallInTurns([&] { pile.Frame(true); }, [&] { draw.Frame(); }, 100);
}

/// Those figures of `chosen` that are named, or all when none is.
int Measure(const std::set<std::string>& chosen) {
    const auto wanted = [&](const char* name) { return chosen.empty() || chosen.count(name) > 0; };
    if (wanted("logic")) {
        const bench::Pair hundred = MeasureLogic(100);
        Print("logic", hundred.ours, hundred.reference);
    }
    double bareFrame = 0;
    if (wanted("frame")) {
        const bench::Pair frame = MeasureFrame();
        Print("frame", frame.ours, frame.reference);
        bareFrame = frame.reference;
    } else if (wanted("scene")) {
        bareFrame = BareFrame();
    }
    if (wanted("scaling")) {
        const bench::Pair fifty = MeasureLogic(50);
        const bench::Pair twoHundred = MeasureLogic(200);
        Print("scaling", twoHundred.ours / fifty.ours, twoHundred.reference / fifty.reference);
    }
    if (wanted("scene")) MeasureScene(bareFrame);
    if (wanted("start") || wanted("memory") || wanted("growth")) {
        const long bareKilobytes = MeasureStart(wanted("start"));
        if (wanted("memory") || wanted("growth")) MeasureMemory(bareKilobytes);
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    engine::Log::PrintFrom(engine::Log::Level::Error);
    try {
        const std::string mode = argc > 1 ? argv[1] : "";
        if (mode == "--visit" && argc == 3) return Visit(argv[2]);
        if (mode == "--bare-growth") return BareGrowth();
        return Measure(std::set<std::string>(argv + 1, argv + argc));
    } catch (const std::exception& error) {
        std::fprintf(stderr, "bench: %s\n", error.what());
        return 1;
    }
}
