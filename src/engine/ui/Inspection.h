#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Node.h"

// What a player would find on the screen now, in the order of the hierarchy. Slow: for tests and tools.
namespace engine {

struct ControlInfo {
    std::string name;
    Ref<Node> node;
    /// Whether a tap can reach it: it is shown, responds, and is not wholly covered or clipped.
    bool reachable = false;
    Vec2 point{0};  ///< A screen position at which a tap reaches it, if one does.
};

/// Every node with a `ControlName`, inactive ones included.
std::vector<ControlInfo> AllControls();
std::vector<ControlInfo> ReachableControls();
/// The UI's texts that are drawn, without their markup.
std::vector<std::string> VisibleTexts();

}  // namespace engine
