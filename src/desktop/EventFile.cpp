#include "desktop/EventFile.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>

#include "engine/core/Log.h"
#include "engine/core/WallClock.h"
#include "platform/UntrustedJson.h"

namespace desktop {

void EventFile::Append(const std::string& kind, const std::string& name,
                       const platform::Parameters& parameters) {
    auto values = nlohmann::json::object();
    for (const auto& parameter : parameters) {
        std::visit([&](const auto& value) { values[parameter.name] = value; }, parameter.value);
    }
    const nlohmann::json line = {{"time", engine::WallClock::Now().ToString()},
                                 {"kind", kind},
                                 {"name", name},
                                 {"parameters", values}};

    std::error_code error;
    const auto size = std::filesystem::file_size(_path, error);
    bool hasRoom = error || size < kMaxBytes;
    if (!hasRoom) {
        std::filesystem::rename(_path, _path + ".1", error);
        hasRoom = !error;
    }

    const bool written =
        hasRoom && (std::ofstream(_path, std::ios::app) << platform::UntrustedJson::Dump(line) << std::endl);
    if (!written && !_failing) engine::Log::Error("Failed to write events to {}", _path);
    _failing = !written;
}

}  // namespace desktop
