#pragma once

#include "engine/core/Component.h"

/// Wants the bottom banner while its node is active.
class BannerAdsLoader : public engine::Component {
private:
    void OnEnable() override;
    void OnDisable() override;
};

/// Shows a placeholder where the rectangle ad will be, for as long as none has loaded.
class MrecLoadingFake : public engine::Component {
public:
    engine::Ref<engine::Node> mrecFake;

private:
    void Update() override;
};
