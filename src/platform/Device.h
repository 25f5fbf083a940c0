#pragma once

#include <string>

namespace platform {

enum class Reachability { NotReachable, ViaCarrier, ViaLocalNetwork };

/// The device that the app runs on. The app's own name and version are in `Settings`.
class Device {
public:
    virtual ~Device() = default;

    /// The app's own folder, without a closing slash.
    virtual std::string PersistentDataPath() const = 0;
    /// The language of the device's interface, such as "en-US"; empty if it has none.
    virtual std::string Culture() const = 0;

    /// Whether there is a network, not whether anything answers on it. Cheap enough for every frame.
    virtual Reachability GetReachability() = 0;
    bool IsOnline() { return GetReachability() != Reachability::NotReachable; }

    /// Failures of these two are logged.
    virtual void OpenUrl(const std::string& url) = 0;
    virtual void OpenNetworkSettings() = 0;

    /// One short haptic pulse; both values run from 0 to 1.
    virtual void Vibrate(float intensity, float sharpness) = 0;
};

}  // namespace platform
