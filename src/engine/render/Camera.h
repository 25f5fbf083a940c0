#pragma once

#include <cstdint>
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/PendingPicture.h"
#include "engine/render/Picture.h"

namespace engine {

/// An upright, flat view of the world, centred on its node. It draws every enabled `Drawable` whose
/// node's layer is in its mask.
class Camera : public Component {
public:
    float orthographicSize = 5;  ///< Half the view's height, in world units.
    /// Transparent leaves what earlier cameras drew.
    Color backgroundColor{0, 0, 0, 1};
    std::uint32_t cullingMask = ~0u;  ///< Bit n shows the nodes of layer n.
    bool captureOnly = false;         ///< Never the main camera, and never drawn to the screen.
    /// The drawables below this sorting order never move, nor change their looks, but seldom: they
    /// are drawn from a copy while they stay the same, which saves a device without a GPU the
    /// blending of layers over each other. Only with an opaque background colour.
    std::optional<int> stillBelow;

    /// The first enabled camera that draws to the screen; absent if there is none.
    static Ref<Camera> Main();

    /// Whether the node's layer is in the mask.
    bool Shows(const Node& node) const;
    /// The part of the world that fills the screen.
    Rect View() const;
    /// The part of the world that fills a frame of that width over height.
    Rect View(float aspect) const;
    Vec2 ScreenToWorld(Vec2 screen) const;
    Vec2 WorldToScreen(Vec2 world) const;

    /// Draws the view into a picture at once, also while inactive. Empty if that size cannot be had.
    Picture Render(int width, int height) const;
    /// Draws the view as `Render` does and leaves the picture with the device, for
    /// `Graphics::ReadBack` in a later frame.
    PendingPicture RenderLater(int width, int height) const;
    /// Reads on the workers the pictures that a `Render` of that size would draw, as it would draw
    /// them, so that it needn't wait for them. Those it draws nowhere else go as the screen changes.
    void ReadAhead(int width, int height) const;

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
