#pragma once

#include "engine/ui/Selectable.h"

namespace engine {

class Image;

/// A value between two limits, shown from left to right. For a progress bar, turn `interactable` off.
class Slider : public Selectable, public IDragHandler {
public:
    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = false;
    Ref<RectTransform> fillRect;    ///< Stretched over the value's share of its parent.
    Ref<Image> fillImage;           ///< Gets the share as its fill amount: for a ring, or a cut bar.
    Ref<RectTransform> handleRect;  ///< Anchored at that share of its parent.
    Event<float> onValueChanged;

    Slider() { greyWhenDisabled = false; }

    float Value() const { return _value; }
    /// Clamped to the limits.
    void SetValue(float value);
    float NormalizedValue() const;

    void OnPointerDown(const PointerEventData& eventData) override;
    void OnDrag(const PointerEventData& eventData) override;

private:
    void OnEnable() override;
    void Show();

    float _value = 0;
};

}  // namespace engine
