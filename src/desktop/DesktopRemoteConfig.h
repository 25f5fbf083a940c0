#pragma once

#include <map>
#include <string>

#include "platform/Http.h"
#include "platform/RemoteConfig.h"

namespace desktop {

/// Remote values from a JSON object at the address in the settings. Without an address it acts as a
/// server that defines no key.
class DesktopRemoteConfig : public platform::RemoteConfig, public engine::Object {
public:
    void SetDefaults(const std::map<std::string, Value>& defaults) override;
    void Fetch(engine::Callback<const FetchResult&> done) override;
    void Activate(engine::Callback<> done) override;
    std::string GetText(const std::string& key) const override;

private:
    using Texts = std::map<std::string, std::string>;

    FetchResult TakeDocument(const platform::HttpResponse& response);

    Texts _defaults;
    Texts _fetched;
    Texts _active;
};

}  // namespace desktop
