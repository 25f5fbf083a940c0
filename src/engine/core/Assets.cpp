/*
 * Builds asset paths on a root that is worked out once, at the first call; if SDL reports no
 * folder, the root is the relative "assets/".
 */
#include "engine/core/Assets.h"

#include <SDL_filesystem.h>

#include <memory>

namespace engine::Assets {

std::string Path(std::string_view relative) {
    static const std::string root = [] {
        const std::unique_ptr<char, void (*)(void*)> programFolder(SDL_GetBasePath(), SDL_free);
        return std::string(programFolder ? programFolder.get() : "") + "assets/";
    }();
    return root + std::string(relative);
}

}  // namespace engine::Assets
