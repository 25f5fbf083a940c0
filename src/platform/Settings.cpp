#include "platform/Settings.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <optional>
#include <set>

#include "engine/core/JsonValue.h"

namespace platform {

namespace {

using engine::JsonValue;

/// Far more than all the settings take; a larger file is not one of them.
constexpr off_t kMaxOverlayBytes = 1 << 20;

/// Only a regular file of bounded size: a pipe would hold the start until somebody writes to it, and
/// a device such as /dev/zero may never end. The checks are made on the file as opened, without
/// waiting for a writer.
JsonValue LoadOverlay(const std::string& path) {
    const int descriptor = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0) throw engine::ContentError(path + ": can't be read");
    struct Closer {
        int descriptor;
        ~Closer() { close(descriptor); }
    } closer{descriptor};
    struct stat status {};
    if (fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode))
        throw engine::ContentError(path + ": is not a regular file");
    if (status.st_size > kMaxOverlayBytes) throw engine::ContentError(path + ": is larger than 1 MB");

    std::string text(std::size_t(status.st_size), '\0');
    std::size_t got = 0;
    while (got < text.size()) {
        const ssize_t read = ::read(descriptor, text.data() + got, text.size() - got);
        if (read < 0) throw engine::ContentError(path + ": can't be read");
        if (read == 0) break;
        got += std::size_t(read);
    }
    text.resize(got);
    return JsonValue::Parse(text, path);
}

/// Reads each field from the overlay if that names it, else from the shipped file.
class Reader {
public:
    explicit Reader(const std::string& overlayFile) : _files{JsonValue::LoadAsset("settings.json")} {
        if (!overlayFile.empty()) _files.push_back(LoadOverlay(overlayFile));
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
