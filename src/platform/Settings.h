#pragma once

#include <string>
#include <vector>

namespace platform {

/// What differs from one release or installation to the next: identifiers, keys and addresses.
/// The fields are those of assets/settings.json.
struct Settings {
    /// The shipped settings, with those that `overlayFile` names put in their place. Throws
    /// `engine::ContentError` for a missing, unknown or ill-typed field.
    static Settings Load(const std::string& overlayFile = {});

    std::string identifier;  ///< The app's package name.
    std::string productName;
    int versionCode = 0;
    bool developer = false;         ///< Places the cheat tools and turns on the SDK's test keys.
    bool internetChecking = false;  ///< Places the popup that insists on a connection.

    std::string storeWebAddress;  ///< The store's web page of an app, up to its identifier.
    std::string storeAppAddress;  ///< The same page in the store's own app.
    std::string privacyAddress;
    std::string remoteConfigAddress;  ///< Empty: the defaults stay in force.
    std::string configServerAddress;
    std::string probeAddress;
    std::string probeAddressFa;
    std::string probeAddressZh;

    std::string attributionDevKey;

    std::string mediationKey;
    std::string mediationBannerUnit;
    std::string mediationInterstitialUnit;
    std::string mediationRewardedUnit;
    std::string mediationAppOpenUnit;
    std::string networkBannerUnit;
    std::string networkInterstitialUnit;
    std::string networkRewardedUnit;
    std::string networkNativeUnit;
    std::vector<std::string> consentTestDevices;  ///< Hashed identifiers.
    std::string consentLoopTestDevice;            ///< The one that `GDPRManager` sends.
};

}  // namespace platform
