/*
 * Builds the shop popup with its two tabs, a page of object themes and a scrolling page of coin
 * packs, boosters and backgrounds. `AddShop` creates the controller, then the tabs and pages, and
 * stores in it the references it needs to switch between them. The pages give `ShopObject` and
 * `ShopSpecial` builder functions as prefabs, together with the nodes that will hold the results.
 * A builder sizes the root it is handed, adds the item component and wires the component's fields
 * to the new nodes. Prices, names and pictures that vary between items are left blank or as
 * placeholders.
 */
#include <fmt/format.h>

#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/LayoutGroup.h"
#include "game/ads/NativeAdsUI.h"
#include "game/home/shop/ShopController.h"
#include "game/home/shop/ShopIAPRewardPopup.h"
#include "game/home/shop/ShopObject.h"
#include "game/home/shop/ShopSpecial.h"
#include "scenes/home/HomeScreen.h"
#include "scenes/home/HomeWidgets.h"
#include "scenes/kit/Popups.h"

namespace scenes {
namespace {

constexpr float kPanelWidth = 1000;
constexpr float kRowWidth = 880;
// The selected tab is 30 taller than the other, and the width stays the same, so neighbouring tabs
// do not shift.
constexpr engine::Vec2 kTabOff{430, 120}, kTabOn{430, 150};
constexpr engine::Vec2 kPriceButton{250, 130};

// Object themes ----------------------------------------------------------------------------------

ShopObjectItem& BuildObjectRow(engine::Node& root) {
    root.name = "ShopObjectItem";
    Put(root, {{0, 0}, {kRowWidth, 300}});
    auto& item = root.Add<ShopObjectItem>();
    engine::Image& card = AddImage(root, "ui/card", {{0, 0}, {kRowWidth, 300}});
    // The whole card is the button. The cost, ad and selected groups below get no action of their
    // own, so `OnClick` serves the row in each of its states.
    MakeButton(card.GetNode(), Quiet(ACTION(item, ShopObjectItem, OnClick)));

    AddImage(card.GetNode(), "ui/circle", {{-kRowWidth / 2 + 160, 0}, engine::Vec2(230)}).color =
        kBlue.WithAlpha(0.18f);
    item.frameImage = AddIcon(card.GetNode(), "", {{-kRowWidth / 2 + 160, 0}, engine::Vec2(200)});
    item.nameText =
        AddLabel(card.GetNode(), "", {{40, 50}, {340, 80}}, Ink(kTitleText * 0.8f, engine::TextAlign::Left));
    AddLabel(card.GetNode(), "11 characters", {{40, -30}, {340, 56}},
             Paragraph(kSmallText, engine::TextAlign::Left));

    // The lock's shade comes after the picture so that it darkens it, and matches the size of the
    // blue circle behind. Everything hangs on one node, so the lock can be switched as a whole.
    item.fillImage = AddRect(card.GetNode(), "Locked", {{-kRowWidth / 2 + 160, 0}, engine::Vec2(230)});
    AddImage(*item.fillImage, "ui/circle", {{0, 0}, engine::Vec2(230)}).color = kInk.WithAlpha(0.45f);
    AddIcon(*item.fillImage, "icons/lock", {{0, 0}, engine::Vec2(110)});

    // The price area centres on 290 and is 250 wide, so it runs from 165 to 415, inside the card's
    // edge at 440.
    const engine::Vec2 price{kRowWidth / 2 - 150, 0};
    // What an owned theme's row offers; the price, the ad and the selected mark each cover it.
    AddLabel(card.GetNode(), "Tap to use", {price, {kPriceButton.x, 60}}, Paragraph(kSmallText));
    item.costGroup = AddRect(card.GetNode(), "Cost", {price, kPriceButton});
    AddImage(*item.costGroup, "ui/button_amber", {{0, 0}, kPriceButton});
    // The contents sit 8 above the middle, because the face of a button picture stands above its
    // lip.
    AddIcon(*item.costGroup, "icons/coin", {{-70, 8}, engine::Vec2(72)});
    item.priceText = AddLabel(*item.costGroup, "", {{30, 8}, {150, 70}}, Outlined(kBodyText));
    item.adsGroup = AddRect(card.GetNode(), "Ad", {price, kPriceButton});
    AddImage(*item.adsGroup, "ui/button_amber", {{0, 0}, kPriceButton});
    AddIcon(*item.adsGroup, "icons/ad", {{-62, 8}, engine::Vec2(80)});
    AddLabel(*item.adsGroup, "Free", {{34, 8}, {140, 70}}, Outlined(kBodyText));

    item.sellectImage = AddRect(card.GetNode(), "Selected", {price, kPriceButton});
    // The pill is 20 larger than the price button each way, 270 by 150, so it fully covers
    // whatever lies beneath it.
    AddImage(*item.sellectImage, "ui/pill_light", {{0, 0}, kPriceButton + 20.f});
    AddIcon(*item.sellectImage, "icons/check", {{0, 30}, engine::Vec2(90)}).color = kGreen;
    AddLabel(*item.sellectImage, "In use", {{0, -40}, {220, 56}}, Ink(kSmallText));
    return item;
}

engine::Node& AddObjectPage(engine::Node& pages, ShopController& shop) {
    engine::Node& page = AddStretched(pages, "ObjectThemes");
    shop.objectThemeView = page.Add<engine::CanvasGroup>();
    engine::Node& list = AddStretched(page, "List", {0, 20});
    auto& layout = list.Add<engine::VerticalLayoutGroup>();
    layout.spacing = 36;
    layout.padding.top = 20;
    shop.objectThemeLayout = layout;
    // The component sits on the list node, which is also the holder, so the rows become direct
    // children of the layout group that spaces them.
    auto& themes = list.Add<ShopObject>();
    themes.itemPrefab = BuildObjectRow;
    themes.itemHolder = list.Get<engine::RectTransform>();
    return page;
}

// The special page ---------------------------------------------------------------------------------

engine::Node& AddSectionTitle(engine::Node& list, std::string title, std::string_view icon) {
    engine::Node& header = AddRect(list, "Section", {{0, 0}, {kRowWidth, 110}});
    AddIcon(header, icon, {{-kRowWidth / 2 + 50, 0}, engine::Vec2(84)});
    // The title covers -340 to 440 and the icon ends at -348, so they stand 8 apart.
    AddLabel(header, std::move(title), {{50, 0}, {kRowWidth - 100, 80}},
             Ink(kTitleText * 0.8f, engine::TextAlign::Left));
    return header;
}

engine::Popup& BuildPackReward(engine::Node& root) {
    auto& view = AddPopupView<ShopIAPRewardPopup>(root);
    // The view and the popup are separate objects: the frame is dressed on the popup, while the
    // coin and chest fields belong to the view. The popup is what gets returned, since that is
    // what a `PopupOpener` template yields here.
    engine::Popup& popup = *view.popup;
    const engine::Vec2 size{860, 820};
    const Panel panel = DressPopup(popup, "Reward", {{0, HomeScreen::kPopupLift}, size});
    AddRays(panel.node, {{0, 120}, engine::Vec2(560)});
    // Coins and chests each have a group of their own, so a pack without one of them can hide its
    // picture and amount together.
    view.coinItem = AddRect(panel.node, "Coins", {{0, 150}, {600, 200}});
    AddIcon(*view.coinItem, "icons/coins_medium", {{-120, 0}, engine::Vec2(200)});
    view.coinText =
        AddLabel(*view.coinItem, "", {{110, 0}, {260, 100}}, Ink(kTitleText, engine::TextAlign::Left));
    view.chestItem = AddRect(panel.node, "Chests", {{0, -30}, {600, 140}});
    AddIcon(*view.chestItem, "icons/coins_chest", {{-120, 0}, engine::Vec2(140)});
    view.chestText =
        AddLabel(*view.chestItem, "", {{110, 0}, {260, 90}}, Ink(kTitleText * 0.8f, engine::TextAlign::Left));
    AddButton(panel.node, Tone::Green, "Great!", {{0, 110}, {460, 150}, kBottom},
              ACTION(view, ShopIAPRewardPopup, ClosePopup), "icons/check");
    return popup;
}

ShopIAPItem& BuildPackRow(engine::Node& root) {
    root.name = "ShopIAPItem";
    Put(root, {{0, 0}, {kRowWidth, 210}});
    auto& item = root.Add<ShopIAPItem>();
    AddImage(root, "ui/card", {{0, 0}, {kRowWidth, 210}});
    item.icon = AddIcon(root, "", {{-kRowWidth / 2 + 110, 0}, engine::Vec2(170)});
    item.title = AddLabel(root, "", {{-60, 40}, {360, 70}}, Ink(kBodyText, engine::TextAlign::Left));
    item.description =
        AddLabel(root, "", {{-60, -30}, {360, 60}}, Paragraph(kSmallText, engine::TextAlign::Left));

    // The price and the free ad button share this spot and the same `OnClick`. They would overlap
    // if both were active, so their nodes are kept apart in `priceBtn` and `adsBtn`.
    const engine::Vec2 at{kRowWidth / 2 - 150, 0};
    StyledButton price =
        AddButton(root, Tone::Green, "", {at, kPriceButton}, Quiet(ACTION(item, ShopIAPItem, OnClick)));
    item.priceBtn = price.node;
    item.priceText = price.label;
    // The group is 190 high to hold two things: the button from -43 to 87, and the line for
    // today's count from -95 to -49 under it.
    engine::Node& ads = AddRect(root, "AdPack", {at, {kPriceButton.x, 190}});
    AddButton(ads, Tone::Amber, "Free", {{0, 22}, kPriceButton}, Quiet(ACTION(item, ShopIAPItem, OnClick)),
              "icons/ad");
    item.todayText = AddLabel(ads, "", {{0, -72}, {kPriceButton.x + 40, 46}}, Ink(kSmallestText));
    item.adsBtn = ads;

    auto& opener = root.Add<engine::PopupOpener>();
    // Just the builder is stored, so adding a row does not create a reward popup.
    opener.popupTemplate = BuildPackReward;
    item.rewardPopup = opener;
    return item;
}

ShopHelperItem& BuildBoosterRow(engine::Node& root) {
    root.name = "ShopHelperItem";
    Put(root, {{0, 0}, {kRowWidth, 210}});
    auto& item = root.Add<ShopHelperItem>();
    AddImage(root, "ui/card", {{0, 0}, {kRowWidth, 210}});
    engine::Image& icon = AddIcon(root, "", {{-kRowWidth / 2 + 110, 0}, engine::Vec2(170)});
    // The item's icon field takes the resizer, not the image as in a pack row, so the resizer must
    // be given its image here.
    auto& resize = icon.GetNode().Add<IconResize>();
    resize.image = icon;
    item.icon = resize;
    // The parts of this row stand side by side: the icon up to -245, the words from -240 to -20,
    // the price from -10 to 250 and the ad button from 280 to 420. Unlike in a pack row, coins and
    // ad can both be offered at once.
    item.description = AddLabel(root, "", {{-130, 40}, {220, 70}}, Ink(kBodyText, engine::TextAlign::Left));
    item.ownedText =
        AddLabel(root, "", {{-130, -30}, {220, 56}}, Paragraph(kSmallText, engine::TextAlign::Left));

    // Laid out for a price of four digits; the row writes its own.
    StyledButton price = AddButton(root, Tone::Amber, "0000", {{120, 0}, {260, 130}},
                                   Quiet(ACTION(item, ShopHelperItem, OnBuyWithCoin)), "icons/coin");
    item.priceBtn = price.node;
    item.priceText = price.label;
    item.adsBtn = AddRoundButton(root, Tone::Amber, "icons/ad", {{kRowWidth / 2 - 90, 0}, engine::Vec2(140)},
                                 Quiet(ACTION(item, ShopHelperItem, OnBuyWithAds)))
                      .node;
    return item;
}

ShopBGThemeItem& BuildBackgroundCell(engine::Node& root) {
    root.name = "ShopBGThemeItem";
    const engine::Vec2 size{420, 500};
    Put(root, {{0, 0}, size});
    auto& item = root.Add<ShopBGThemeItem>();
    engine::Image& card = AddImage(root, "ui/card", {{0, 0}, size});
    MakeButton(card.GetNode(), Quiet(ACTION(item, ShopBGThemeItem, SellectTheme)));
    AddLabel(card.GetNode(), "Tap to use", {{0, 72}, {300, 60}, kBottom}, Paragraph(kSmallText));
    // Added after "Tap to use" so that it covers the words, and before the theme's picture and
    // title so that they stay visible above the frame. Its own label and check mark are its
    // children and are shown or hidden with it.
    item.sellectFrame = AddImage(card.GetNode(), "ui/card_selected", {{0, 0}, size}).GetNode();
    AddLabel(*item.sellectFrame, "In use", {{0, 72}, {300, 60}, kBottom}, Ink(kBodyText));
    item.themeImage = AddIcon(card.GetNode(), "", {{0, 95}, engine::Vec2(250)});
    item.title = AddLabel(card.GetNode(), "", {{0, -72}, {size.x - 60, 60}}, Ink(kBodyText));
    engine::Node& check =
        AddIcon(*item.sellectFrame, "icons/check", {{-40, -40}, engine::Vec2(90), kTopRight}).GetNode();
    check.Get<engine::Image>()->color = kGreen;

    // The coin price and the ad button have the same place and size, over the spot where "Tap to
    // use" and "In use" are written. Showing one means hiding the other.
    StyledButton price = AddButton(card.GetNode(), Tone::Amber, "0000", {{0, 72}, {300, 120}, kBottom},
                                   Quiet(ACTION(item, ShopBGThemeItem, OnBuyWithCoin)), "icons/coin");
    item.priceBtn = price.node;
    item.priceText = price.label;
    item.adsBtn = AddButton(card.GetNode(), Tone::Amber, "Free", {{0, 72}, {300, 120}, kBottom},
                            Quiet(ACTION(item, ShopBGThemeItem, OnBuyWithAds)), "icons/ad")
                      .node;
    return item;
}

/// A native ad among the offers, in the look of a row.
void AddNativeAdEntry(engine::Node& list) {
    engine::Node& entry = AddRect(list, "NativeAdItem", {{0, 0}, {kRowWidth, 220}});
    AddImage(entry, "ui/card_gold", {{0, 0}, {kRowWidth, 220}});
    auto& panel = entry.Add<NativeAdsUI>();
    // Two components share this node: the item refers to the panel, and the panel holds the
    // references to the parts that show the ad.
    entry.Add<NativeAdItem>().nativeAds = panel;

    // The spinner and the content are groups of equal size in the same place, so the panel can
    // exchange one for the other without moving the row.
    engine::Node& loading = AddRect(entry, "Loading", {{0, 0}, {kRowWidth, 220}});
    AddIcon(loading, "ui/spinner", {{0, 0}, engine::Vec2(100)}).color = kSoftInk;
    panel._loading = loading;

    engine::Node& content = AddRect(entry, "Content", {{0, 0}, {kRowWidth, 220}});
    // The icon and the choices mark are raw images without a texture, to be supplied once there is
    // an ad to show.
    auto& icon =
        AddRect(content, "Icon", {{-kRowWidth / 2 + 110, 0}, engine::Vec2(160)}).Add<engine::RawImage>();
    panel._icon = icon;
    auto& choices =
        AddRect(content, "AdChoices", {{-30, -30}, engine::Vec2(48), kTopRight}).Add<engine::RawImage>();
    panel._adChoices = choices;
    panel._adHeadline =
        AddLabel(content, "", {{-40, 40}, {420, 64}}, Ink(kBodyText, engine::TextAlign::Left));
    panel._adAdvertiser =
        AddLabel(content, "", {{-40, -30}, {420, 50}}, Paragraph(kSmallText, engine::TextAlign::Left));
    engine::Image& cta = AddImage(content, "ui/button_blue", {{kRowWidth / 2 - 140, 0}, {220, 120}});
    panel._adCallToAction = AddLabel(cta.GetNode(), "", {{0, 8}, {190, 70}}, Outlined(kSmallText));
    // Marked as an ad, as every ad is.
    engine::Image& mark = AddImage(content, "ui/rounded", {{56, -26}, {84, 48}, kTopLeft});
    mark.color = kAmber;
    AddLabel(mark.GetNode(), "Ad", {{0, 0}, {84, 48}}, Outlined(kSmallestText));
    panel._content = content;
}

engine::Node& AddSpecialPage(engine::Node& pages, ShopController& shop) {
    engine::Node& page = AddStretched(pages, "Special");
    shop.specialView = page.Add<engine::CanvasGroup>();
    engine::ScrollView& scroll = AddScrollView(page, {{0, 0}, {kRowWidth + 40, 100}});
    // Stretching replaces the placeholder size given above, so the scroll view fills the page
    // apart from a small margin.
    scroll.GetRect().Stretch({0, 10});
    engine::Node& list = scroll.content->GetNode();
    auto& layout = list.Add<engine::VerticalLayoutGroup>();
    layout.spacing = 24;
    layout.padding.top = 10;
    layout.padding.bottom = 30;
    // The controller and `ShopSpecial` are given the same layout group, so a change made through
    // one is seen by the other.
    shop.specialLayout = layout;
    shop.specialContent = scroll.content;

    auto& special = page.Add<ShopSpecial>();
    special.layoutGroup = layout;
    // The sections appear in the order in which they are added to the list, so a new section
    // belongs where it should show.
    AddSectionTitle(list, "Coins", "icons/coin");
    // The holder starts with a height of 0; `AddColumn` adds the fitter that lets it grow as pack
    // rows arrive, which pushes the later sections down.
    engine::Node& packs = AddRect(list, "Packs", {{0, 0}, {kRowWidth, 0}});
    AddColumn(packs, 24);
    special.itemIAPPrefab = BuildPackRow;
    special.itemIAPHolder = packs.Get<engine::RectTransform>();

    AddSectionTitle(list, "Boosters", "icons/bomb");
    engine::Node& boosters = AddRect(list, "Boosters", {{0, 0}, {kRowWidth, 0}});
    AddColumn(boosters, 24);
    special.helperItemPrefab = BuildBoosterRow;
    special.itemHelperHolder = boosters.Get<engine::RectTransform>();

    AddSectionTitle(list, "Backgrounds", "icons/palette");
    engine::Node& backgrounds = AddRect(list, "Backgrounds", {{0, 0}, {kRowWidth, 0}});
    auto& grid = backgrounds.Add<engine::GridLayoutGroup>();
    // Two cells of 420 and a gap of 40 make exactly the row width of 880. Five backgrounds would
    // take three rows, 3 × 500 + 2 × 30 = 1560 high, which the fitter below turns into the
    // holder's height.
    grid.SetCellSize({420, 500});
    grid.spacing = {40, 30};
    grid.constraint = engine::GridLayoutGroup::Constraint::FixedColumnCount;
    grid.constraintCount = 2;
    backgrounds.Add<engine::ContentSizeFitter>();
    special.themeItemPrefab = BuildBackgroundCell;
    special.themeItemHolder = backgrounds.Get<engine::RectTransform>();

    // Added to the list itself and not to a section's holder, so it stays last however many items
    // the sections receive.
    AddNativeAdEntry(list);

    return page;
}

engine::SpriteSwapper& AddTab(engine::Node& parent, std::string label, float x, Action action) {
    engine::Image& face = AddImage(parent, "ui/tab_off", {{x, 0}, kTabOff, kBottom});
    // The pivot is at the foot, so a tab that grows from 120 to 150 rises upward and its lower
    // edge stays on the pages.
    face.GetNode().GetOrAdd<engine::RectTransform>().SetPivot({0.5f, 0});
    MakeButton(face.GetNode(), std::move(action));
    auto& swapper = face.GetNode().Add<engine::SpriteSwapper>();
    swapper.enabledSprite = Art("ui/tab_on");
    swapper.disabledSprite = Art("ui/tab_off");
    // The face starts with the unselected picture; the swapper needs this reference to change it.
    swapper.image = face;
    // The label is stretched to the tab with margins, so it stays centred when the tab changes
    // size.
    AddStretched(face.GetNode(), "Label", {30, 20}).Add<engine::Text>().style = Outlined(kButtonText * 0.85f);
    // Finds the node made on the line above by its name, so the two strings must stay the same.
    face.GetNode().Find("Label")->Get<engine::Text>()->SetText(std::move(label));
    return swapper;
}

}  // namespace

ShopController& AddShop(HomeScreen& home) {
    auto& shop = home.popups.AddChild("ShopController").Add<ShopController>();
    const Panel panel = DressPopup(shop, "Shop", {{0, 0}, {kPanelWidth, 1400}});
    FitTall(panel.node, kPanelWidth);
    // The same sizes that `AddTab` uses for the resting tab, so the controller's scaling starts
    // from what is drawn.
    shop.tabScaleOrigin = kTabOff;
    shop.tabScaleTarget = kTabOn;

    engine::Node& tabs =
        AddRect(panel.node, "Tabs", {{0, -kPanelHeader - 150}, {kPanelWidth - 80, 150}, kTop});
    // Tabs 430 wide, centred 220 either side of the middle, leave a gap of 10.
    shop.objectSwaper = AddTab(tabs, "Themes", -220, ACTION(shop, ShopController, OpenObjectView));
    shop.specialSwaper = AddTab(tabs, "Special", 220, ACTION(shop, ShopController, OpenSpecialView));

    // The pages begin a little below the tabs' foot, so that the first heading stands clear of them.
    constexpr float kTabsFoot = kPanelHeader + 150 + 150.f / 2;
    // The strip's centre is 150 below the header and its half height is 75, so the tabs' foot lies
    // 225 below the header and the pages start at 255.
    engine::Node& pages = AddStretched(panel.node, "Pages");
    pages.Get<engine::RectTransform>()->SetOffsets({40, 60}, {-40, -kTabsFoot - 30});
    // Both pages fill the same rectangle. The controller holds a canvas group for each, which lets
    // it show one and hide the other.
    AddObjectPage(pages, shop);
    AddSpecialPage(pages, shop);
    AddCloseButton(panel.node, ACTION(shop, ShopController, ClosePopup));
    return shop;
}

}  // namespace scenes
