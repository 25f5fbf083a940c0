/*
 * Keeps a value within two limits and turns it into a share from 0 to 1 that places the fill, the
 * fill image and the handle. A press or drag is turned into a share of the track's width, then
 * into a value, and goes through SetValue, which redraws before it raises the event.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Node.h"
#include "engine/ui/Image.h"

namespace engine {

void Slider::SetValue(float value) {
    // The limits are sorted first because std::clamp needs them in order, while minValue may be
    // the larger one to make the slider run backwards.
    value = std::clamp(value, std::min(minValue, maxValue), std::max(minValue, maxValue));
    if (wholeNumbers) value = std::round(value);
    const bool changed = value != _value;
    _value = value;
    Show();
    if (changed) onValueChanged.Raise(_value);
}

float Slider::NormalizedValue() const {
    return maxValue == minValue ? 0 : std::clamp((_value - minValue) / (maxValue - minValue), 0.f, 1.f);
}

void Slider::OnPointerDown(const PointerEventData& eventData) {
    Selectable::OnPointerDown(eventData);
    if (Accepts(eventData)) OnDrag(eventData);
}

void Slider::OnDrag(const PointerEventData& eventData) {
    if (!Accepts(eventData)) return;
    // The share is measured along the track: the parent of the fill or the handle, or the slider.
    const RectTransform* track = &GetRect();
    for (const Ref<RectTransform>& part : {fillRect, handleRect}) {
        if (part && part->GetNode().Parent()) {
            if (auto* parent = part->GetNode().Parent()->Get<RectTransform>()) {
                track = parent;
                break;
            }
        }
    }
    const Rect rect = track->LocalRect();
    if (rect.Width() <= 0) return;
    const float share =
        std::clamp((track->ScreenToLocal(eventData.position).x - rect.min.x) / rect.Width(), 0.f, 1.f);
    // With limits 0 and 10 and a track from -100 to 100, a pointer at 50 gives the share 0.75 and
    // the value 7.5, which wholeNumbers rounds to 8.
    SetValue(minValue + share * (maxValue - minValue));
}

void Slider::OnEnable() {
    Show();
}

void Slider::Show() {
    const float share = NormalizedValue();
    if (fillRect) {
        const Vec2 min = fillRect->AnchorMin(), max = fillRect->AnchorMax();
        fillRect->SetAnchors({0, min.y}, {share, max.y});
    }
    if (fillImage) fillImage->fillAmount = share;
    if (handleRect) {
        const Vec2 min = handleRect->AnchorMin(), max = handleRect->AnchorMax();
        handleRect->SetAnchors({share, min.y}, {share, max.y});
    }
}

}  // namespace engine
