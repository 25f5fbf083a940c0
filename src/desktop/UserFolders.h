#pragma once

#include <string>

/// Where a desktop keeps a user's things, by the XDG conventions.
namespace desktop::UserFolders {

/// The game's own folder among the user's data.
std::string Data();
std::string Pictures();

}  // namespace desktop::UserFolders
