/*
 * Runs the layout pass that sizes and places UI rectangles. Controllers add themselves to one
 * shared state when enabled, and changes mark that state dirty. Run then arranges the controllers
 * from the outermost inwards, first all widths and then all heights. PreferredLength supplies the
 * length that a node asks for, which ContentSizeFitter applies to its own node.
 */
#include "engine/ui/Layout.h"

#include <algorithm>
#include <vector>

#include "engine/Engine.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/LayoutSystem.h"

namespace engine {
namespace {

// A root has depth 0, its children 1.
int Depth(const Node& node) {
    int depth = 0;
    for (const Node* parent = node.Parent(); parent; parent = parent->Parent()) ++depth;
    return depth;
}

}  // namespace

struct LayoutSystem::State : System {
    std::vector<LayoutController*> controllers;  ///< The enabled ones.
    // Starts at the largest value, which the hierarchy's version is not expected to match.
    std::uint64_t seenHierarchy = ~std::uint64_t(0);
    bool dirty = true;
    bool running = false;
};

LayoutSystem::State& LayoutSystem::Get() {
    return Engine::Use<State>();
}

void LayoutSystem::MarkDirty() {
    Get().dirty = true;
}

void LayoutSystem::SizeChanged() {
    State& state = Get();
    // Sizes that the pass itself sets are ignored; otherwise each pass would call for another.
    if (!state.running) state.dirty = true;
}

void LayoutSystem::Run() {
    State& state = Get();
    if (state.running || (!state.dirty && state.seenHierarchy == Node::HierarchyVersion())) return;
    state.running = true;
    // Outer before inner, so that each lays out its children in the size that it has just been given;
    // on one node a fitter sizes the node before its group fills it.
    std::vector<LayoutController*> order = state.controllers;
    // Controllers that tie keep the order in which they were enabled.
    std::ranges::stable_sort(order, [](const LayoutController* a, const LayoutController* b) {
        const int depthA = Depth(a->GetNode()), depthB = Depth(b->GetNode());
        if (depthA != depthB) return depthA < depthB;
        return dynamic_cast<const ContentSizeFitter*>(a) && !dynamic_cast<const ContentSizeFitter*>(b);
    });
    // Heights wait for all the widths, because the height of a wrapped text depends on its width.
    for (int axis : {0, 1}) {
        for (LayoutController* controller : order) {
            if (controller->IsAlive() && controller->IsActiveAndEnabled()) controller->Arrange(axis);
        }
    }
    state.running = false;
    state.dirty = false;
    // Read after the pass, so nodes that the pass itself adds do not set off another.
    state.seenHierarchy = Node::HierarchyVersion();
}

// Marking comes first, or Run could return without doing anything. The pass covers all enabled
// controllers, not only this one, and a call from within a running pass returns at once.
void LayoutController::Rebuild() {
    LayoutSystem::MarkDirty();
    LayoutSystem::Run();
}

void LayoutController::OnEnable() {
    LayoutSystem::Get().controllers.push_back(this);
    LayoutSystem::MarkDirty();
}

void LayoutController::OnDisable() {
    std::erase(LayoutSystem::Get().controllers, this);
    LayoutSystem::MarkDirty();
}

void LayoutElement::SetPreferredSize(Vec2 size) {
    // Setting the same size again costs no new pass.
    if (size == _preferred) return;
    _preferred = size;
    LayoutSystem::MarkDirty();
}

void ContentSizeFitter::Arrange(int axis) {
    if (!(axis == 0 ? fitWidth : fitHeight)) return;
    RectTransform& rect = GetRect();
    Vec2 size = rect.Size();
    size[axis] = PreferredLength(rect, axis);
    if (size != rect.Size()) rect.SetSize(size);
}

float PreferredLength(const RectTransform& rect, int axis) {
    const Node& node = rect.GetNode();
    const auto* element = node.Get<LayoutElement>();
    // Each axis is judged alone: a preferred size of 200 by -1 fixes the width and leaves the
    // height to the group or graphic below.
    if (element && element->IsActiveAndEnabled() && element->PreferredSize()[axis] >= 0) {
        return element->PreferredSize()[axis];
    }
    const auto* group = node.Get<LayoutGroup>();
    if (group && group->IsActiveAndEnabled()) return group->ContentLength(axis);
    const auto* graphic = node.Get<Graphic>();
    if (graphic && graphic->IsActiveAndEnabled()) {
        // A width is asked for with 0, meaning unbounded; a height is asked for at the width
        // already set.
        return graphic->PreferredSize(axis == 0 ? 0 : rect.Size().x)[axis];
    }
    return rect.Size()[axis];
}

}  // namespace engine
