/*
 * Walks the nodes of a canvas depth first, handing transforms, alpha, flags and a stack of clips
 * down from parent to child. Inherit gathers what comes from above the starting node and Walk goes
 * on from there, both by way of Apply and PushClip. StateOf takes the same steps for a single
 * node, so that its result agrees with the walk. DrawCanvas is a visitor of the walk that turns
 * state and clips into renderer calls.
 */
#include "engine/ui/CanvasWalk.h"

#include "engine/core/Node.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/Popup.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Selectable.h"

namespace engine {
namespace {

/// Takes in what the node itself adds: its transform, its groups and pressed buttons.
void Apply(Node& node, CanvasState& state) {
    // The local transform is multiplied on the right, so it acts first and the parents' transforms
    // after it.
    const Transform2D local = node.LocalTransform();
    state.world = state.world * local;
    state.drawn = state.drawn * local;
    for (const auto& component : node.Components()) {
        if (!component->IsActiveAndEnabled()) continue;
        if (auto* group = dynamic_cast<CanvasGroup*>(component.get())) {
            // Nested groups multiply: 0.5 within 0.5 leaves 0.25. The flags can only be switched
            // off on the way down, so an inner group cannot undo an outer one.
            state.alpha *= group->alpha;
            state.interactable = state.interactable && group->interactable;
            state.blocksRaycasts = state.blocksRaycasts && group->blocksRaycasts;
        } else if (auto* selectable = dynamic_cast<Selectable*>(component.get())) {
            // Goes into the drawn transform alone. The world transform stays put, so a button that
            // sinks does not slip away from under the pointer.
            state.drawn = state.drawn * selectable->DrawOffset();
            state.grey = state.grey || (!selectable->interactable && selectable->greyWhenDisabled);
        } else if (auto* popup = dynamic_cast<Popup*>(component.get())) {
            state.closing = state.closing || popup->IsClosing();
        }
    }
}

bool Clips(const Node& node) {
    const auto* mask = node.Get<Mask>();
    const auto* view = node.Get<ScrollView>();
    return (mask && mask->IsActiveAndEnabled()) || (view && view->IsActiveAndEnabled());
}

// Returns whether a clip was added, which tells Walk whether to remove one. The clip points to the
// image's sprite and to the node, so it must not outlive them.
bool PushClip(Node& node, const CanvasState& state, std::vector<CanvasClip>& clips) {
    const auto* rect = node.Get<RectTransform>();
    if (!rect || !Clips(node)) return false;
    const auto* image = node.Get<Image>();
    clips.push_back({&node, rect->LocalRect(), state.drawn, state.world.Bounds(rect->LocalRect()),
                     image ? &image->sprite : nullptr, image ? image->borderScale : 1});
    return true;
}

// The state is passed by value, so siblings do not affect each other; the clips are one shared
// stack and must be restored before returning.
void Walk(Node& node, CanvasState state, std::vector<CanvasClip>& clips, const CanvasVisitor& visit) {
    Apply(node, state);
    // The visitor runs before the node's own clip is pushed: a mask clips its children, not its
    // own graphic. Returning here leaves nothing to pop.
    if (!visit(node, state, clips)) return;
    const bool clipped = PushClip(node, state, clips);
    node.ForEachChild([&](Node& child) {
        if (child.IsActiveInHierarchy() && !child.Get<Canvas>()) Walk(child, state, clips, visit);
    });
    if (clipped) clips.pop_back();
}

/// The state and clips that the nodes above `node` hand down to it; false if a canvas above is off.
bool Inherit(Node& node, CanvasState& state, std::vector<CanvasClip>& clips) {
    std::vector<Node*> above;
    for (Node* parent = node.Parent(); parent; parent = parent->Parent()) above.push_back(parent);
    // From the outermost node inwards, since each transform and clip builds on those above it.
    for (auto it = above.rbegin(); it != above.rend(); ++it) {
        Node& parent = **it;
        // A disabled canvas hides nested canvases too, even enabled ones. State and clips are then
        // only partly filled and must not be used.
        if (const auto* canvas = parent.Get<Canvas>(); canvas && !canvas->IsEnabled()) return false;
        Apply(parent, state);
        PushClip(parent, state, clips);
    }
    return true;
}

}  // namespace

void WalkCanvas(Canvas& canvas, const CanvasVisitor& visit) {
    Node& node = canvas.GetNode();
    if (!node.IsActiveInHierarchy() || !canvas.IsEnabled()) return;
    CanvasState state;
    std::vector<CanvasClip> clips;
    if (Inherit(node, state, clips)) Walk(node, state, clips, visit);
}

bool StateOf(Node& node, CanvasState& state, std::vector<CanvasClip>& clips) {
    // Only the nearest canvas is checked here; Inherit checks those on the nodes above.
    const auto* canvas = node.GetInParent<Canvas>();
    if (!node.IsActiveInHierarchy() || !canvas || !canvas->IsEnabled()) return false;
    if (!Inherit(node, state, clips)) return false;
    Apply(node, state);
    return true;
}

void DrawCanvas(Canvas& canvas, Renderer& renderer) {
    // Clips are pushed on the renderer only when a graphic needs them, and popped when one does not.
    std::vector<const Node*> applied;
    // Keeps the outer clips that both stacks share and replaces the rest: with A and B applied and
    // A and C wanted, it pops B and pushes C. Neighbours under the same mask thus need no calls.
    const auto sync = [&](std::span<const CanvasClip> wanted) {
        std::size_t common = 0;
        while (common < applied.size() && common < wanted.size() && applied[common] == wanted[common].owner) {
            ++common;
        }
        for (; applied.size() > common; applied.pop_back()) renderer.PopClip();
        for (std::size_t i = common; i < wanted.size(); ++i) {
            renderer.PushClip(wanted[i].rect, wanted[i].drawn);
            applied.push_back(wanted[i].owner);
        }
    };

    WalkCanvas(canvas, [&](Node& node, const CanvasState& state, std::span<const CanvasClip> clips) {
        // Alpha is a product down the hierarchy, so nothing below can become visible again and the
        // children are passed over.
        if (state.alpha <= 0) return false;
        Graphic* graphic = node.Get<Graphic>();
        if (!graphic || !graphic->IsActiveAndEnabled()) return true;
        const auto* mask = node.Get<Mask>();
        if (mask && mask->IsActiveAndEnabled() && !mask->showMaskGraphic) return true;

        const bool outside = graphic->DrawsOutsideMask() && !clips.empty();
        // A graphic drawn outside its mask gives up the nearest clip and gets that area cut out
        // instead; the outer clips still hold.
        sync(outside ? clips.first(clips.size() - 1) : clips);
        if (outside) {
            const CanvasClip& nearest = clips.back();
            renderer.PushCutout(nearest.shape ? *nearest.shape : Sprite(), nearest.rect, nearest.drawn,
                                {.borderScale = nearest.borderScale});
        }
        const CutoutMask* hole = graphic->cutout.Get();
        if (hole) {
            renderer.PushCutout(hole->shape, hole->Hole(), hole->Target().GetNode().WorldTransform(),
                                {.borderScale = hole->borderScale});
        }
        Color tint = graphic->color;
        tint.a *= state.alpha;
        graphic->Draw({renderer, state.drawn, tint, state.grey});
        // Both cutouts are for this graphic alone and come off before the next one, the last
        // pushed first.
        if (hole) renderer.PopCutout();
        if (outside) renderer.PopCutout();
        return true;
    });
    // Wanting no clips pops all that remain, so the renderer's clip stack is left as it was found.
    sync({});
}

}  // namespace engine
