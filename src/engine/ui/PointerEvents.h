#pragma once

#include "engine/core/Input.h"
#include "engine/core/Node.h"

namespace engine {

/// What the pointer did. Positions are screen pixels from the bottom left.
struct PointerEventData {
    PointerButton button = PointerButton::Primary;
    Vec2 position{0};
    Vec2 pressPosition{0};
    Vec2 delta{0};        ///< Since the last frame.
    Vec2 scrollDelta{0};  ///< Notches of the wheel.
    Ref<Node> target;     ///< The raycast target that was pressed.
};

// An event goes to the enabled handlers of its kind on the target that was hit or, if there are none,
// on its nearest ancestor that has one. Derive from these publicly.

class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(const PointerEventData& eventData) = 0;
};

/// Hears the end of a press that began on it: the release, or a drag taken over by another node.
class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(const PointerEventData& eventData) = 0;
};

/// Hears a press and a release on it, of either button, with no drag between them.
class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(const PointerEventData& eventData) = 0;
};

/// Hears the primary pointer move after a press on it, until the release.
class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnBeginDrag(const PointerEventData& /*eventData*/) {}
    virtual void OnDrag(const PointerEventData& eventData) = 0;
    virtual void OnEndDrag(const PointerEventData& /*eventData*/) {}
};

class IScrollHandler {
public:
    virtual ~IScrollHandler() = default;
    virtual void OnScroll(const PointerEventData& eventData) = 0;
};

/// The enabled handlers of a kind on one node.
template <class Handler>
std::vector<Ref<Component>> HandlersOn(const Node& node) {
    std::vector<Ref<Component>> handlers;
    for (const auto& component : node.Components()) {
        if (component->IsActiveAndEnabled() && dynamic_cast<Handler*>(component.get())) {
            handlers.emplace_back(component.get());
        }
    }
    return handlers;
}

/// The node that would get such an event for a hit on `target`, or null.
template <class Handler>
Node* FindHandler(Node* target) {
    while (target && HandlersOn<Handler>(*target).empty()) target = target->Parent();
    return target;
}

}  // namespace engine
