/*
 * Reports which named controls a tap could reach now and which texts can be read on screen.
 * AllControls takes the raycast targets once, and Probe casts sample points of each control
 * against them until one lands on it. VisibleTexts walks the canvases in draw order instead. Both
 * use OpenArea to leave out what is clipped or off the screen.
 */
#include "engine/ui/Inspection.h"

#include "engine/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasSystem.h"
#include "engine/ui/CanvasWalk.h"
#include "engine/ui/ControlName.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

/// Taps are tried at the middle first, then on a grid over the part that is on screen.
constexpr int kGrid = 6;

Rect ScreenBounds(const Rect& world) {
    // The corners are sorted again, since a mapping that flips an axis swaps its minimum and
    // maximum.
    const Vec2 a = Canvas::WorldToScreen(world.min), b = Canvas::WorldToScreen(world.max);
    return {glm::min(a, b), glm::max(a, b)};
}

/// The part of the rectangle that is on screen and not clipped away, in screen pixels.
Rect OpenArea(const RectTransform& rect, const CanvasState& state, std::span<const CanvasClip> clips) {
    // This is the upright box around the transformed rectangle. For a rotated node it is larger
    // than the node itself, so Probe still has to confirm each point with a cast.
    Rect area = ScreenBounds(state.world.Bounds(rect.LocalRect()));
    for (const CanvasClip& clip : clips) area = area.Intersection(ScreenBounds(clip.worldBounds));
    return area.Intersection({{0, 0}, Screen::Size()});
}

// Finds the nearest node with a ControlName, from the hit upwards. A tap on a button's label thus
// counts for the button, but a named child takes the tap from its named parent.
const Node* ControlOf(const Node* hit) {
    for (; hit; hit = hit->Parent()) {
        if (hit->Get<ControlName>()) return hit;
    }
    return nullptr;
}

// Each early return leaves the control marked as unreachable.
void Probe(ControlInfo& info, const RaycastTargets& targets) {
    Node& node = *info.node;
    CanvasState state;
    std::vector<CanvasClip> clips;
    if (!StateOf(node, state, clips)) return;
    if (node.GetInParent<Canvas>()->RootCanvas().GetMode() != Canvas::Mode::Screen) return;
    if (state.alpha <= 0.01f || !state.interactable || !state.blocksRaycasts || state.closing) return;
    // A named node without a Selectable is not ruled out here; the cast decides.
    if (const auto* control = node.Get<Selectable>();
        control && (!control->IsActiveAndEnabled() || !control->IsInteractable())) {
        return;
    }
    const auto* rect = node.Get<RectTransform>();
    if (!rect) return;
    const Rect area = OpenArea(*rect, state, clips);
    if (area.IsEmpty()) return;

    std::vector<Vec2> tries{area.Center()};
    for (int row = 0; row < kGrid; ++row) {
        for (int column = 0; column < kGrid; ++column) {
            // The points are the middles of the cells: over a width of 600 pixels they lie at 50,
            // 150 and so on up to 550.
            tries.push_back(area.min + area.Size() * Vec2(column + 0.5f, row + 0.5f) / float(kGrid));
        }
    }
    for (Vec2 point : tries) {
        if (ControlOf(targets.Topmost(point)) == &node) {
            info.reachable = true;
            info.point = point;
            return;
        }
    }
}

}  // namespace

std::vector<ControlInfo> AllControls() {
    std::vector<ControlInfo> controls;
    const RaycastTargets targets;  // nothing moves while the controls are probed
    for (ControlName* name : SceneManager::FindAll<ControlName>()) {
        if (!name->GetNode().IsAlive()) continue;
        // The reference points into the vector and holds until the next emplace_back, so Probe
        // must be done with it within this turn of the loop.
        ControlInfo& info = controls.emplace_back(ControlInfo{name->name, &name->GetNode()});
        Probe(info, targets);
    }
    return controls;
}

std::vector<ControlInfo> ReachableControls() {
    std::vector<ControlInfo> controls = AllControls();
    std::erase_if(controls, [](const ControlInfo& info) { return !info.reachable; });
    return controls;
}

std::vector<std::string> VisibleTexts() {
    std::vector<std::string> texts;
    const auto* canvases = Engine::Find<CanvasSystem>();
    if (!canvases) return texts;
    for (Canvas* canvas : canvases->DrawOrder()) {
        if (canvas->RootCanvas().GetMode() != Canvas::Mode::Screen) continue;
        WalkCanvas(*canvas, [&](Node& node, const CanvasState& state, std::span<const CanvasClip> clips) {
            // A faded group ends the walk below it, whereas a text that is faded itself is only
            // passed over and its children are still visited.
            if (state.alpha <= 0.01f) return false;
            const auto* text = node.Get<Text>();
            // The two alphas multiply, so 0.1 and 0.05 give 0.005 and the text counts as unseen.
            if (!text || !text->IsActiveAndEnabled() || text->color.a * text->style.color.a <= 0.01f)
                return true;
            if (OpenArea(text->GetRect(), state, clips).IsEmpty()) return true;
            std::string shown = text->ShownText();
            if (!shown.empty()) texts.push_back(std::move(shown));
            return true;
        });
    }
    return texts;
}

}  // namespace engine
