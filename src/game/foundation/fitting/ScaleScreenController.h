#pragma once

#include "engine/ui/Canvas.h"

/// Sits on the root canvas and lets a taller screen keep the reference width and a wider one the
/// reference height, so the layout made for 1080 x 1920 always fits.
class ScaleScreenController : public engine::Component {
public:
    static constexpr int WIDTH_DEFAULT = 1080;
    static constexpr int HEIGHT_DEFAULT = 1920;

    bool _update = false;  ///< Fits again every frame.
    engine::Ref<engine::CanvasScaler> _canvasScaler;

    void ScaleScreen();

private:
    void Awake() override;
    void Update() override;
};
