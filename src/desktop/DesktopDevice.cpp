/*
 * Answers the game's questions about the device and opens things outside the game. The language
 * comes from SDL and the network state from the system's list of interfaces, cached between
 * checks. When sandboxed, URLs are only noted down, no settings program is started and the network
 * state isn't read from the machine.
 */
#include "desktop/DesktopDevice.h"

#include <SDL.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <spawn.h>
#include <unistd.h>

#include "engine/core/Log.h"
#include "platform/Platform.h"
#include "platform/Toast.h"

namespace desktop {

namespace {

bool HasNetworkInterface() {
    ifaddrs* interfaces = nullptr;
    if (getifaddrs(&interfaces) != 0) return false;
    bool found = false;
    for (const ifaddrs* each = interfaces; each && !found; each = each->ifa_next) {
        // An interface may have no address at all, so the pointer is tested before its family is
        // read.
        const int family = each->ifa_addr ? each->ifa_addr->sa_family : AF_UNSPEC;
        found = (family == AF_INET || family == AF_INET6) && (each->ifa_flags & IFF_RUNNING) &&
                !(each->ifa_flags & IFF_LOOPBACK);
    }
    freeifaddrs(interfaces);
    return found;
}

/// Desktops have no common address for their network settings, so try the usual programs.
bool StartNetworkSettings() {
    // The unused places in each row are null, which gives every argument list the null end that
    // `posix_spawnp` needs. A third argument would need wider rows.
    constexpr const char* kCommands[][3] = {{"gnome-control-center", "wifi"},
                                            {"systemsettings", "kcm_networkmanagement"},
                                            {"nm-connection-editor"}};
    for (const auto& command : kCommands) {
        if (posix_spawnp(nullptr, command[0], nullptr, nullptr, const_cast<char* const*>(command), environ) ==
            0)
            return true;
    }
    return false;
}

}  // namespace

std::string DesktopDevice::Culture() const {
    SDL_Locale* locales = SDL_GetPreferredLocales();
    std::string name;
    // "en" with "US" becomes "en-US", and a language without a country stays "en". With no
    // preferred locale the name is empty.
    if (locales && locales->language) {
        name = locales->language;
        if (locales->country) name = name + "-" + locales->country;
    }
    SDL_free(locales);
    return name;
}

platform::Reachability DesktopDevice::GetReachability() {
    // The game asks in every frame, and listing the interfaces is a round trip to the kernel.
    const auto now = std::chrono::steady_clock::now();
    // At most one check a second; calls in between repeat the last result, so a lost connection
    // can show up to a second late. In the sandbox `_reachable` keeps the value it was given
    // elsewhere.
    if (!_sandboxed && now >= _nextNetworkCheck) {
        _reachable = HasNetworkInterface();
        _nextNetworkCheck = now + std::chrono::seconds(1);
    }
    return _reachable ? platform::Reachability::ViaLocalNetwork : platform::Reachability::NotReachable;
}

void DesktopDevice::OpenUrl(const std::string& url) {
    engine::Log::Info("Opening {}", url);
    if (_sandboxed) {
        _openedUrls.push_back(url);
    } else if (SDL_OpenURL(url.c_str()) != 0) {
        engine::Log::Error("Failed to open {}: {}", url, SDL_GetError());
    }
}

void DesktopDevice::OpenNetworkSettings() {
    engine::Log::Info("Opening the network settings");
    // The sandbox test comes first, so that no program is started there. The message to the player
    // is for when none of the programs could be started.
    if (_sandboxed || StartNetworkSettings()) return;
    engine::Log::Error("Failed to open the network settings: no program for them was found");
    platform::Get().toast->Show("Please connect in your system's network settings");
}

}  // namespace desktop
