/*
 * Lays root screen canvases over the main camera's view and converts points between canvas, world
 * and screen. Fit does the work: it sizes the rectangle in canvas units, then places and scales
 * the node so that the rectangle covers the view. It runs on attaching and enabling, when a scaler
 * is attached or changed, and over the enabled canvases listed in CanvasSystem. World canvases and
 * nested ones are left as they are.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/core/Node.h"
#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/ui/CanvasSystem.h"
#include "engine/ui/CanvasWalk.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/LayoutSystem.h"

namespace engine {

Canvas::Canvas(Mode mode) : _mode(mode) {
    sortingOrder = kDefaultOrder;
}

float Canvas::ScaleFactor() const {
    // A nested canvas takes the root's factor, so a scaler on its own node has no effect. The cast
    // only gives access to RootCanvas, which changes nothing.
    if (!IsRoot()) return const_cast<Canvas*>(this)->RootCanvas().ScaleFactor();
    const auto* scaler = GetNode().Get<CanvasScaler>();
    return scaler ? scaler->ScaleFactor() : 1;
}

Canvas& Canvas::RootCanvas() {
    Canvas* root = this;
    // Goes on to the top of the hierarchy instead of stopping at the first canvas found, so the
    // outermost one wins.
    for (Node* node = GetNode().Parent(); node; node = node->Parent()) {
        if (auto* canvas = node->Get<Canvas>()) root = canvas;
    }
    return *root;
}

bool Canvas::IsRoot() const {
    const Node* parent = GetNode().Parent();
    return !parent || !parent->GetInParent<Canvas>();
}

Vec2 Canvas::ScreenToWorld(Vec2 screen) {
    const Ref<Camera> camera = Camera::Main();
    return camera ? camera->ScreenToWorld(screen) : screen;
}

Vec2 Canvas::WorldToScreen(Vec2 world) {
    const Ref<Camera> camera = Camera::Main();
    return camera ? camera->WorldToScreen(world) : world;
}

Vec2 Canvas::CanvasToWorld(Vec2 point) const {
    return GetNode().WorldTransform().Apply(point);
}

Vec2 Canvas::WorldToCanvas(Vec2 world) const {
    return GetNode().WorldTransform().Inverse().Apply(world);
}

void Canvas::ForceUpdateCanvases() {
    for (Canvas* canvas : Engine::Use<CanvasSystem>()._canvases) canvas->Fit();
    LayoutSystem::Run();
}

void Canvas::Draw(Renderer& renderer, const Camera& camera) {
    // A screen canvas lies over the main camera's view; pictures of other cameras leave it out.
    if (_mode == Mode::Screen && Camera::Main().Get() != &camera) return;
    DrawCanvas(*this, renderer);
}

void Canvas::OnAttach() {
    // Must come before Fit, which uses the rectangle without a check.
    _rect = &GetNode().GetOrAdd<RectTransform>();
    Engine::Use<EventSystem>();
    Fit();
}

void Canvas::OnEnable() {
    Drawable::OnEnable();
    Engine::Use<CanvasSystem>()._canvases.push_back(this);
    Fit();
}

void Canvas::OnDisable() {
    Drawable::OnDisable();
    std::erase(Engine::Use<CanvasSystem>()._canvases, this);
}

void Canvas::Fit() {
    if (_mode == Mode::World || !IsRoot()) return;
    const float factor = ScaleFactor();
    const Vec2 size = Screen::Size() / factor;
    if (_rect->AnchorMin() != Vec2(0.5f) || _rect->AnchorMax() != Vec2(0.5f)) _rect->SetAnchor(Vec2(0.5f));
    if (_rect->Pivot() != Vec2(0.5f)) _rect->SetPivot(Vec2(0.5f));
    if (_rect->SizeDelta() != size) _rect->SetSizeDelta(size);

    // The canvas covers the camera's view exactly: a canvas unit is `factor` pixels.
    Node& node = GetNode();
    const Ref<Camera> camera = Camera::Main();
    const Vec2 centre = camera ? camera->GetNode().Position() : Screen::Size() / 2.f;
    // The orthographic size is half the height of the view, so a size of 5 on a screen 2000 pixels
    // high makes a pixel 10 / 2000 = 0.005 world units.
    const float worldPerPixel = camera ? 2 * camera->orthographicSize / Screen::Size().y : 1;
    const Vec2 above = node.Parent() ? node.Parent()->WorldScale() : Vec2(1);
    node.SetPosition(centre);
    node.SetLocalRotation(0);
    // The parent's world scale is divided out, so the canvas keeps its size in the view however
    // the nodes above it are scaled.
    node.SetLocalScale(Vec2(worldPerPixel * factor) / above);
}

void CanvasScaler::SetMatch(float match) {
    _match = std::clamp(match, 0.f, 1.f);
    _matchSet = true;
    if (auto* canvas = GetNode().Get<Canvas>()) canvas->Fit();
}

float CanvasScaler::ScaleFactor() const {
    const Vec2 ratio = Screen::Size() / kReferenceResolution;
    // The smaller ratio lets both sides fit: a screen of 1080 by 2400 has the ratios 1 and 1.25
    // and gets 1.
    if (!_matchSet) return std::min(ratio.x, ratio.y);
    // Between the two in proportion, as the eye sees sizes.
    return std::exp(std::lerp(std::log(ratio.x), std::log(ratio.y), _match));
}

// The canvas may have been fitted before its scaler came, so it is fitted again with the new
// factor.
void CanvasScaler::OnAttach() {
    if (auto* canvas = GetNode().Get<Canvas>()) canvas->Fit();
}

}  // namespace engine
