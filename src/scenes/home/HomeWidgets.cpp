/*
 * Sets up two layouts for home popups: a panel stretched between margins and a column that grows
 * with its children.
 */
#include "scenes/home/HomeWidgets.h"

#include "engine/ui/Layout.h"

namespace scenes {

void FitTall(engine::Node& panel, float width, float top, float bottom) {
    // With the default margins of 260 and 200, the panel is 460 shorter than its parent and its
    // centre moves 30 down.
    panel.GetOrAdd<engine::RectTransform>()
        .SetAnchors({0.5f, 0}, {0.5f, 1})
        .SetSizeDelta({width, -(top + bottom)})
        .SetAnchoredPosition({0, (bottom - top) / 2});
}

engine::VerticalLayoutGroup& AddColumn(engine::Node& node, float spacing) {
    auto& layout = node.Add<engine::VerticalLayoutGroup>();
    layout.spacing = spacing;
    // Without the fitter the node would keep its authored height, which callers may give as 0.
    node.Add<engine::ContentSizeFitter>();
    return layout;
}

}  // namespace scenes
