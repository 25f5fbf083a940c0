#include "game/debug/FpsControl.h"

#include <cmath>
#include <string>

#include "engine/core/Time.h"
#include "engine/ui/Text.h"

void FpsControl::Update() {
    time += engine::Time::DeltaTime();
    ++frameCount;
    if (time < pollingTime) return;
    // Halves go to the even neighbour, as the default rounding mode does.
    const long rate = std::lrint(double(frameCount) / double(time));
    if (FpsText) FpsText->SetText("FPS: " + std::to_string(rate));
    frameCount = 0;
    time -= pollingTime;
}
