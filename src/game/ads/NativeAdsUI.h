#pragma once

#include <memory>
#include <string>

#include "engine/core/Component.h"

namespace engine {
class RawImage;
class Text;
}  // namespace engine
namespace platform {
class NativeAd;
}

/// A panel that asks for one native ad when it first shows and fills its own views with it. Without
/// an ad it keeps its loading indicator.
class NativeAdsUI : public engine::Component {
public:
    engine::Ref<engine::Node> _content;
    engine::Ref<engine::Node> _loading;
    engine::Ref<engine::RawImage> _icon;
    engine::Ref<engine::RawImage> _adChoices;
    engine::Ref<engine::Text> _adHeadline;
    engine::Ref<engine::Text> _adCallToAction;
    engine::Ref<engine::Text> _adAdvertiser;

    void RequestNativeAd();
    std::string GetID() const;
    /// Whether an ad has arrived and waits to be filled in.
    bool IsLoaded() const { return nativeAdLoaded; }

private:
    void Start() override;
    void Update() override;
    void HandleNativeAdLoaded(std::shared_ptr<platform::NativeAd> ad, const std::string& error);

    bool nativeAdLoaded = false;
    std::shared_ptr<platform::NativeAd> nativeAd;
};

/// The entry of a shop list that holds a native ad.
class NativeAdItem : public engine::Component {
public:
    engine::Ref<NativeAdsUI> nativeAds;
};
