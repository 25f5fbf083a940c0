#pragma once

#include <array>
#include <vector>

#include "engine/core/System.h"
#include "engine/ui/PointerEvents.h"

namespace engine {

struct RaycastResult {
    Ref<Node> node;
    bool responds = true;  ///< False within a popup that is closing: it blocks, but hears nothing.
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
