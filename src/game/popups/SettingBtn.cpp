/*
 * Drives an on/off switch: SetState puts colour and knob in place at once, while Slide tweens both
 * and holds isAnimRunning until the knob arrives.
 */
#include "game/popups/SettingBtn.h"

#include "engine/ui/Image.h"
#include "engine/ui/UiTweens.h"

void SettingBtn::SetState(bool isOn) {
    if (settingBtn) settingBtn->color = isOn ? onColor : offColor;
    if (iconMove) iconMove->SetAnchoredPosition({isOn ? offset : -offset, 0});
}

void SettingBtn::Slide(bool on) {
    if (isAnimRunning) return;
    isAnimRunning = true;
    if (settingBtn) engine::tween::Tint(*settingBtn, on ? onColor : offColor, duration);
    // Without a knob no tween would report its end, so the flag is released here; otherwise later
    // slides would be refused.
    if (!iconMove) {
        isAnimRunning = false;
        return;
    }
    const engine::Vec2 to{on ? offset : -offset, iconMove->AnchoredPosition().y};
    engine::tween::AnchoredPosition(*iconMove, to, duration).SetEase(easeType).OnComplete(Bind([this] {
        isAnimRunning = false;
    }));
}
