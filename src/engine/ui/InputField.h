#pragma once

#include <string>

#include "engine/ui/Selectable.h"

namespace engine {

class Image;
class Text;

/// One line of text that the player types. A press on it starts the editing; Enter, Escape or a press
/// elsewhere ends it. What is typed is never read as markup.
class InputField : public Selectable {
public:
    Ref<Text> textComponent;
    Ref<Text> placeholder;   ///< Shown while the field is empty; may be absent.
    int characterLimit = 0;  ///< 0 sets none.
    Event<std::string> onValueChanged;
    Event<std::string> onEndEdit;

    const std::string& GetText() const { return _text; }
    void SetText(std::string text);

    bool IsFocused() const { return _focused; }
    void Focus();
    void EndEdit();

    void OnPointerDown(const PointerEventData& eventData) override;

private:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    void Type(const std::string& typed);
    void PressKey(Key key);
    void Show();
    void ShowCaret();

    std::string _text;
    std::size_t _caret = 0;  ///< In bytes.
    Ref<Image> _caretImage;
    bool _focused = false;
};

}  // namespace engine
