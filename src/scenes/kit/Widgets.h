#pragma once

#include <string>

#include "engine/core/Node.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "scenes/kit/Style.h"

namespace scenes {

inline constexpr engine::Vec2 kCenter{0.5f, 0.5f}, kTop{0.5f, 1}, kBottom{0.5f, 0}, kLeft{0, 0.5f},
    kRight{1, 0.5f}, kTopLeft{0, 1}, kTopRight{1, 1}, kBottomLeft{0, 0}, kBottomRight{1, 0};

/// Where a widget goes: its centre lies at `at` from the parent's `anchor`, y up.
struct Place {
    engine::Vec2 at{0};
    engine::Vec2 size{kSmallestControl};
    engine::Vec2 anchor = kCenter;
};

/// A screen-sized canvas in reference units.
engine::Node& AddCanvas(engine::Node& parent, std::string name, int order = engine::Canvas::kDefaultOrder);
/// Makes that node, such as a template's root, a canvas.
engine::Node& MakeCanvas(engine::Node& node, int order = engine::Canvas::kDefaultOrder);

/// An empty rectangle.
engine::Node& AddRect(engine::Node& parent, std::string name, const Place& place);
/// An empty rectangle that fills its parent but for a margin.
engine::Node& AddStretched(engine::Node& parent, std::string name, engine::Vec2 margin = engine::Vec2(0));
/// Gives an existing node its rectangle.
engine::Node& Put(engine::Node& node, const Place& place);

/// A picture over the whole rectangle; frames and plates are nine-sliced. `art` may be empty.
engine::Image& AddImage(engine::Node& parent, std::string_view art, const Place& place);
/// A picture that keeps its shape.
engine::Image& AddIcon(engine::Node& parent, std::string_view art, const Place& place);
engine::Text& AddLabel(engine::Node& parent, std::string text, const Place& place,
                       const engine::TextStyle& style = Ink());

/// Dims and blocks all that lies beneath.
engine::Image& AddBackdrop(engine::Node& parent);
/// Slowly turning rays, to set behind a reward.
inline constexpr const char* kRaysArt = "ui/rays";
engine::Image& AddRays(engine::Node& parent, const Place& place);
/// A vertical list. Give its `content` a layout group; the content's height follows.
engine::ScrollView& AddScrollView(engine::Node& parent, const Place& place);

}  // namespace scenes
