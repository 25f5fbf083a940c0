#pragma once

#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/DateTime.h"
#include "platform/ads/AdNetwork.h"

/// Loads and holds one app-open ad of the second network, good for four hours. `AdsManager` decides
/// when it may show; a new one is loaded only at start and after each close.
class AdmobAOAManager : public engine::Component {
public:
    static inline engine::Ref<AdmobAOAManager> I;

    double TIMEOUT = 4 * 3600;     ///< Seconds for which a loaded ad is good.
    engine::DateTime _expireTime;  ///< Local clock.

    void LoadAd();
    /// Shows the held ad if it can be shown and has not expired.
    void ShowAd();
    std::string GetID() const;
    void DestroyAd();
    void LogResponseInfo() const;
    bool HoldsAd() const { return _appOpenAd != nullptr; }

private:
    void Awake() override;
    void OnAdLoaded(const std::shared_ptr<platform::FullScreenAd>& ad, const std::string& error);
    void OnAdClosed();
    void OnAdFailedToOpen(const std::string& error);

    std::shared_ptr<platform::FullScreenAd> _appOpenAd;
};
