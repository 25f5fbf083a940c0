#pragma once

#include "engine/core/Node.h"

namespace engine {
class CanvasGroup;
class RectTransform;
}  // namespace engine

/// A dark layer with a movable hole, to point at one thing. It fades in by itself after `delay`.
class FocusMask : public engine::Component {
public:
    engine::Ref<engine::CanvasGroup> canvas;
    engine::Ref<engine::RectTransform> unmask;  ///< The hole.
    float duration = 0.25f;
    float delay = 1;

    void ActiveMask(float delaySeconds);
    /// Over something of the world.
    void FocusToTrans(const engine::Node& target);
    /// Over something of the UI.
    void FocusToRect(const engine::RectTransform& rectTransform);
    void DeactiveMask();

private:
    void Start() override { ActiveMask(delay); }
};
