#pragma once

#include <string>
#include <vector>

#include "Child.h"

namespace bench {

/// A program's start, timed from the moment it is started to the line "first frame" that it writes
/// once its first frame is shown.
struct Launch {
    double seconds = 0;      ///< Until the first frame; the start failed if the line never came.
    long peakKilobytes = 0;  ///< Its peak resident size, if it says so in a line "peak KILOBYTES".
    bool shown = false;
};

/// Runs `command` until its first frame, then asks it to quit and waits for its end.
Launch LaunchUntilFirstFrame(const std::vector<std::string>& command, const Child::Variables& variables);

/// The variables that put a window where the bench's own would go: the desktop's display, or SDL's
/// off-screen one where there is none.
Child::Variables DisplayVariables();

}  // namespace bench
