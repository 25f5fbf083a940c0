#pragma once

#include <fstream>
#include <string>

namespace bench {

/// A figure in kilobytes from this process's status, such as "VmRSS" (resident now) or "VmHWM"
/// (the peak resident size); 0 where the system keeps none.
inline long StatusKilobytes(const std::string& field) {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind(field + ":", 0) == 0) return std::stol(line.substr(field.size() + 1));
    }
    return 0;
}

}  // namespace bench
