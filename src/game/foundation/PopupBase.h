#pragma once

#include "engine/core/Component.h"
#include "engine/tween/Ease.h"

namespace engine {
class CanvasGroup;
class RectTransform;
}  // namespace engine

/// A popup that lives in its scene and shows and hides itself with a fade and a scale. While it
/// animates it drops further requests, and clicks pass through it.
class PopupBase : public engine::Component {
public:
    engine::Ref<engine::CanvasGroup> canvas;   ///< The full-screen layer; this component sits outside it.
    engine::Ref<engine::RectTransform> popup;  ///< The panel in the layer.
    float duration = 0.25f;
    engine::Ease openEase = engine::Ease::OutBack;
    engine::Ease closeEase = engine::Ease::InBack;
    bool isProcessing = false;

    virtual void OpenPopup();
    virtual void ClosePopup();
    /// Closed at once, without the animation.
    virtual void SetDefault();
    /// Reads the pictures of the layer on workers now, for a popup whose first opening would wait
    /// for them; they wait in memory until it is first drawn.
    void ReadPicturesAhead() const;
};
