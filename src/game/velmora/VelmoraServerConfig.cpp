/*
 * Fetches the config server's address from the platform settings at each call.
 */
#include "game/velmora/VelmoraServerConfig.h"

#include "platform/Platform.h"

namespace Velmora {

std::string VelmoraServerConfig::BASE_PATH() {
    return platform::Get().settings.configServerAddress;
}

}  // namespace Velmora
