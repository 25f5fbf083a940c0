/*
 * Opens, animates and closes popups. `PopupOpener` finds a layer, builds the popup there from its
 * template and calls `Open`, which adds the backdrop and starts the growth. `Close` runs the same
 * animation backwards, and the end of its fade destroys the node, whose `OnDestroy` takes the
 * backdrop along.
 */
#include "engine/ui/Popup.h"

#include "engine/core/SceneManager.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiTweens.h"

namespace engine {
namespace {

/// A popup grows from this scale, and shrinks to it.
constexpr float kSmall = 0.6f;

}  // namespace

void Popup::Open() {
    Node& node = GetNode();
    CanvasGroup& group = node.GetOrAdd<CanvasGroup>();
    // The backdrop is a sibling, so a popup without a parent gets none, and a repeated call keeps
    // the one it has.
    if (Node* parent = node.Parent(); parent && !_backdrop) {
        // Just beneath the popup, so that it dims and blocks all that was there before.
        Node& backdrop = parent->AddChild("Backdrop");
        backdrop.SetSiblingIndex(node.SiblingIndex());
        auto& image = backdrop.Add<Image>();
        image.GetRect().Stretch();
        // Starts clear; `Animate` fades it to the alpha of `backdropColor`.
        image.color = backdropColor.WithAlpha(0);
        image.raycastTarget = true;
        _backdrop = backdrop;
    }
    _closing = false;
    group.interactable = true;
    group.alpha = 0;
    (panel ? *panel : node).SetLocalScale(kSmall);
    Animate(1);
}

void Popup::Close() {
    // A second call would start the shrinking over.
    if (_closing) return;
    _closing = true;
    // It still covers what lies beneath while it goes, but nothing in it responds.
    GetNode().GetOrAdd<CanvasGroup>().interactable = false;
    Animate(0);
}

void Popup::OnDestroy() {
    // As a sibling, the backdrop does not go with the popup's own node.
    if (_backdrop) _backdrop->Destroy();
}

void Popup::Animate(float to) {
    Node& node = GetNode();
    Node& grown = panel ? *panel : node;
    CanvasGroup& group = node.GetOrAdd<CanvasGroup>();
    // Earlier tweens must not write to the same scale and alpha as the new ones.
    Tween::KillAll(grown);
    Tween::KillAll(group);
    const bool opening = to > 0;
    tween::Scale(grown, opening ? 1 : kSmall, duration).SetEase(opening ? Ease::OutBack : Ease::InBack);
    const Tween fade = tween::Fade(group, to, duration);
    if (_backdrop) {
        Image& backdrop = *_backdrop->Get<Image>();
        Tween::KillAll(backdrop);
        tween::Fade(backdrop, opening ? backdropColor.a : 0, duration);
    }
    // The node has to last until the fade ends, so it is destroyed there and not in `Close`.
    if (!opening) fade.OnComplete(Bind([this] { GetNode().Destroy(); }));
}

Ref<Popup> PopupOpener::OpenPopup() {
    // A popup on its way out does not count, so a new one can open while the old one shrinks.
    if (_opened && !_opened->IsClosing()) return _opened;
    Node* layer = parent.Get();
    if (!layer) {
        if (Canvas* canvas = GetNode().GetInParent<Canvas>()) layer = &canvas->RootCanvas().GetNode();
    }
    if (!layer) {
        for (Canvas* canvas : SceneManager::FindAll<Canvas>()) {
            if (canvas->IsRoot() && canvas->GetMode() == Canvas::Mode::Screen) {
                layer = &canvas->GetNode();
                break;
            }
        }
    }
    Popup& popup = Instantiate(
        [this](Node& root) -> Popup& {
            root.name = "Popup";
            // Stretched before the recipe runs, so the recipe can still choose another rectangle.
            root.GetOrAdd<RectTransform>().Stretch();
            return popupTemplate(root);
        },
        layer);
    // Called once the popup stands in its layer, since the backdrop needs the parent, and after
    // the recipe has set colour, duration and panel.
    popup.Open();
    _opened = popup;
    return _opened;
}

}  // namespace engine
