/*
 * Turns pointer input into calls on UI handlers and answers which node lies under a screen point.
 * A cast gathers the targets of the canvases into a topmost-first list and tests the point against
 * them in that order. HandleInput takes each button through Begin, Move and End, which share a
 * Press that holds the nodes still owed an event. The wheel has no such state and is sent on its
 * own. Every delivery goes through Send, which passes over a node that has died since the press.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/core/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasSystem.h"
#include "engine/ui/CanvasWalk.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Mask.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Selectable.h"

namespace engine {
namespace {

/// How far the pointer goes before a press becomes a drag, in units of the reference canvas.
constexpr float kDragThreshold = 24;

// Takes null, so the result of a component lookup can be passed straight in.
bool Enabled(const Component* component) {
    return component && component->IsActiveAndEnabled();
}

/// Whether the node stops the pointer anywhere: a scroll view always catches it over its window, a
/// graphic when it is a target, and a control without a graphic over its rectangle.
bool IsTarget(Node& node) {
    // An enabled graphic decides alone: with raycastTarget off, the node is no target even if it
    // has an enabled Selectable. The Selectable counts only when the graphic is absent or
    // disabled.
    const auto* graphic = node.Get<Graphic>();
    return Enabled(node.Get<ScrollView>()) ||
           (Enabled(graphic) ? graphic->raycastTarget : Enabled(node.Get<Selectable>()));
}

// Each handler is checked right before its own call, because an earlier one in the same loop may
// have switched it off.
template <class Handler, class... Args>
void Send(Node* node, void (Handler::*hook)(Args...), const PointerEventData& eventData) {
    if (!node || !node->IsAlive()) return;
    for (const Ref<Component>& handler : HandlersOn<Handler>(*node)) {
        if (handler && handler->IsActiveAndEnabled())
            (dynamic_cast<Handler*>(handler.Get())->*hook)(eventData);
    }
}

// The threshold in screen pixels, scaled by the tighter axis: 24 on a 1080 by 1920 screen, 12 on
// one of 540 by 1920, where the ratios are 0.5 and 1.
float DragThreshold() {
    const Vec2 ratio = Screen::Size() / Vec2(1080, 1920);
    return kDragThreshold * std::min(ratio.x, ratio.y);
}

}  // namespace

RaycastTargets::RaycastTargets() {
    const auto* canvases = Engine::Find<CanvasSystem>();
    if (!canvases) return;
    for (Canvas* canvas : canvases->InputOrder()) {
        // Each canvas is gathered apart so that only the order within it is reversed; the canvases
        // themselves stay in input order.
        std::vector<Target> onCanvas;
        WalkCanvas(*canvas, [&](Node& node, const CanvasState& state, std::span<const CanvasClip> clips) {
            // A group that lets the pointer through takes all under it out of the cast.
            if (!state.blocksRaycasts) return false;
            const auto* rect = node.Get<RectTransform>();
            // True keeps the walk going, since a node that is no target may still have targets
            // under it.
            if (!rect || !IsTarget(node)) return true;
            // Nodes that are closing are entered too, with responds off, so that they still cover
            // what lies beneath.
            Target& target = onCanvas.emplace_back(
                Target{&node, !state.closing, state.world.Inverse(), rect->LocalRect(), {}, std::nullopt});
            for (const CanvasClip& clip : clips) target.clips.push_back(clip.worldBounds);
            // The hole is measured in the space of the cutout's target, not of this node, so it
            // needs an inverse of its own.
            if (const auto* graphic = node.Get<Graphic>(); Enabled(graphic) && graphic->cutout) {
                target.hole = {graphic->cutout->Target().GetNode().WorldTransform().Inverse(),
                               graphic->cutout->Hole()};
            }
            return true;
        });
        // Later on a canvas lies above.
        _targets.insert(_targets.end(), std::make_move_iterator(onCanvas.rbegin()),
                        std::make_move_iterator(onCanvas.rend()));
    }
}

// The rectangle is tested in the node's own space, which allows for rotation and scale, while the
// clips are compared in the world.
bool RaycastTargets::Target::Hits(Vec2 world) const {
    if (!rect.Contains(toLocal.Apply(world))) return false;
    for (const Rect& clip : clips) {
        if (!clip.Contains(world)) return false;
    }
    // Clicks pass through a cut-out hole.
    return !hole || !hole->second.Contains(hole->first.Apply(world));
}

std::vector<RaycastResult> RaycastTargets::At(Vec2 screen) const {
    std::vector<RaycastResult> results;
    const Vec2 world = Canvas::ScreenToWorld(screen);
    for (const Target& target : _targets) {
        if (target.Hits(world)) results.push_back({target.node, target.responds});
    }
    return results;
}

// Stops at the first hit and ignores whether it responds, so a node of a closing popup can be the
// answer.
Node* RaycastTargets::Topmost(Vec2 screen) const {
    const Vec2 world = Canvas::ScreenToWorld(screen);
    for (const Target& target : _targets) {
        if (target.Hits(world)) return target.node;
    }
    return nullptr;
}

// Gathers the targets anew on each call, so the cast at a release sees what has changed since the
// press.
std::vector<RaycastResult> EventSystem::RaycastAll(Vec2 screen) {
    return RaycastTargets().At(screen);
}

Node* EventSystem::Raycast(Vec2 screen) {
    const auto results = RaycastAll(screen);
    return results.empty() ? nullptr : results.front().node.Get();
}

// Only the front result is looked at. If it does not respond the answer is null, not the next
// target down, so a press never falls through a closing popup.
Node* EventSystem::RaycastResponding(Vec2 screen) {
    const auto results = RaycastAll(screen);
    return results.empty() || !results.front().responds ? nullptr : results.front().node.Get();
}

void EventSystem::HandleInput() {
    for (PointerButton button : {PointerButton::Primary, PointerButton::Secondary}) {
        Press& press = _presses[std::size_t(button)];
        if (Input::PointerDown(button)) {
            Begin(press, button);
        } else if (press.held) {
            // Move comes before End, so the release carries the latest position and a drag that
            // crosses the threshold in this very frame still begins.
            Move(press);
            if (Input::PointerUp(button)) End(press);
        }
    }
    const Vec2 wheel = Input::Wheel();
    if (wheel != Vec2(0)) {
        PointerEventData eventData;
        eventData.position = eventData.pressPosition = Input::PointerPosition();
        eventData.scrollDelta = wheel;
        eventData.target = RaycastResponding(eventData.position);
        Send(FindHandler<IScrollHandler>(eventData.target.Get()), &IScrollHandler::OnScroll, eventData);
    }
}

void EventSystem::Begin(Press& press, PointerButton button) {
    // Drops whatever an earlier press left behind. A press over nothing is still held, but its
    // nodes stay null, so Move and End deliver nothing.
    press = {};
    press.held = true;
    PointerEventData& eventData = press.event;
    eventData.button = button;
    eventData.position = eventData.pressPosition = Input::PointerPosition();
    Node* target = RaycastResponding(eventData.position);
    eventData.target = target;
    if (!target) return;
    // The receivers are settled before OnPointerDown is sent, so what that call changes in the
    // hierarchy does not alter who hears the rest.
    press.up = FindHandler<IPointerUpHandler>(target);
    press.click = FindHandler<IPointerClickHandler>(target);
    if (button == PointerButton::Primary) press.drag = FindHandler<IDragHandler>(target);
    Send(FindHandler<IPointerDownHandler>(target), &IPointerDownHandler::OnPointerDown, eventData);
}

void EventSystem::Move(Press& press) {
    PointerEventData& eventData = press.event;
    const Vec2 position = Input::PointerPosition();
    eventData.delta = position - eventData.position;
    eventData.position = position;
    // The distance is taken from where the press began, so slow movement adds up: at a threshold
    // of 24 pixels, steps of 10 start the drag on the third, at 30.
    if (!press.dragging && press.drag &&
        glm::distance(position, eventData.pressPosition) >= DragThreshold()) {
        press.dragging = true;
        // With the click forgotten, a drag that returns to its starting point does not end as a
        // click.
        press.click = nullptr;
        // The dragged node takes the press over from a control inside it, which is told it has ended.
        if (press.up && press.up != press.drag) {
            Send(press.up.Get(), &IPointerUpHandler::OnPointerUp, eventData);
            press.up = nullptr;
        }
        Send(press.drag.Get(), &IDragHandler::OnBeginDrag, eventData);
        // The first OnDrag follows at once, with the movement of this frame only; the whole way is
        // position less pressPosition. Later frames without movement send nothing.
        Send(press.drag.Get(), &IDragHandler::OnDrag, eventData);
    } else if (press.dragging && eventData.delta != Vec2(0)) {
        Send(press.drag.Get(), &IDragHandler::OnDrag, eventData);
    }
}

void EventSystem::End(Press& press) {
    PointerEventData eventData = press.event;
    eventData.delta = Vec2(0);
    press.held = false;
    Send(press.up.Get(), &IPointerUpHandler::OnPointerUp, eventData);
    // The click handlers are compared, not the nodes hit, so a press on one child of a button and
    // a release on another still click it.
    if (press.click && FindHandler<IPointerClickHandler>(Raycast(eventData.position)) == press.click.Get()) {
        Send(press.click.Get(), &IPointerClickHandler::OnPointerClick, eventData);
    }
    if (press.dragging) Send(press.drag.Get(), &IDragHandler::OnEndDrag, eventData);
    press = {};
}

}  // namespace engine
