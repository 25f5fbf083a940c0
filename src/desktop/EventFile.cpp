/*
 * Appends events to a file as JSON lines, opening and closing it for each one, and moves a full
 * file aside first.
 */
#include "desktop/EventFile.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>

#include "engine/core/Log.h"
#include "engine/core/WallClock.h"

namespace desktop {

void EventFile::Append(const std::string& kind, const std::string& name,
                       const platform::Parameters& parameters) {
    // In the order given, as the services read them.
    auto values = nlohmann::ordered_json::object();
    for (const auto& parameter : parameters) {
        std::visit([&](const auto& value) { values[parameter.name] = value; }, parameter.value);
    }
    const nlohmann::ordered_json line = {{"time", engine::WallClock::Now().ToString()},
                                         {"kind", kind},
                                         {"name", name},
                                         {"parameters", values}};

    std::error_code error;
    const auto size = std::filesystem::file_size(_path, error);
    // A size that can't be read, as when there is no file yet, counts as room. The size is checked
    // before the line is added, so a file may pass the limit by one event.
    bool hasRoom = error || size < kMaxBytes;
    if (!hasRoom) {
        std::filesystem::rename(_path, _path + ".1", error);
        hasRoom = !error;
    }

    // Text that isn't valid UTF-8 gets replacement characters, where the default handler would
    // throw. `std::endl` flushes, so a failed write shows in the stream's state.
    const bool written =
        hasRoom &&
        (std::ofstream(_path, std::ios::app)
         << line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) << std::endl);
    if (!written && !_failing) engine::Log::Error("Failed to write events to {}", _path);
    _failing = !written;
}

}  // namespace desktop
