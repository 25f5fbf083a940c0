#pragma once

#include "engine/skeleton/CanvasSkeleton.h"
#include "engine/ui/Canvas.h"

/// A panel that reveals a skin won by the daily reward: it fades in, the character slides in with an
/// attack and settles idle, then the collect button pops up. Collecting slides it out. No screen uses it.
class NewDailySkin : public engine::Component {
public:
    engine::Ref<engine::CanvasGroup> canvas;
    engine::Ref<engine::CanvasSkeleton> character;
    engine::Ref<engine::Node> collectButton;
    float duration = 1;

    void Show();
    void Collect();

private:
    void OnArrived();
    void OnLeft();
};
