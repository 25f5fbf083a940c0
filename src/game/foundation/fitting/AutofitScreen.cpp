#include "game/foundation/fitting/AutofitScreen.h"

#include "engine/core/Node.h"
#include "engine/core/Screen.h"

namespace {

/// Keeps the reference width in view on a narrower screen.
void WidenView(engine::Camera& camera, float ratio) {
    if (ratio < AutofitScreen::m_screenDefaultRatio) {
        camera.orthographicSize *= AutofitScreen::m_screenDefaultRatio / ratio;
    }
}

}  // namespace

float AutofitScreen::GetCurrentScreenRatio() {
    return static_cast<float>(engine::Screen::Width()) / static_cast<float>(engine::Screen::Height());
}

void AutofitScreen::Awake() {
    _camera = GetNode().Get<engine::Camera>();
}

void AutofitScreen::Start() {
    const float ratio = GetCurrentScreenRatio();
    WidenView(*_camera, ratio);
    if (fitDistance) {
        // A narrower screen lifts the camera, a wider one lowers it, 9:16 leaves it.
        engine::Node& node = _camera->GetNode();
        const engine::Vec2 at = node.Position();
        node.SetPosition({at.x, at.y - (ratio * distance / m_screenDefaultRatio - distance)});
    }
}

void BoundScale::Start() {
    if (const auto camera = engine::Camera::Main()) WidenView(*camera, GetCurrentScreenRatio());
}
