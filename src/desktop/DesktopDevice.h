#pragma once

#include <chrono>
#include <string>
#include <vector>

#include "platform/Device.h"

namespace desktop {

/// The machine as a device. In a sandbox it opens nothing and its network is a switch.
class DesktopDevice : public platform::Device {
public:
    DesktopDevice(std::string dataFolder, bool sandboxed)
        : _dataFolder(std::move(dataFolder)), _sandboxed(sandboxed) {}

    std::string PersistentDataPath() const override { return _dataFolder; }
    std::string Culture() const override;
    platform::Reachability GetReachability() override;
    void OpenUrl(const std::string& url) override;
    void OpenNetworkSettings() override;
    void Vibrate(float /*intensity*/, float /*sharpness*/) override {}  // a desktop has nothing to vibrate

    void SetReachable(bool reachable) { _reachable = reachable; }
    const std::vector<std::string>& OpenedUrls() const { return _openedUrls; }

private:
    std::string _dataFolder;
    bool _sandboxed;
    bool _reachable = true;
    std::chrono::steady_clock::time_point _nextNetworkCheck;
    std::vector<std::string> _openedUrls;
};

}  // namespace desktop
