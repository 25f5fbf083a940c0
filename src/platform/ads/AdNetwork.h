#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/render/Sprite.h"
#include "platform/ads/AdTypes.h"

namespace engine {
class Node;
}

namespace platform {

/// A banner at the bottom of the screen. It shows as soon as it has loaded, unless it was hidden.
/// Letting go of it removes it and ends its events.
class BannerView : public engine::Object {
public:
    virtual void Load() = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;

    engine::Event<> Loaded, Clicked;
    engine::Event<const std::string&> LoadFailed;
};

/// A loaded full-screen ad, good for one showing.
class FullScreenAd : public engine::Object {
public:
    virtual bool CanShow() const = 0;
    /// Ends in `Closed` or `FailedToOpen`.
    virtual void Show(engine::Callback<const AdReward&> rewarded = {}) = 0;
    /// Where the ad came from, for the log.
    virtual std::string ResponseInfo() const = 0;

    engine::Event<> Opened, ImpressionRecorded, Clicked, Closed;
    engine::Event<const std::string&> FailedToOpen;
    engine::Event<long, const std::string&> Paid;  ///< Millionths of a currency, and its code.
};

/// The pieces of an ad that the game lays out itself.
class NativeAd : public engine::Object {
public:
    enum class Piece { Icon, AdChoices, Headline, CallToAction, Advertiser };

    /// Says which node shows a piece, so that impressions and clicks can be counted.
    virtual void Register(Piece piece, engine::Node& view) = 0;

    engine::Sprite icon, adChoices;
    std::string headline, callToAction, advertiser;
    engine::Event<> ImpressionRecorded, Clicked;
};

/// The answer to a load: the ad, or why there is none.
template <class Ad>
using AdLoaded = engine::Callback<std::shared_ptr<Ad>, const std::string&>;

/// The ad network that is asked directly, beside the mediation service. It takes requests before it
/// is initialised, and answers in a later frame.
class AdNetwork : public engine::Object {
public:
    virtual void Initialize(const std::vector<std::string>& testDevices, engine::Callback<> done) = 0;

    /// `AdFormat::Banner` has the standard size; `AdFormat::Collapsible` takes the screen's width.
    virtual std::shared_ptr<BannerView> CreateBanner(AdFormat format, const std::string& unit) = 0;
    virtual void LoadFullScreen(AdFormat format, const std::string& unit, AdLoaded<FullScreenAd> done) = 0;
    virtual void LoadNative(const std::string& unit, AdLoaded<NativeAd> done) = 0;
};

}  // namespace platform
