#pragma once

#include "engine/render/Drawable.h"
#include "engine/ui/RectTransform.h"

namespace engine {

/// Draws the UI under its node, parents before children, and offers it to the pointer.
///
/// A root canvas is laid over the main camera's view, so the world position of a UI node is the point
/// of the world that it covers. A canvas inside another keeps its rectangle and is drawn and hit by its
/// own `sortingOrder`. Disabling a canvas hides all under it and leaves it running.
class Canvas : public Drawable {
public:
    /// The order of a new canvas: above what the world draws.
    static constexpr int kDefaultOrder = 100;

    enum class Mode {
        Screen,
        World,  ///< Stays where it is put and takes no input: for a camera that takes pictures.
    };

    explicit Canvas(Mode mode = Mode::Screen);

    Mode GetMode() const { return _mode; }
    RectTransform& GetRect() const { return *_rect; }
    /// Screen pixels to a canvas unit.
    float ScaleFactor() const;
    /// The outermost canvas at or above this one.
    Canvas& RootCanvas();
    bool IsRoot() const;

    /// Through the main camera; without one, world units are screen pixels.
    static Vec2 ScreenToWorld(Vec2 screen);
    static Vec2 WorldToScreen(Vec2 world);
    /// A point in this canvas's own units, its middle the origin, and the point of the world it covers.
    Vec2 CanvasToWorld(Vec2 point) const;
    Vec2 WorldToCanvas(Vec2 world) const;

    /// Fits every canvas to the camera and runs the layouts that are due, ahead of the frame's own pass.
    static void ForceUpdateCanvases();

    void Draw(Renderer& renderer, const Camera& camera) override;

private:
    friend class CanvasScaler;
    friend class CanvasSystem;

    void OnAttach() override;
    void OnEnable() override;
    void OnDisable() override;
    void Fit();

    Mode _mode;
    RectTransform* _rect = nullptr;
};

/// Makes a root canvas measure in the units of a reference screen. Without one a unit is a pixel.
class CanvasScaler : public Component {
public:
    static constexpr Vec2 kReferenceResolution{1080, 1920};

    /// 0 keeps the reference width, 1 the reference height. Until it is set, the one that keeps the
    /// whole reference screen in view.
    float Match() const { return _match; }
    void SetMatch(float match);
    float ScaleFactor() const;

private:
    void OnAttach() override;

    float _match = 0;
    bool _matchSet = false;
};

/// Fades and switches everything under its node, nested canvases included.
class CanvasGroup : public UiComponent {
public:
    float alpha = 1;
    bool interactable = true;    ///< Off: the controls under it still block, but do not respond.
    bool blocksRaycasts = true;  ///< Off: the pointer passes through everything under it.
};

}  // namespace engine
