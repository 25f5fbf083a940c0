#pragma once

#include "engine/core/Math.h"
#include "engine/tween/Ease.h"
#include "engine/ui/RectTransform.h"

namespace engine {
class Image;
}

/// An on/off switch whose knob slides across while its colour changes.
class SettingBtn : public engine::Component {
public:
    bool isAnimRunning = false;
    engine::Ref<engine::Image> settingBtn;  ///< Coloured by the state.
    engine::Ease easeType = engine::Ease::OutBack;
    engine::Color offColor = engine::Color::Hex(0xB8BFCC);
    engine::Color onColor = engine::Color::Hex(0x4CC96B);
    engine::Ref<engine::RectTransform> iconMove;  ///< The knob.
    float offset = 70;                            ///< The knob's x: + on, - off.
    float duration = 0.5f;

    bool IsAnimRunning() const { return isAnimRunning; }
    void SetAnimRunning(bool running) { isAnimRunning = running; }

    /// At once, without a slide.
    void SetState(bool isOn);
    /// Ignored while a slide runs.
    void TurnOn() { Slide(true); }
    void TurnOff() { Slide(false); }

private:
    void Start() override { isAnimRunning = false; }
    void Slide(bool on);
};
