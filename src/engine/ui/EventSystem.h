#pragma once

#include <array>
#include <optional>
#include <utility>
#include <vector>

#include "engine/core/System.h"
#include "engine/ui/PointerEvents.h"

namespace engine {

struct RaycastResult {
    Ref<Node> node;
    bool responds = true;  ///< False within a popup that is closing: it blocks, but hears nothing.
};

/// The raycast targets of every canvas as they stand now, taken in one walk, so that many points can be
/// cast against them without walking the canvases again. Holds while nothing on a canvas changes.
class RaycastTargets {
public:
    RaycastTargets();

    /// The targets at a screen position, topmost first.
    std::vector<RaycastResult> At(Vec2 screen) const;
    /// The topmost of them, or null.
    Node* Topmost(Vec2 screen) const;

private:
    struct Target {
        Node* node;
        bool responds;
        Transform2D toLocal;  ///< From the world to the node's rectangle.
        Rect rect;
        std::vector<Rect> clips;                           ///< In the world.
        std::optional<std::pair<Transform2D, Rect>> hole;  ///< A cut-out that lets clicks through.

        bool Hits(Vec2 world) const;
    };

    std::vector<Target> _targets;  ///< Topmost first.
};

/// Turns the pointer into the UI's events. The first canvas brings it to life.
class EventSystem : public System {
public:
    /// The raycast targets at a screen position, topmost first.
    static std::vector<RaycastResult> RaycastAll(Vec2 screen);
    /// The topmost of them, or null.
    static Node* Raycast(Vec2 screen);
    /// The topmost of them if it responds to the pointer, else null.
    static Node* RaycastResponding(Vec2 screen);
    static bool IsPointerOverUi() { return Raycast(Input::PointerPosition()) != nullptr; }

    void HandleInput() override;

private:
    /// One button, from its press to its release.
    struct Press {
        PointerEventData event;
        Ref<Node> up, click, drag;  ///< Who is still to hear of each.
        bool held = false;
        bool dragging = false;
    };

    static void Begin(Press& press, PointerButton button);
    static void Move(Press& press);
    static void End(Press& press);

    std::array<Press, 2> _presses;
};

}  // namespace engine
