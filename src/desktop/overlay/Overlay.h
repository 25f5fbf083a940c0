#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class Renderer;
}

namespace desktop {

class OverlayLayer;
class Sketch;

struct OverlayControl {
    std::string name;
    engine::Vec2 point;
};

/// What a phone's system and services would put above the game: ads, the consent form, sheets and
/// toasts. It has its own clock, which goes on while the game is paused. Points are screen pixels
/// from the bottom left.
class Overlay {
public:
    Overlay();
    ~Overlay();

    /// Once a frame, also while the app is paused.
    void Update(float realSeconds);
    void Draw(engine::Renderer& renderer);

    /// Each returns whether the overlay took the event; if so, the game must not see it.
    bool Press(engine::Vec2 point);
    bool Move(engine::Vec2 point);
    bool Release(engine::Vec2 point);
    /// Whether a press there would be taken.
    bool Covers(engine::Vec2 point) const;

    /// True while a full-screen ad or a sheet that stands for another app is up.
    bool HoldsAppPaused() const;

    /// The named controls that a tap would reach now.
    std::vector<OverlayControl> Controls() const;
    std::vector<std::string> Texts() const;
    /// The formats on screen, as `platform::NameOf` spells them.
    std::vector<std::string> VisibleAds() const;

    /// Whether ad loads succeed from now on.
    void SetAdsFill(bool fill) { _adsFill = fill; }
    bool AdsFill() const { return _adsFill; }

    /// Shows a layer until it is dismissed.
    void Add(std::shared_ptr<OverlayLayer> layer);

private:
    std::vector<std::shared_ptr<OverlayLayer>> VisibleLayers() const;
    Sketch Compose() const;

    struct Lettering;

    std::vector<std::shared_ptr<OverlayLayer>> _layers;  ///< Bottom first.
    std::unique_ptr<Lettering> _lettering;
    std::optional<engine::Rect> _pressed;  ///< The area under the press that the overlay took.
    bool _adsFill = true;
};

}  // namespace desktop
