#pragma once

#include <string>

#include "engine/core/Event.h"
#include "platform/ads/AdTypes.h"

namespace platform {

/// One full-screen format of the mediation service, which holds the loaded ad itself.
class MediatedAd : public engine::Object {
public:
    virtual void Load(const std::string& unit) = 0;
    virtual bool IsReady(const std::string& unit) const = 0;
    /// Uses the loaded ad up. Ends in `Hidden` or `DisplayFailed`.
    virtual void Show(const std::string& unit) = 0;

    engine::Event<> Loaded, LoadFailed, Displayed, DisplayFailed, Clicked, Hidden;
    engine::Event<> RewardEarned;  ///< May come before or after `Hidden`.
};

/// The mediation service's banner or rectangle. It loads by itself once created, and starts hidden.
class MediatedView : public engine::Object {
public:
    virtual void Create(const std::string& unit, AdPosition position) = 0;
    virtual void Show(const std::string& unit) = 0;
    virtual void Hide(const std::string& unit) = 0;
    virtual void MoveTo(const std::string& unit, AdPosition position) = 0;
    /// Places the top left corner, counted from the screen's, in pixels divided by the density.
    virtual void MoveTo(const std::string& unit, engine::Vec2 point) = 0;

    /// An adaptive banner stretches its ad to the view's width; another is centred on the background.
    virtual void SetAdaptive(const std::string& unit, bool adaptive) = 0;
    virtual void SetBackground(const std::string& unit, engine::Color color) = 0;
    virtual void SetWidth(const std::string& unit, float pixels) = 0;

    engine::Event<> Loaded, LoadFailed, Clicked;
};

/// The service that picks an ad among several networks. Its events come in a later frame.
class AdMediation : public engine::Object {
public:
    virtual void SetKey(const std::string& key) = 0;
    virtual void SetUserId(const std::string& id) = 0;
    /// Ends in `Initialized`.
    virtual void Initialize() = 0;
    virtual bool IsInitialized() const = 0;

    virtual MediatedAd& Interstitial() = 0;
    virtual MediatedAd& Rewarded() = 0;
    virtual MediatedAd& AppOpen() = 0;
    virtual MediatedView& Banner() = 0;
    virtual MediatedView& Mrec() = 0;

    /// Screen pixels to one of the points in which ad sizes are given.
    virtual float ScreenDensity() const = 0;

    engine::Event<> Initialized;
    engine::Event<const AdImpression&> RevenuePaid;  ///< For every format.
};

}  // namespace platform
