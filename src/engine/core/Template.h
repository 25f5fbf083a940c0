#pragma once

#include <functional>

#include "engine/core/Node.h"

namespace engine {

/// A recipe for an object: it fills the empty node that it is given and returns the part that callers
/// want, usually the main component.
template <class T>
using Template = std::function<T&(Node& root)>;

Node& InstantiateNode(const std::function<void(Node&)>& build, Node* parent);

/// Makes a copy under `parent`, or at the top of the scene. The copy is wired first and wakes inside
/// this call (or with its parent, if that is still asleep); its start comes later.
template <class Recipe>
auto& Instantiate(const Recipe& recipe, Node* parent = nullptr) {
    std::remove_reference_t<std::invoke_result_t<Recipe, Node&>>* made = nullptr;
    InstantiateNode([&](Node& root) { made = &recipe(root); }, parent);
    return *made;
}

/// The same, placed at a world position before it wakes.
template <class Recipe>
auto& Instantiate(const Recipe& recipe, Vec2 position, Node* parent = nullptr) {
    return Instantiate(
        [&](Node & root) -> auto& {
            auto& made = recipe(root);
            root.SetPosition(position);
            return made;
        },
        parent);
}

}  // namespace engine
