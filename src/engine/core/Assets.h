#pragma once

#include <string>
#include <string_view>

/// The read-only files that ship with the game, in `assets` beside the program.
namespace engine::Assets {

/// The full path of, say, "art/ui/panel.png", whatever the working directory is.
std::string Path(std::string_view relative);

}  // namespace engine::Assets
