#pragma once

#include <map>
#include <memory>
#include <string>

#include "desktop/ads/AdSource.h"
#include "desktop/ads/HouseAd.h"
#include "platform/ads/AdNetwork.h"

namespace desktop {

/// A bottom banner of house ads; letting go of it takes it off the screen.
class DesktopBannerView : public platform::BannerView {
public:
    DesktopBannerView(platform::AdFormat format, AdSource& source);
    ~DesktopBannerView() override;

    void Load() override;
    void Show() override;
    void Hide() override;

private:
    AdSource& _source;
    std::shared_ptr<HouseAd> _ad;
    bool _loaded = false;
    bool _hidden = false;
};

/// A loaded full-screen house ad, good for one showing.
class DesktopFullScreenAd : public platform::FullScreenAd {
public:
    DesktopFullScreenAd(platform::AdFormat format, AdSource& source) : _format(format), _source(source) {}

    bool CanShow() const override { return !_used; }
    void Show(engine::Callback<const platform::AdReward&> rewarded = {}) override;
    std::string ResponseInfo() const override { return "house ad"; }

private:
    platform::AdFormat _format;
    AdSource& _source;
    bool _used = false;
};

/// The pieces of a house ad, for the game to lay out. The first registered view counts an impression.
class DesktopNativeAd : public platform::NativeAd {
public:
    explicit DesktopNativeAd(int creative);

    void Register(Piece piece, engine::Node& view) override;
    const std::map<Piece, engine::Ref<engine::Node>>& Views() const { return _views; }

private:
    std::map<Piece, engine::Ref<engine::Node>> _views;
};

/// The second ad network on a desktop, serving house ads.
class DesktopAdNetwork : public platform::AdNetwork {
public:
    explicit DesktopAdNetwork(std::shared_ptr<AdSource> source) : _source(std::move(source)) {}

    void Initialize(const std::vector<std::string>& testDevices, engine::Callback<> done) override;
    std::shared_ptr<platform::BannerView> CreateBanner(platform::AdFormat format,
                                                       const std::string& unit) override;
    void LoadFullScreen(platform::AdFormat format, const std::string& unit,
                        platform::AdLoaded<platform::FullScreenAd> done) override;
    void LoadNative(const std::string& unit, platform::AdLoaded<platform::NativeAd> done) override;

private:
    std::shared_ptr<AdSource> _source;
};

}  // namespace desktop
