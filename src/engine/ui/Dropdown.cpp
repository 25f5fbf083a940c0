/*
 * Shows the chosen option as a caption and unfolds a list of rows to pick from. Show builds the
 * list anew under the root canvas and Hide destroys it, so nothing has to keep old rows in step
 * with the options. A click on a row goes through SetValue, which updates the caption and raises
 * the event, and then folds the list. The chosen index stays within the options and is 0 when
 * there are none.
 */
#include "engine/ui/Dropdown.h"

#include <algorithm>

#include "engine/core/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ControlName.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

/// The list's own canvas lies this far above the one that holds the dropdown.
constexpr int kListOrderAbove = 500;
constexpr float kRowPadding = 32;

}  // namespace

void Dropdown::SetOptions(std::vector<std::string> options) {
    // The rows hold indices into the old options, so the list goes before they are replaced.
    Hide();
    _options = std::move(options);
    _value = 0;
    ShowCaption();
}

void Dropdown::SetValue(int index) {
    // Without options the upper bound would be -1, below the lower one, which clamp does not
    // allow; it is raised to 0.
    index = std::clamp(index, 0, std::max(0, int(_options.size()) - 1));
    if (index == _value) return;
    // Value and caption are up to date before the event, so listeners see the new choice.
    _value = index;
    ShowCaption();
    onValueChanged.Raise(_value);
}

void Dropdown::Show() {
    if (IsExpanded() || _options.empty() || !IsActiveAndEnabled() || !IsInteractable()) return;
    Canvas* canvas = GetNode().GetInParent<Canvas>();
    if (!canvas) return;
    // Under the root, the list escapes the masks and scroll views that lie between the root and
    // the dropdown.
    BuildList(canvas->RootCanvas().GetNode());
}

void Dropdown::Hide() {
    if (_list) _list->Destroy();
    // Cleared at once, so IsExpanded turns false and another Hide does nothing.
    _list = nullptr;
}

void Dropdown::OnPointerClick(const PointerEventData& eventData) {
    if (!Accepts(eventData)) return;
    IsExpanded() ? Hide() : Show();
}

void Dropdown::OnEnable() {
    ShowCaption();
}

void Dropdown::OnDisable() {
    Selectable::OnDisable();
    Hide();
}

void Dropdown::ShowCaption() {
    if (!captionText) return;
    captionText->SetText(_options.empty() ? std::string() : _options[std::size_t(_value)]);
}

void Dropdown::BuildList(Node& layer) {
    Canvas& outer = *layer.Get<Canvas>();
    Node& list = layer.AddChild("DropdownList");
    _list = list;
    list.Add<Canvas>().sortingOrder = outer.sortingOrder + kListOrderAbove;
    list.Get<RectTransform>()->Stretch();

    // A tap beside the list folds it up.
    Node& blocker = list.AddChild("Blocker");
    // Added before the rows, so it is drawn beneath them and they stay on top.
    blocker.Add<Image>().color = Color{0, 0, 0, 0};
    blocker.Get<RectTransform>()->Stretch();
    Button& fold = blocker.Add<Button>();
    fold.sinks = false;
    fold.onClick.Subscribe(this, [this] { Hide(); });

    // Below the dropdown if it fits, else above it.
    const Rect own = GetRect().LocalRect();
    // Leads from the dropdown's coordinates through the world to the layer's, where the list is
    // placed.
    const Transform2D toLayer = layer.WorldTransform().Inverse() * GetNode().WorldTransform();
    // With rows of 120 and a limit of 780, three options take 360, while ten would take 1200 and
    // are held to 780.
    const float height = std::min(float(_options.size()) * itemHeight, maxListHeight);
    const Vec2 below = toLayer.Apply({own.Center().x, own.min.y});
    // If the dropdown's lower edge is at -700 and the layer ends at -960, a list of 360 would
    // reach -1060, so it opens upwards.
    const bool opensDown = below.y - height >= layer.Get<RectTransform>()->LocalRect().min.y;
    const Vec2 anchor = opensDown ? below : toLayer.Apply({own.Center().x, own.max.y});

    Node& panel = list.AddChild("Rows");
    auto& back = panel.Add<Image>();
    back.sprite = listSprite;
    back.color = listColor;
    back.raycastTarget = true;
    // The pivot is on the edge that touches the dropdown, so the panel extends away from it.
    back.GetRect()
        .SetPivot({0.5f, opensDown ? 1.f : 0.f})
        .SetSizeDelta({own.Width(), height})
        .SetAnchoredPosition(anchor);
    auto& scroll = panel.Add<ScrollView>();
    Node& content = panel.AddChild("Content");
    auto& contentRect = content.Add<RectTransform>();
    // Hung from the panel's top at full width and as high as all rows together, which may exceed
    // the panel; the scroll view moves it.
    contentRect.SetAnchors({0, 1}, {1, 1})
        .SetPivot({0.5f, 1})
        .SetSizeDelta({0, float(_options.size()) * itemHeight})
        .SetAnchoredPosition({0, 0});
    scroll.content = contentRect;
    for (int index = 0; index < int(_options.size()); ++index) BuildRow(content.AddChild("Row"), index);
    // The chosen row in view.
    if (_options.size() > 1)
        scroll.SetVerticalNormalizedPosition(1 - float(_value) / float(_options.size() - 1));
}

void Dropdown::BuildRow(Node& row, int index) {
    auto& mark = row.Add<Image>();
    mark.color = index == _value ? selectedColor : Color{0, 0, 0, 0};
    // Rows are stacked downwards from the top of the content: at a height of 120, index 2 sits at
    // -240.
    mark.GetRect()
        .SetAnchors({0, 1}, {1, 1})
        .SetPivot({0.5f, 1})
        .SetSizeDelta({0, itemHeight})
        .SetAnchoredPosition({0, -float(index) * itemHeight});
    Button& button = row.Add<Button>();
    button.sinks = false;
    row.Add<ControlName>("Dropdown.Select");
    // Listeners run while the list is still up. If one folds it, the Hide that follows finds no
    // list and does nothing.
    button.onClick.Subscribe(this, [this, index] {
        SetValue(index);
        Hide();
    });

    Node& label = row.AddChild("Label");
    auto& text = label.Add<Text>();
    text.GetRect().Stretch({kRowPadding, 0});
    if (captionText) text.style = captionText->style;
    text.style.markup = false;  // options may come from anywhere
    text.SetText(_options[std::size_t(index)]);
}

}  // namespace engine
