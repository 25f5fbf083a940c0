// Plays the real game without a display, one command a line from standard input, one line of JSON
// back for each. See the README's "Playtesting" section for the commands.

#include <CLI/CLI.hpp>
#include <functional>
#include <iostream>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/audio/Audio.h"
#include "engine/core/DateTime.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/WallClock.h"
#include "game/foundation/SceneNames.h"
#include "platform/Platform.h"
#include "playtest/Driver.h"
#include "playtest/State.h"

namespace {

using nlohmann::json;
using Command = std::function<json(playtest::Driver&, std::istringstream&)>;

// Takes one number and leaves the stream just after it, so repeated calls read a command's
// arguments in the order typed. A word that isn't a number is refused with the same message as a
// missing one.
float ReadNumber(std::istringstream& words) {
    float value;
    if (!(words >> value)) throw playtest::Refused("A number is missing");
    return value;
}

std::string ReadWord(std::istringstream& words) {
    std::string word;
    if (!(words >> word)) throw playtest::Refused("A word is missing");
    return word;
}

// Keeps the spaces inside the text and drops those before it, so a typed sentence or a file name
// with spaces arrives whole. With nothing left it returns an empty string and, unlike the other
// readers, doesn't refuse.
std::string Rest(std::istringstream& words) {
    std::string rest;
    std::getline(words >> std::ws, rest);
    return rest;
}

// Date and time must be joined in one word, as in 2030-05-10T14:37:00, because `ReadWord` stops at
// a space.
engine::DateTime ReadDate(std::istringstream& words) {
    const std::string text = ReadWord(words);
    const auto date = engine::DateTime::Parse(text);
    if (!date) throw playtest::Refused("Not a date and time: " + text);
    return *date;
}

// Built on the first call and kept. Each handler reads its own arguments from what follows the
// name and returns a JSON object; where there is nothing to report, the comma operator runs the
// action and then yields an empty one.
const std::map<std::string, Command>& Commands() {
    static const std::map<std::string, Command> commands = {
        {"wait", [](auto& game, auto& words) { return game.Wait(ReadNumber(words)), json::object(); }},
        {"tap", [](auto& game, auto& words) { return game.Tap(ReadWord(words)), json::object(); }},
        {"press",
         [](auto& game, auto& words) {
             // "press 270 480" gives x = 270 and y = 480, in pixels from the top left.
             const float x = ReadNumber(words);
             return game.Press({x, ReadNumber(words)}), json::object();
         }},
        {"move",
         [](auto& game, auto& words) {
             // The driver remembers this point, and a later "release" lets go there, which is why
             // that command takes no position.
             const float x = ReadNumber(words);
             return game.Move({x, ReadNumber(words)}), json::object();
         }},
        {"release", [](auto& game, auto&) { return game.Release(), json::object(); }},
        {"drop", [](auto& game, auto& words) { return game.Drop(ReadNumber(words)), json::object(); }},
        {"place",
         [](auto& game, auto& words) {
             // The level is read as a float and cut toward zero, so 2.7 means level 2. The two
             // numbers after it are world units, not the pixels of "press".
             const int level = int(ReadNumber(words));
             const float x = ReadNumber(words);
             return game.Place(level, {x, ReadNumber(words)}), json::object();
         }},
        {"type", [](auto& game, auto& words) { return game.Type(Rest(words)), json::object(); }},
        {"key", [](auto& game, auto& words) { return game.PressKey(ReadWord(words)), json::object(); }},
        {"pause", [](auto& game, auto&) { return game.App().SetInBackground(true), json::object(); }},
        {"resume", [](auto& game, auto&) { return game.App().SetInBackground(false), json::object(); }},
        {"clock", [](auto&, auto& words) { return engine::WallClock::Set(ReadDate(words)), json::object(); }},
        {"network",
         [](auto& game, auto& words) {
             // Checked before the platform is touched, so a misspelt state is refused and changes
             // nothing.
             const std::string state = ReadWord(words);
             if (state != "on" && state != "off") throw playtest::Refused("network on, or network off");
             return game.App().Platform().SetReachable(state == "on"), json::object();
         }},
        {"ads",
         [](auto& game, auto& words) {
             const std::string state = ReadWord(words);
             if (state != "fill" && state != "empty") throw playtest::Refused("ads fill, or ads empty");
             return game.SetAdsFill(state == "fill"), json::object();
         }},
        {"shot", [](auto& game, auto& words) { return game.Shot(Rest(words)), json::object(); }},
        {"store",
         [](auto&, auto& words) {
             // The dumped text is parsed again so that the value nests in the answer as JSON, not
             // as one quoted string.
             return json{{"value", json::parse(platform::Store().Dump(ReadWord(words)))}};
         }},
        {"log",
         [](auto& game, auto&) {
             return json{{"lines", engine::Log::TakeLines()},
                         {"sounds", engine::Engine::Use<engine::Audio>().TakePlayed()},
                         {"events", game.App().Platform().TakeEventNames()}};
         }},
        {"state", [](auto& game, auto&) { return playtest::State(game); }},
    };
    return commands;
}

// For "tap Play", `name` becomes "tap" and the stream stands before " Play" for the handler to
// read. Words that a handler leaves unread are ignored.
json Run(playtest::Driver& game, const std::string& line) {
    std::istringstream words(line);
    std::string name;
    words >> name;
    const auto command = Commands().find(name);
    if (command == Commands().end()) throw playtest::Refused("Unknown command: " + name);
    json answer = command->second(game, words);
    // Assigning by key needs an object, so a handler must not return an array or a bare value.
    answer["ok"] = true;
    return answer;
}

}  // namespace

// The whole start is inside one handler, so whatever it throws ends the program with a message.
int main(int argc, char** argv) {
    try {
        app::Options options;
        std::string size, now;
        CLI::App cli{"Plays Tumblejar without a display, one command a line."};
        cli.add_option("--data-dir", options.dataDir, "Where the game keeps everything it writes")
            ->required();
        cli.add_option("--size", size, "The screen in pixels, such as 540x960");
        cli.add_option("--seed", options.seed, "The seed of the game's random numbers");
        cli.add_option("--now", now,
                       "The local wall clock at the start, such as 2030-05-10T14:37:00 (else the real time)");
        cli.add_option("--settings", options.settingsFile, "A JSON file laid over the shipped settings");
        // On a bad option or a request for help this returns from `main` with CLI11's exit code,
        // before any game exists.
        CLI11_PARSE(cli, argc, argv);

        // The last argument overwrites what the environment already holds. Both must be set before
        // the driver is built, since SDL looks them up when it starts video and audio.
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        if (!size.empty()) app::ParseSize(size, options);
        if (!now.empty()) {
            // Only a date that was given and can't be parsed ends the program; without `--now` the
            // field stays unset and the driver fills in the real time.
            options.now = engine::DateTime::Parse(now);
            if (!options.now) throw std::invalid_argument("Not a date and time: " + now);
        }
        playtest::Driver game(options);
        // Starting from the boot scene brings in the splash, and with it consent and ads. One
        // frame has run before the first command is read.
        game.Start(kBootScene);
        std::string line;
        // Game time stands still while this waits for input; "wait 1" moves it by 60 frames. The
        // end of input ends the program with 0, even if commands were refused.
        while (std::getline(std::cin, line)) {
            // Blank lines get no answer, so a caller should count answers against its non-blank
            // lines only.
            if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
            json answer;
            try {
                answer = Run(game, line);
            } catch (const std::exception& error) {
                // A refused command is answered and the game plays on. Frames it already ran are
                // not undone: a "drop" may have waited 5 s before it gave up.
                answer = {{"ok", false}, {"error", error.what()}};
            }
            // `endl` flushes, so a caller on a pipe that waits for each answer before sending the
            // next line doesn't hang.
            std::cout << answer.dump() << std::endl;
        }
    } catch (const std::exception& error) {
        std::cerr << "playtest can't start: " << error.what() << "\n";
        return 1;
    }
    return 0;
}
