#pragma once

#include "engine/core/Template.h"
#include "engine/ui/RectTransform.h"

namespace engine {

class CanvasGroup;

/// The root of a popup that is made for one opening. It grows in over a dimmed backdrop that blocks
/// what lies beneath; `Close` shrinks and destroys it. A closing popup takes no input.
class Popup : public UiComponent {
public:
    Color backdropColor = Color::Hex(0x101830, 0.65f);
    float duration = 0.25f;
    Ref<Node> panel;  ///< What grows and shrinks; absent means this whole node.

    /// The opener's call.
    void Open();
    /// A second call does nothing.
    void Close();
    bool IsClosing() const { return _closing; }

private:
    void OnDestroy() override;
    void Animate(float to);

    Ref<Node> _backdrop;
    bool _closing = false;
};

/// Makes a popup from its template, on top of all else in a canvas.
class PopupOpener : public Component {
public:
    /// Its root comes stretched over the canvas; the recipe adds a `Popup` to it.
    Template<Popup> popupTemplate;
    Ref<Node> parent;  ///< Absent means the outermost canvas above this node, or else the scene's first.

    /// While the last popup is still open, gives that one instead of a second.
    Ref<Popup> OpenPopup();

private:
    Ref<Popup> _opened;
};

}  // namespace engine
