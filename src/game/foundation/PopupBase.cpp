/*
 * Fades the layer and scales its panel side by side over the same duration. `isProcessing` is set
 * before the tweens start and cleared when the fade completes, so an opening and a closing never
 * overlap.
 */
#include "game/foundation/PopupBase.h"

#include "engine/Engine.h"
#include "engine/render/Graphics.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiTweens.h"

using namespace engine;

void PopupBase::OpenPopup() {
    if (isProcessing) return;
    isProcessing = true;
    canvas->blocksRaycasts = false;
    popup->GetNode().SetLocalScale(0);
    canvas->GetNode().SetActive(true);
    tween::Fade(*canvas, 1, duration).OnComplete(Bind([this] {
        isProcessing = false;
        canvas->blocksRaycasts = true;
    }));
    tween::Scale(popup->GetNode(), 1, duration).SetEase(openEase);
}

void PopupBase::ClosePopup() {
    if (isProcessing) return;
    isProcessing = true;
    canvas->blocksRaycasts = false;
    tween::Scale(popup->GetNode(), 0, duration).SetEase(closeEase);
    tween::Fade(*canvas, 0, duration).OnComplete(Bind([this] {
        // Switched off only now, as the fade would not be seen on an inactive layer.
        canvas->GetNode().SetActive(false);
        isProcessing = false;
        canvas->blocksRaycasts = true;
    }));
}

void PopupBase::SetDefault() {
    canvas->GetNode().SetActive(false);
    // `OpenPopup` resets the scale but not the alpha, so its fade relies on the 0 left here or by
    // `ClosePopup`.
    canvas->alpha = 0;
    popup->GetNode().SetLocalScale(0);
}

void PopupBase::ReadPicturesAhead() const {
    if (!canvas) return;
    auto& graphics = Engine::Use<Graphics>();
    for (const Image* image : canvas->GetNode().GetAllInChildren<Image>()) graphics.Prefetch(image->sprite);
}
