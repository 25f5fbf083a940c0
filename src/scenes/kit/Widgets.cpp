/*
 * Creates the nodes and components from which scenes are put together. Most helpers add a named
 * child, place it through `Put` or stretch it over its parent, and return the new node or
 * component so that the caller can go on setting it up. The image helpers build on each other:
 * rays are an icon, and an icon is an image that keeps its aspect.
 */
#include "scenes/kit/Widgets.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/Layout.h"
#include "game/foundation/fitting/ScaleScreenController.h"
#include "game/foundation/sound/ScrollTicks.h"

namespace scenes {

using engine::Node;

Node& AddCanvas(Node& parent, std::string name, int order) {
    return MakeCanvas(parent.AddChild(std::move(name)), order);
}

Node& MakeCanvas(Node& node, int order) {
    node.Add<engine::Canvas>().sortingOrder = order;
    node.Add<engine::CanvasScaler>();
    node.Add<ScaleScreenController>();  // a taller screen keeps the reference width, a wider one its height
    return node;
}

Node& AddRect(Node& parent, std::string name, const Place& place) {
    return Put(parent.AddChild(std::move(name)), place);
}

Node& AddStretched(Node& parent, std::string name, engine::Vec2 margin) {
    Node& node = parent.AddChild(std::move(name));
    node.GetOrAdd<engine::RectTransform>().Stretch(margin);
    return node;
}

// The pivot is always the middle, so `at` places the centre whatever the anchor. A size of {520,
// 150} at {0, 150} from `kBottom` covers 75 to 225 above the parent's bottom edge. A node that
// already has a `RectTransform` keeps it and is placed anew.
Node& Put(Node& node, const Place& place) {
    node.GetOrAdd<engine::RectTransform>()
        .SetAnchor(place.anchor)
        .SetPivot({0.5f, 0.5f})
        .SetSizeDelta(place.size)
        .SetAnchoredPosition(place.at);
    return node;
}

engine::Image& AddImage(Node& parent, std::string_view art, const Place& place) {
    // The node is named after the last part of the path: "ui/panel" gives "panel". Without a slash
    // `rfind` returns `npos`, and adding 1 wraps to 0, which keeps the whole name.
    Node& node = AddRect(parent, art.empty() ? "Image" : std::string(art.substr(art.rfind('/') + 1)), place);
    auto& image = node.Add<engine::Image>();
    if (!art.empty()) image.sprite = Art(art);
    return image;
}

engine::Image& AddIcon(Node& parent, std::string_view art, const Place& place) {
    engine::Image& icon = AddImage(parent, art, place);
    icon.preserveAspect = true;
    return icon;
}

engine::Text& AddLabel(Node& parent, std::string text, const Place& place, const engine::TextStyle& style) {
    auto& label = AddRect(parent, "Label", place).Add<engine::Text>();
    label.style = style;
    label.SetText(std::move(text));
    return label;
}

engine::Image& AddBackdrop(Node& parent) {
    auto& backdrop = AddStretched(parent, "Backdrop").Add<engine::Image>();
    backdrop.color = kBackdrop;
    backdrop.raycastTarget = true;
    return backdrop;
}

engine::Image& AddRays(Node& parent, const Place& place) {
    engine::Image& rays = AddIcon(parent, kRaysArt, place);
    rays.color = kWhite.WithAlpha(0.6f);
    // A whole turn ends at the angle where it began, and linear easing keeps the speed even, so
    // the endless loop shows no seam.
    engine::tween::Rotate(rays.GetNode(), -360, 24)
        .SetEase(engine::Ease::Linear)
        .SetLoops(engine::Tween::kForever);
    return rays;
}

engine::ScrollView& AddScrollView(Node& parent, const Place& place) {
    Node& view = AddRect(parent, "ScrollView", place);
    auto& scroll = view.Add<engine::ScrollView>();
    Node& content = view.AddChild("Content");
    auto& rect = content.Add<engine::RectTransform>();
    // The content spans the view's width along its top edge. With the pivot at its own top, a
    // change of height moves only the bottom, so a longer list grows downwards. It starts as tall
    // as the view.
    rect.SetAnchors({0, 1}, {1, 1})
        .SetPivot({0.5f, 1})
        .SetSizeDelta({0, place.size.y})
        .SetAnchoredPosition({0, 0});
    content.Add<engine::ContentSizeFitter>();
    scroll.content = rect;
    view.Add<ScrollTicks>().content = rect;
    return scroll;
}

}  // namespace scenes
