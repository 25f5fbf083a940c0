/*
 * Builds the popup that shows the levels on a ring, with an arrow, a radial fill and the next
 * goal's picture in the middle. The TargetCircle component gets the themes, the radius and the
 * parts it moves, together with BuildItem, from which it can make the ring's items. No items are
 * placed here; the holder starts with just the arrow in it.
 */
#include "engine/core/Content.h"
#include "engine/ui/Slider.h"
#include "game/foundation/fitting/IconResize.h"
#include "game/ingame/TargetCircle.h"
#include "game/ingame/TargetCircleItem.h"
#include "scenes/Services.h"
#include "scenes/ingame/IngameViews.h"
#include "scenes/kit/Popups.h"

namespace scenes {

namespace {

constexpr engine::Vec2 kPanelSize{960, 1020};
constexpr float kRing = 780;
// An item 150 wide centred at this radius reaches out to 375, inside the ring's edge at 390.
constexpr float kRadius = 300;
constexpr float kItemSide = 150;

TargetCircleItem& BuildItem(engine::Node& root) {
    root.name = "CircleItem";
    Put(root, {{0, 0}, engine::Vec2(kItemSide)});
    auto& item = root.Add<TargetCircleItem>();
    item.rectTransform = root.Get<engine::RectTransform>();
    engine::Image& picture = AddIcon(root, "", {{0, 0}, engine::Vec2(kItemSide)});
    auto& icon = picture.GetNode().Add<IconResize>();
    icon.image = picture;
    item.image = icon;
    root.SetActive(false);  // shown when the arrow passes
    return item;
}

engine::Popup& BuildTargetCircle(engine::Node& root) {
    root.name = "TargetCircle";
    auto& circle = AddPopupView<TargetCircle>(root);
    engine::Popup& popup = *circle.popup;
    circle.radius = kRadius;
    // The loop must bind by reference: themeDatas stores the address of each catalog entry, not a
    // copy, so the catalog's themes have to stay in place while the popup is in use.
    for (const ObjectThemeData& theme : engine::Content<ObjectCatalog>().themes)
        circle.themeDatas.push_back(&theme);
    const Panel panel = DressPopup(popup, "All levels", {{0, 180}, kPanelSize});

    engine::Node& ring =
        AddRect(panel.node, "Ring", {{0, -50}, engine::Vec2(kRing)});  // centred below the title
    AddImage(ring, "ui/circle", {{0, 0}, engine::Vec2(kRing)}).color = kWhite.WithAlpha(0.6f);
    // A second circle of the same size over the pale one. It fills by angle and starts at 0, so at
    // first only the pale one shows.
    engine::Image& fill = AddImage(ring, "ui/circle", {{0, 0}, engine::Vec2(kRing)});
    fill.color = kBlue.WithAlpha(0.35f);
    fill.fillMethod = engine::Image::Fill::Radial;
    fill.fillAmount = 0;
    auto& slider = ring.Add<engine::Slider>();
    // The slider only displays progress; it takes no input from the player.
    slider.interactable = false;
    slider.maxValue = 10;
    slider.fillImage = fill;
    circle.slider = slider;

    // A holder without size in the ring's centre, so positions inside it are plain offsets from
    // that centre. The arrow starts straight up, at (0, 300).
    engine::Node& holder = AddRect(ring, "Items", {{0, 0}, {0, 0}});
    circle.itemHolder = holder.Get<engine::RectTransform>();
    circle.itemPrefab = BuildItem;
    engine::Image& arrow = AddIcon(holder, "icons/arrow", {{0, kRadius}, {90, 90}});
    circle.arrow = arrow.GetNode().Get<engine::RectTransform>();

    AddLabel(ring, "NEXT GOAL", {{0, 150}, {300, 50}}, Ink(kSmallText));
    engine::Image& target = AddIcon(ring, "", {{0, -30}, {200, 200}});
    auto& targetIcon = target.GetNode().Add<IconResize>();
    targetIcon.image = target;
    circle.targetIcon = targetIcon;
    AddCloseButton(panel.node, ACTION(circle, TargetCircle, ClosePopup));
    AddMrecPlaceholder(root);
    return popup;
}

}  // namespace

engine::Template<engine::Popup> TargetCircleTemplate() {
    return BuildTargetCircle;
}

}  // namespace scenes
