/*
 * Converts between screen and world through the rectangle that the camera sees, and draws that
 * view into pictures. Enabled cameras are listed in `Graphics` in the order in which they were
 * enabled, and `Main` picks from that list. The three drawing methods differ only in the renderer
 * call to which they pass the same `DrawView`.
 */
#include "engine/render/Camera.h"

#include "engine/Engine.h"
#include "engine/core/Node.h"
#include "engine/core/Screen.h"
#include "engine/render/Graphics.h"
#include "engine/render/Renderer.h"

namespace engine {

Ref<Camera> Camera::Main() {
    for (Camera* camera : Engine::Use<Graphics>()._cameras) {
        if (!camera->captureOnly) return camera;
    }
    return {};
}

bool Camera::Shows(const Node& node) const {
    // The shift binds tighter than `&`: for mask 4 and layer 2, 4 >> 2 is 1, so the node shows.
    return cullingMask >> node.layer & 1;
}

Rect Camera::View() const {
    return View(Screen::Size().x / Screen::Size().y);
}

Rect Camera::View(float aspect) const {
    // The height is fixed and the width follows the aspect: size 5 at aspect 1.6 shows 16 by 10
    // units.
    return Rect::Around(GetNode().Position(), Vec2(aspect, 1) * (2 * orthographicSize));
}

Vec2 Camera::ScreenToWorld(Vec2 screen) const {
    const Rect view = View();
    // Takes the screen point as a fraction of the screen. With a view of 16 by 10 around (0, 0),
    // pixel (400, 250) of 800 by 500 is half of each side, so it gives (0, 0).
    return view.min + screen / Screen::Size() * view.Size();
}

Vec2 Camera::WorldToScreen(Vec2 world) const {
    const Rect view = View();
    // The exact inverse of `ScreenToWorld`; it needs a view of nonzero size. Points outside the
    // view give pixels off the screen.
    return (world - view.min) / view.Size() * Screen::Size();
}

Picture Camera::Render(int width, int height) const {
    // Also keeps a height of 0 out of the division below.
    if (width <= 0 || height <= 0) return {};
    Graphics& graphics = Engine::Use<Graphics>();
    // The picture's own shape, not the screen's, decides how much of the world is seen.
    const float aspect = static_cast<float>(width) / static_cast<float>(height);
    return graphics.GetRenderer().DrawPicture(width, height, [&] { graphics.DrawView(*this, aspect); });
}

PendingPicture Camera::RenderLater(int width, int height) const {
    if (width <= 0 || height <= 0) return {};
    Graphics& graphics = Engine::Use<Graphics>();
    const float aspect = static_cast<float>(width) / static_cast<float>(height);
    // The lambda holds the local variables by reference, so the renderer has to call it before
    // this method returns, even though the picture comes later.
    return graphics.GetRenderer().DrawPictureLater(width, height, [&] { graphics.DrawView(*this, aspect); });
}

void Camera::ReadAhead(int width, int height) const {
    if (width <= 0 || height <= 0) return;
    Graphics& graphics = Engine::Use<Graphics>();
    const float aspect = static_cast<float>(width) / static_cast<float>(height);
    graphics.GetRenderer().ReadAhead(width, height, [&] { graphics.DrawView(*this, aspect); });
}

void Camera::OnEnable() {
    // Appended at the end, so a camera that is disabled and enabled again goes behind the others
    // for `Main`.
    Engine::Use<Graphics>()._cameras.push_back(this);
}

void Camera::OnDisable() {
    std::erase(Engine::Use<Graphics>()._cameras, this);
}

}  // namespace engine
