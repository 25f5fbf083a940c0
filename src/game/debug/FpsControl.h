#pragma once

#include "engine/core/Component.h"

namespace engine {
class Text;
}

/// Shows the frame rate, refreshed every `pollingTime` seconds of game time.
class FpsControl : public engine::Component {
public:
    engine::Ref<engine::Text> FpsText;
    float pollingTime = 1;
    float time = 0;
    int frameCount = 0;

private:
    void Update() override;
};
