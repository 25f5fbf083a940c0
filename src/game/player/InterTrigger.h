#pragma once

#include "engine/core/Component.h"

/// Lets a scene ask for an interstitial through a binding. It goes through the game manager, so the
/// master switch and the newcomer's gate apply.
class InterTrigger : public engine::Component {
public:
    void ShowInterAds();
};
