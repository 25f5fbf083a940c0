#pragma once

#include <cstdlib>
#include <string_view>

namespace journeys {

/// Whether the long runs were asked for with TUMBLEJAR_LONG=1. The short ones keep CI to about a minute.
inline bool LongForm() {
    const char* value = std::getenv("TUMBLEJAR_LONG");
    return value && std::string_view(value) != "" && std::string_view(value) != "0";
}

}  // namespace journeys
