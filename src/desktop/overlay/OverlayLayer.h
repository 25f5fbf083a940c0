#pragma once

#include <optional>

#include "engine/core/Ref.h"
#include "platform/ads/AdTypes.h"

namespace desktop {

class Sketch;

/// One thing that the overlay shows.
class OverlayLayer : public engine::Object {
public:
    /// From the bottom up. A full-screen layer hides those below it.
    enum class Depth { AdView, Sheet, FullScreen, Toast };

    explicit OverlayLayer(Depth layerDepth) : depth(layerDepth) {}

    const Depth depth;

    virtual void Compose(Sketch& sketch) = 0;
    virtual bool IsVisible() const { return true; }
    virtual bool HoldsAppPaused() const { return false; }
    virtual std::optional<platform::AdFormat> Format() const { return {}; }

    void Advance(float seconds) {
        _age += seconds;
        OnAdvance();
    }
    /// Takes the layer off the overlay for good.
    void Dismiss() { _dismissed = true; }
    bool IsDismissed() const { return _dismissed; }

protected:
    virtual void OnAdvance() {}
    /// Real seconds on screen.
    float Age() const { return float(_age); }

private:
    double _age = 0;
    bool _dismissed = false;
};

}  // namespace desktop
