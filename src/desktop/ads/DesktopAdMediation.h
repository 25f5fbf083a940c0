#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>

#include "desktop/ads/AdSource.h"
#include "desktop/ads/HouseAd.h"
#include "platform/ads/AdMediation.h"

namespace desktop {

/// A full-screen format of the mediation service, serving house ads.
class DesktopMediatedAd : public platform::MediatedAd {
public:
    DesktopMediatedAd(platform::AdFormat format, AdSource& source,
                      engine::Event<const platform::AdImpression&>& revenuePaid)
        : _format(format), _source(source), _revenuePaid(revenuePaid) {}

    void Load(const std::string& unit) override;
    bool IsReady(const std::string& unit) const override { return _ready.contains(unit); }
    void Show(const std::string& unit) override;

private:
    platform::AdFormat _format;
    AdSource& _source;
    engine::Event<const platform::AdImpression&>& _revenuePaid;
    std::set<std::string> _ready;
};

/// The mediation service's banner or rectangle, as house ads. Each unit is one view.
class DesktopMediatedView : public platform::MediatedView {
public:
    DesktopMediatedView(platform::AdFormat format, AdSource& source,
                        engine::Event<const platform::AdImpression&>& revenuePaid)
        : _format(format), _source(source), _revenuePaid(revenuePaid) {}
    ~DesktopMediatedView() override;

    void Create(const std::string& unit, platform::AdPosition position) override;
    void Show(const std::string& unit) override;
    void Hide(const std::string& unit) override;
    void MoveTo(const std::string& unit, platform::AdPosition position) override;
    void MoveTo(const std::string& unit, engine::Vec2 point) override;
    // A house ad always spans what it is given.
    void SetAdaptive(const std::string&, bool) override {}
    void SetBackground(const std::string&, engine::Color) override {}
    void SetWidth(const std::string&, float) override {}

private:
    struct View {
        std::shared_ptr<HouseAd> ad;
        bool loaded = false;
        bool wanted = false;
        bool paid = false;
    };

    void Refresh(const std::string& unit, View& view);

    platform::AdFormat _format;
    AdSource& _source;
    engine::Event<const platform::AdImpression&>& _revenuePaid;
    std::map<std::string, View> _views;
};

/// The mediation service on a desktop: every network it would ask is our house. Revenue is 0.
class DesktopAdMediation : public platform::AdMediation {
public:
    explicit DesktopAdMediation(std::shared_ptr<AdSource> source);

    void SetKey(const std::string& key) override { _key = key; }  // kept, never logged
    void SetUserId(const std::string& id) override { _userId = id; }
    void Initialize() override;
    bool IsInitialized() const override { return _initialized; }

    platform::MediatedAd& Interstitial() override { return _interstitial; }
    platform::MediatedAd& Rewarded() override { return _rewarded; }
    platform::MediatedAd& AppOpen() override { return _appOpen; }
    platform::MediatedView& Banner() override { return _banner; }
    platform::MediatedView& Mrec() override { return _mrec; }

    /// A point, in which ad sizes are given, is two units of the canvas.
    float ScreenDensity() const override;

private:
    std::shared_ptr<AdSource> _source;
    std::string _key;
    std::string _userId;
    bool _initialized = false;
    DesktopMediatedAd _interstitial, _rewarded, _appOpen;
    DesktopMediatedView _banner, _mrec;
};

}  // namespace desktop
