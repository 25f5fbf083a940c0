/*
 * Collects load functions from static initialisers and runs them on request; the list is a
 * function-local static, so it exists before the first registration.
 */
#include "engine/core/Content.h"

namespace engine {
namespace {

std::vector<void (*)()>& Loaders() {
    static std::vector<void (*)()> loaders;
    return loaders;
}

}  // namespace

bool detail::RegisterContent(void (*load)()) {
    Loaders().push_back(load);
    return true;
}

void LoadAllContent() {
    for (const auto load : Loaders()) load();
}

}  // namespace engine
