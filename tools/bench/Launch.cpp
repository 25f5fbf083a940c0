/*
 * Times a program's start by reading its lines until one contains "first frame", then stops and
 * reaps it; output that ends or falls silent earlier leaves `shown` false.
 */
#include "Launch.h"

#include <cstdio>
#include <cstdlib>

namespace bench {

Launch LaunchUntilFirstFrame(const std::vector<std::string>& command, const Child::Variables& variables) {
    Launch launch;
    Child child(command, variables);
    while (const auto line = child.ReadLine()) {
        // A line that doesn't match leaves the figure as it was; "peak 2048" sets 2048. It must
        // come before the first frame's line, where reading for figures ends.
        std::sscanf(line->c_str(), "peak %ld", &launch.peakKilobytes);
        if (line->find("first frame") != std::string::npos) {
            const std::chrono::duration<double> took = std::chrono::steady_clock::now() - child.Started();
            launch.seconds = took.count();
            launch.shown = true;
            break;
        }
    }
    child.Stop();
    child.Wait();
    return launch;
}

Child::Variables DisplayVariables() {
    Child::Variables variables{{"SDL_AUDIODRIVER", "dummy"}};
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) {
        variables.emplace_back("SDL_VIDEODRIVER", "offscreen");
    }
    return variables;
}

}  // namespace bench
