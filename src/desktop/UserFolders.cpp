/*
 * Builds folder paths afresh on each call from XDG environment variables, with fallbacks under the
 * home folder; it creates and checks none of them.
 */
#include "desktop/UserFolders.h"

#include <cstdlib>
#include <fstream>

namespace desktop::UserFolders {

namespace {

std::string Environment(const char* name, const std::string& fallback) {
    const char* value = std::getenv(name);
    // A variable set to nothing counts as unset.
    return value && *value ? value : fallback;
}

std::string Home() {
    return Environment("HOME", ".");
}

}  // namespace

std::string Data() {
    return Environment("XDG_DATA_HOME", Home() + "/.local/share") + "/tumblejar";
}

std::string Pictures() {
    // The folder's name depends on the user's language: XDG_PICTURES_DIR="$HOME/Bilder"
    constexpr std::string_view kEntry = "XDG_PICTURES_DIR=\"";
    constexpr std::string_view kHome = "$HOME";
    std::ifstream file(Environment("XDG_CONFIG_HOME", Home() + "/.config") + "/user-dirs.dirs");
    for (std::string line; std::getline(file, line);) {
        if (!line.starts_with(kEntry)) continue;
        // For "$HOME/Bilder" the value starts at 18 and the last quote is at 30, so 12 characters
        // are taken.
        std::string folder = line.substr(kEntry.size(), line.rfind('"') - kEntry.size());
        if (folder.starts_with(kHome)) return Home() + folder.substr(kHome.size());
        // A value that is neither under $HOME nor absolute is passed over.
        if (folder.starts_with('/')) return folder;
    }
    return Home() + "/Pictures";
}

}  // namespace desktop::UserFolders
