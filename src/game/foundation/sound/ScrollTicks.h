#pragma once

#include "engine/ui/RectTransform.h"

/// The faint tick of a list passing under the finger: one each time `content` has moved `step`
/// canvas units, whether dragged or gliding on, so that the ticks follow the list's speed.
class ScrollTicks : public engine::Component {
public:
    engine::Ref<engine::RectTransform> content;
    float step = 200;  ///< About one row of a list.

private:
    /// A list that was hidden may come back elsewhere; only what moves in sight ticks.
    void OnEnable() override;
    void LateUpdate() override;

    engine::Vec2 _lastTick{0};
};
