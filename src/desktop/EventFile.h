#pragma once

#include <cstdint>
#include <string>

#include "platform/Analytics.h"

namespace desktop {

/// Events as one JSON line each. A full file becomes "<name>.1" and a new one begins, so the two
/// together never grow much past twice `kMaxBytes`.
class EventFile {
public:
    static constexpr std::uintmax_t kMaxBytes = 512 << 10;

    explicit EventFile(std::string path) : _path(std::move(path)) {}

    /// An event that can't be written is lost; the first of a series is logged.
    void Append(const std::string& kind, const std::string& name, const platform::Parameters& parameters);

private:
    std::string _path;
    bool _failing = false;
};

}  // namespace desktop
