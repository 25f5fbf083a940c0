#pragma once

#include "engine/render/Camera.h"

/// Widens a camera's view on a screen narrower than 9:16, so the reference width stays in view, and
/// can move the camera so that what stands on the ground keeps its place on the screen.
class AutofitScreen : public engine::Component {
public:
    static constexpr float m_screenDefaultRatio = 0.5625f;

    engine::Ref<engine::Camera> _camera;
    bool fitDistance = false;
    float distance = 5;  ///< World units.

    /// Width over height, in pixels.
    static float GetCurrentScreenRatio();

private:
    void Awake() override;
    void Start() override;
};

/// Widens the main camera's view on a screen narrower than 9:16, and nothing else.
class BoundScale : public engine::Component {
public:
    static constexpr float m_screenDefaultRatio = AutofitScreen::m_screenDefaultRatio;

    static float GetCurrentScreenRatio() { return AutofitScreen::GetCurrentScreenRatio(); }

private:
    void Start() override;
};
