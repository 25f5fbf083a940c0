#include "platform/Settings.h"

#include <optional>
#include <set>

#include "engine/core/JsonValue.h"

namespace platform {

namespace {

using engine::JsonValue;

/// Reads each field from the overlay if that names it, else from the shipped file.
class Reader {
public:
    explicit Reader(const std::string& overlayFile) : _files{JsonValue::LoadAsset("settings.json")} {
        if (!overlayFile.empty()) _files.push_back(JsonValue::LoadFile(overlayFile));
    }

    JsonValue operator[](const std::string& field) {
        _known.insert(field);
        return _files.back().Has(field) ? _files.back()[field] : _files.front()[field];
    }

    /// A misspelt name would otherwise leave the shipped value in force without a word.
    void RejectUnknownFields() const {
        for (const JsonValue& file : _files) {
            for (const auto& [field, value] : file.Members()) {
                if (!_known.contains(field)) value.Fail("is not a setting");
            }
        }
    }

private:
    std::vector<JsonValue> _files;
    std::set<std::string> _known;
};

}  // namespace

Settings Settings::Load(const std::string& overlayFile) {
    Reader file(overlayFile);
    Settings settings;

    settings.identifier = file["identifier"].String();
    settings.productName = file["productName"].String();
    settings.versionCode = file["versionCode"].Int(1);
    settings.developer = file["developer"].Bool();
    settings.internetChecking = file["internetChecking"].Bool();

    settings.storeWebAddress = file["storeWebAddress"].String();
    settings.storeAppAddress = file["storeAppAddress"].String();
    settings.privacyAddress = file["privacyAddress"].String();
    settings.remoteConfigAddress = file["remoteConfigAddress"].String();
    settings.configServerAddress = file["configServerAddress"].String();
    settings.probeAddress = file["probeAddress"].String();
    settings.probeAddressFa = file["probeAddressFa"].String();
    settings.probeAddressZh = file["probeAddressZh"].String();

    settings.attributionDevKey = file["attributionDevKey"].String();

    settings.mediationKey = file["mediationKey"].String();
    settings.mediationBannerUnit = file["mediationBannerUnit"].String();
    settings.mediationInterstitialUnit = file["mediationInterstitialUnit"].String();
    settings.mediationRewardedUnit = file["mediationRewardedUnit"].String();
    settings.mediationAppOpenUnit = file["mediationAppOpenUnit"].String();
    settings.networkBannerUnit = file["networkBannerUnit"].String();
    settings.networkInterstitialUnit = file["networkInterstitialUnit"].String();
    settings.networkRewardedUnit = file["networkRewardedUnit"].String();
    settings.networkNativeUnit = file["networkNativeUnit"].String();
    settings.consentTestDevices = file["consentTestDevices"].Strings();
    settings.consentLoopTestDevice = file["consentLoopTestDevice"].String();

    file.RejectUnknownFields();
    return settings;
}

}  // namespace platform
