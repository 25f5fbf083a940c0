/*
 * Keeps the layers sorted from bottom to top and answers drawing, input and reports from what they
 * show at that moment. Compose has the visible layers fill a fresh Sketch, which drawing, hit
 * tests and the lists of controls and texts then read. What lasts between calls is the layer list,
 * the laid-out texts and the pressed rectangle, which ties a Press to the Move and Release after
 * it.
 */
#include "desktop/overlay/Overlay.h"

#include <algorithm>
#include <utility>

#include "desktop/overlay/OverlayLayer.h"
#include "desktop/overlay/Sketch.h"

namespace desktop {

using engine::Rect;
using engine::Vec2;

/// The texts in the order of drawing, kept so that they are not laid out again every frame.
struct Overlay::Lettering {
    std::vector<engine::TextBlock> blocks;
};

Overlay::Overlay() : _lettering(std::make_unique<Lettering>()) {}
Overlay::~Overlay() = default;

void Overlay::Add(std::shared_ptr<OverlayLayer> layer) {
    // Stops at the first layer of greater depth, so a new layer lands above those of its own
    // depth: with AdView, Sheet, Toast, another Sheet goes in just before the Toast.
    const auto above =
        std::ranges::find_if(_layers, [&](auto& other) { return other->depth > layer->depth; });
    _layers.insert(above, std::move(layer));
}

void Overlay::Update(float realSeconds) {
    std::erase_if(_layers, [](const auto& layer) { return layer->IsDismissed(); });
    // This walks a copy that shares ownership, so a layer may add others while it advances. Layers
    // out of sight do not age.
    for (const auto& layer : VisibleLayers()) layer->Advance(realSeconds);
}

std::vector<std::shared_ptr<OverlayLayer>> Overlay::VisibleLayers() const {
    std::vector<std::shared_ptr<OverlayLayer>> visible;
    for (const auto& layer : _layers) {
        if (layer->IsDismissed() || !layer->IsVisible()) continue;
        // Whatever was gathered so far lies below: AdView, Sheet, FullScreen, Toast comes out as
        // FullScreen, Toast. A full-screen layer that is itself invisible was skipped above and
        // hides nothing.
        if (layer->depth == OverlayLayer::Depth::FullScreen) visible.clear();
        visible.push_back(layer);
    }
    return visible;
}

Sketch Overlay::Compose() const {
    Sketch sketch(_pressed);
    for (const auto& layer : VisibleLayers()) layer->Compose(sketch);
    return sketch;
}

void Overlay::Draw(engine::Renderer& renderer) {
    const Sketch sketch = Compose();
    const engine::Transform2D toScreen = Sketch::ToScreen();
    auto& blocks = _lettering->blocks;
    std::size_t texts = 0;
    for (const Sketch::Item& item : sketch.Items()) {
        // Centred on the origin, so that the rotation in `place` turns the item about its own
        // middle.
        const Rect box = Rect::Around({0, 0}, item.rect.Size());
        const auto place = toScreen * engine::Transform2D::From(item.rect.Center(), item.degrees);
        if (item.clip) renderer.PushClip(*item.clip, toScreen);
        if (item.text.empty()) {
            renderer.DrawSprite(item.sprite, box, place, item.paint);
        } else {
            // The nth text of a frame uses the nth block, so blocks are added only when a frame
            // has more texts than any before it.
            if (texts == blocks.size()) blocks.emplace_back();
            blocks[texts].Set(item.text, item.style, box);
            renderer.DrawText(blocks[texts++], place);
        }
        if (item.clip) renderer.PopClip();
    }
}

bool Overlay::Covers(Vec2 point) const {
    return Compose().AreaAt(point) != nullptr;
}

bool Overlay::Press(Vec2 point) {
    const Sketch sketch = Compose();
    const Sketch::Area* area = sketch.AreaAt(point);
    _pressed = area ? std::optional(area->rect) : std::nullopt;
    return area != nullptr;
}

// A drag belongs to whoever got its press, wherever it goes from there.
bool Overlay::Move(Vec2 /*point*/) {
    return _pressed.has_value();
}

bool Overlay::Release(Vec2 point) {
    // The press is over before Compose runs, so no button is sunk in this sketch, and the action
    // already finds the overlay without a press.
    const auto pressed = std::exchange(_pressed, std::nullopt);
    if (!pressed) return false;
    const Sketch sketch = Compose();
    const Sketch::Area* area = sketch.AreaAt(point);
    // Each sketch is built anew, so the area is recognised by its rectangle, not its address. A
    // button that has moved since the press does not fire.
    if (area && area->rect == *pressed) area->action();
    return true;
}

bool Overlay::HoldsAppPaused() const {
    return std::ranges::any_of(VisibleLayers(), [](const auto& layer) { return layer->HoldsAppPaused(); });
}

std::vector<OverlayControl> Overlay::Controls() const {
    const Sketch sketch = Compose();
    std::vector<OverlayControl> controls;
    for (const Sketch::Area& area : sketch.Areas()) {
        const Vec2 point = Sketch::ToScreen().Apply(area.rect.Center());
        // Both pointers are into the same sketch, so they can be compared. A control whose centre
        // lies under a later area is left out.
        if (!area.name.empty() && sketch.AreaAt(point) == &area) controls.push_back({area.name, point});
    }
    return controls;
}

std::vector<std::string> Overlay::Texts() const {
    const Sketch sketch = Compose();
    std::vector<std::string> texts;
    for (const Sketch::Item& item : sketch.Items()) {
        if (!item.text.empty()) texts.push_back(item.text);
    }
    return texts;
}

std::vector<std::string> Overlay::VisibleAds() const {
    std::vector<std::string> formats;
    for (const auto& layer : VisibleLayers()) {
        if (const auto format = layer->Format()) formats.emplace_back(platform::NameOf(*format));
    }
    return formats;
}

}  // namespace desktop
