#pragma once

#include <functional>
#include <span>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class Canvas;
class Node;
class Renderer;
class Sprite;

/// A rectangle that clips what lies under a mask or a scroll view.
struct CanvasClip {
    const Node* owner = nullptr;
    Rect rect;                      ///< In the owner's coordinates.
    Transform2D drawn;              ///< The owner's transform as it is drawn.
    Rect worldBounds;               ///< Where it clips the pointer.
    const Sprite* shape = nullptr;  ///< The mask's picture, for a graphic drawn outside it.
    float borderScale = 1;
};

/// What a node inherits from the nodes above it on the canvas.
struct CanvasState {
    Transform2D world;  ///< From the node's coordinates to the world.
    Transform2D drawn;  ///< The same with the shift of pressed buttons, for drawing.
    float alpha = 1;
    bool grey = false;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool closing = false;  ///< Within a popup that is closing.
};

/// Walks one canvas in drawing order, leaving out inactive nodes and nested canvases, which are walked
/// by themselves. The visitor returns false to pass over the node's children. It must leave the
/// hierarchy alone.
using CanvasVisitor = std::function<bool(Node&, const CanvasState&, std::span<const CanvasClip>)>;
void WalkCanvas(Canvas& canvas, const CanvasVisitor& visit);

/// Draws a canvas's graphics, parents before children.
void DrawCanvas(Canvas& canvas, Renderer& renderer);

/// The state of a node as the walk would find it, and its clips; false if it is not shown on an
/// enabled canvas at all.
bool StateOf(Node& node, CanvasState& state, std::vector<CanvasClip>& clips);

}  // namespace engine
