#include "game/foundation/fitting/ScaleScreenController.h"

#include "engine/core/Screen.h"

namespace {

constexpr float kMatchWidth = 0, kMatchHeight = 1, kMatchBoth = 0.5f;

}  // namespace

void ScaleScreenController::Awake() {
    _canvasScaler = GetNode().Get<engine::CanvasScaler>();
    ScaleScreen();
}

void ScaleScreenController::Update() {
    if (_update) ScaleScreen();
}

void ScaleScreenController::ScaleScreen() {
    // Compared in single precision on purpose: the reference canvas gives exactly this value.
    constexpr float kReferenceRatio = static_cast<float>(HEIGHT_DEFAULT) / static_cast<float>(WIDTH_DEFAULT);
    engine::Vec2 size = GetNode().GetOrAdd<engine::RectTransform>().Size();
    if (size.x <= 0 || size.y <= 0) size = engine::Screen::Size();  // not laid out yet: the screen's shape
    const float ratio = size.y / size.x;
    if (ratio > kReferenceRatio) _canvasScaler->SetMatch(kMatchWidth);
    if (ratio < kReferenceRatio) _canvasScaler->SetMatch(kMatchHeight);
    if (ratio == kReferenceRatio) _canvasScaler->SetMatch(kMatchBoth);
}
