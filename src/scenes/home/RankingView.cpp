/*
 * Builds the leaderboard and the flag picker, along with the functions that dress their rows and
 * cells. Both popups receive a builder as `itemPrefab` and a scroll view's content as the holder,
 * so the entries themselves are not made here. `DressRow` gives the list's rows and the player's
 * own row the same layout. The flag picker has to exist before the leaderboard, whose flag button
 * opens it.
 */
#include "engine/core/Content.h"
#include "engine/ui/ControlName.h"
#include "engine/ui/InputField.h"
#include "game/home/flags/FlagPopup.h"
#include "game/home/ranking/RankingPopup.h"
#include "scenes/home/HomeScreen.h"
#include "scenes/home/HomeWidgets.h"
#include "scenes/kit/Popups.h"

namespace scenes {
namespace {

constexpr float kPanelWidth = 980;
constexpr engine::Vec2 kRow{860, 150};
constexpr engine::Vec2 kFlag{96, 72};

/// Rank, flag, name and score; the content sits in its own rectangle, so that it can be lifted out.
template <class Item>
Item& DressRow(engine::Node& root, std::string_view card) {
    Put(root, {{0, 0}, kRow});
    // `Item` has to offer the fields assigned below, `_content`, `_rankText`, `_flag`, `_nameText`
    // and `_scoreText`, or the template does not compile.
    auto& item = root.Add<Item>();
    engine::Node& content = AddRect(root, "Content", {{0, 0}, kRow});
    item._content = content;
    AddImage(content, card, {{0, 0}, kRow});
    // From the row's centre, the rank covers -415 to -265, the flag -248 to -152, the name -140 to
    // 160 and the score 230 to 410. Widening one part means moving its neighbours.
    item._rankText = AddLabel(content, "", {{-kRow.x / 2 + 90, 0}, {150, 70}}, Ink(kBodyText));
    item._flag = AddImage(content, "", {{-kRow.x / 2 + 230, 0}, kFlag});
    engine::TextStyle name = Ink(kBodyText, engine::TextAlign::Left);
    name.ellipsis = true;  // a long name ends in an ellipsis, the row stays whole
    name.minSize = kSmallestText;
    item._nameText = AddLabel(content, "", {{10, 0}, {300, 70}}, name);
    item._scoreText =
        AddLabel(content, "", {{kRow.x / 2 - 110, 0}, {180, 70}}, Ink(kBodyText, engine::TextAlign::Right));
    return item;
}

RankingItem& BuildRow(engine::Node& root) {
    root.name = "RankingItem";
    return DressRow<RankingItem>(root, "ui/card");
}

FlagItem& BuildFlagCell(engine::Node& root) {
    root.name = "FlagItem";
    Put(root, {{0, 0}, {150, 120}});
    auto& item = root.Add<FlagItem>();
    engine::Image& back = AddImage(root, "ui/card", {{0, 0}, {150, 120}});
    // The button is on the card, while its action goes to the item on the root.
    MakeButton(back.GetNode(), ACTION(item, FlagItem, OnClick));
    item.activeFrame = AddImage(back.GetNode(), "ui/card_selected", {{0, 0}, {150, 120}}).GetNode();
    item.flagImage = AddImage(back.GetNode(), "", {{0, 0}, {112, 84}});
    // The frame lies under the flag; its mark, on the corner, comes and goes with it.
    engine::Image& check = AddIcon(back.GetNode(), "icons/check", {{4, 4}, engine::Vec2(56), kTopRight});
    check.color = kGreen;
    check.GetNode().SetParent(&*item.activeFrame, true);
    return item;
}

}  // namespace

FlagPopup& AddFlagPicker(HomeScreen& home) {
    auto& popup = home.popups.AddChild("FlagPopup").Add<FlagPopup>();
    const Panel panel = DressPopup(popup, "Your flag", {{0, 0}, {kPanelWidth, 1400}});
    // Replaces the fixed height of 1400 given just above, so the panel follows the height of the
    // screen.
    FitTall(panel.node, kPanelWidth);
    popup.flagIcon = AddImage(panel.node, "", {{0, -kPanelHeader - 70}, {128, 96}, kTop});
    engine::ScrollView& scroll = AddScrollView(panel.node, {{0, 0}, {kPanelWidth - 80, 100}});
    // These anchors and offsets replace the placeholder height of 100: the list fills the panel
    // except for 40 at the sides, 70 below, and the header plus 150 above.
    scroll.GetRect().SetAnchors({0, 0}, {1, 1}).SetOffsets({40, 70}, {-40, -kPanelHeader - 150});
    auto& grid = scroll.content->GetNode().Add<engine::GridLayoutGroup>();
    grid.SetCellSize({150, 120});
    grid.spacing = {22, 22};
    grid.constraint = engine::GridLayoutGroup::Constraint::FixedColumnCount;
    // Five cells of 150 with four gaps of 22 take 838, which fits the 900 left between the side
    // margins. A sixth column would not fit.
    grid.constraintCount = 5;
    grid.padding.top = 10;
    popup.itemPrefab = BuildFlagCell;
    popup.contentHolder = scroll.content;
    AddCloseButton(panel.node, ACTION(popup, FlagPopup, ClosePopup));
    return popup;
}

RankingPopup& AddRanking(HomeScreen& home, FlagPopup& flags) {
    auto& popup = home.popups.AddChild("RankingPopup").Add<RankingPopup>();
    const Panel panel = DressPopup(popup, "Leaderboard", {{0, 0}, {kPanelWidth, 1400}});
    FitTall(panel.node, kPanelWidth);

    // The player's name, typed on the keyboard, and the flag, picked from the flag popup.
    engine::Node& you = AddRect(panel.node, "You", {{0, -kPanelHeader - 80}, {kRow.x, 130}, kTop});
    // In a strip 860 wide the field covers -420 to 160 and the flag button 180 to 430.
    engine::Image& field = AddImage(you, "ui/field", {{-130, 0}, {580, 120}});
    auto& input = field.GetNode().Add<engine::InputField>();
    field.GetNode().Add<engine::ControlName>("RankingPopup.ChangeUsername");
    // The field must receive taps, since that is how typing begins.
    field.raycastTarget = true;
    engine::TextStyle typed = Ink(kBodyText, engine::TextAlign::Left);
    typed.ellipsis = true;
    // The typed text and the placeholder use the same rectangle, so the words do not jump when one
    // gives way to the other.
    input.textComponent = AddLabel(field.GetNode(), "", {{-30, 0}, {460, 90}}, typed);
    input.placeholder = AddLabel(field.GetNode(), "Your name", {{-30, 0}, {460, 90}},
                                 Paragraph(kBodyText, engine::TextAlign::Left));
    input.characterLimit = 24;
    AddIcon(field.GetNode(), "icons/edit", {{-50, 0}, engine::Vec2(64), kRight}).color = kSoftInk;
    popup.nameInput = input;
    AddButton(you, Tone::Blue, "Flag", {{kRow.x / 2 - 125, 0}, {250, 120}},
              ACTION(flags, FlagPopup, OpenPopup), "icons/edit");

    engine::ScrollView& scroll = AddScrollView(panel.node, {{0, 0}, {kRow.x + 20, 100}});
    // Side margins of 50 leave 880 of the panel's 980, enough for rows of 860. The top margin
    // clears the strip with the name and the flag.
    scroll.GetRect().SetAnchors({0, 0}, {1, 1}).SetOffsets({50, 70}, {-50, -kPanelHeader - 170});
    auto& column = scroll.content->GetNode().Add<engine::VerticalLayoutGroup>();
    column.spacing = 16;
    column.padding.top = 10;
    column.padding.bottom = 10;
    popup.contentHolder = scroll.content;
    popup.scroll = scroll;
    popup.itemPrefab = BuildRow;

    // The player's row is made on the panel, outside the scroll's content, and after the list, so
    // it is drawn over it. It starts inactive and keeps its reference in the popup, which can then
    // place and show it.
    engine::Node& player = AddRect(panel.node, "RankingPlayerItem", {{0, 0}, kRow});
    auto& row = DressRow<RankingPlayerItem>(player, "ui/card_selected");
    player.SetActive(false);
    popup.playerItem = row;
    // While the name is being typed each change goes to the player's row; the popup hears of it
    // when editing ends.
    input.onValueChanged.Subscribe({&row, &RankingPlayerItem::ChangeName});
    input.onEndEdit.Subscribe({&popup, &RankingPopup::ChangeUsername});
    AddCloseButton(panel.node, ACTION(popup, RankingPopup, ClosePopup));
    return popup;
}

}  // namespace scenes
