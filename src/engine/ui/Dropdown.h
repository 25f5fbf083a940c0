#pragma once

#include <string>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Text;

/// A choice of one among several texts. A click unfolds the list, which it builds by itself in the
/// caption's style, above everything else. Each row is a control named "Dropdown.Select".
class Dropdown : public Selectable, public IPointerClickHandler {
public:
    Ref<Text> captionText;
    Sprite listSprite;  ///< Behind the rows.
    Color listColor;
    Color selectedColor{0, 0, 0, 0.12f};  ///< Marks the chosen row.
    float itemHeight = 120;
    float maxListHeight = 780;  ///< A longer list scrolls.
    Event<int> onValueChanged;

    const std::vector<std::string>& Options() const { return _options; }
    /// Replaces the options and chooses the first, without an event.
    void SetOptions(std::vector<std::string> options);
    int Value() const { return _value; }
    /// Clamped to the options; raises the event if the choice changes.
    void SetValue(int index);

    bool IsExpanded() const { return bool(_list); }
    void Show();
    void Hide();

    void OnPointerClick(const PointerEventData& eventData) override;

private:
    void OnEnable() override;
    void OnDisable() override;

    void ShowCaption();
    void BuildList(Node& layer);
    void BuildRow(Node& row, int index);

    std::vector<std::string> _options;
    int _value = 0;
    Ref<Node> _list;
};

}  // namespace engine
