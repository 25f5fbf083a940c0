/*
 * Edits one line of UTF-8 text, with the caret kept as a byte offset that has to lie on the
 * boundary of a code point. While the field is focused, Update passes typed text to Type and keys
 * to PressKey, which change the text, refresh the display through Show and raise onValueChanged.
 * Focus and EndEdit open and close the editing, and ShowCaret places the blinking caret from
 * measured text widths.
 */
#include "engine/ui/InputField.h"

#include <cmath>

#include "engine/core/Node.h"
#include "engine/core/Time.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

// The later bytes of a UTF-8 sequence have the bits 10xxxxxx. Of the two bytes of "é", 0xC3 and
// 0xA9, only the second matches.
bool IsContinuation(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

std::size_t CodePoints(const std::string& text) {
    std::size_t count = 0;
    for (char byte : text) count += !IsContinuation(byte);
    return count;
}

// Steps back over a whole code point: in "aé", from 3 it passes the continuation byte at 2 and
// stops at 1. At the start it stays at 0.
std::size_t PreviousBoundary(const std::string& text, std::size_t at) {
    if (at == 0) return 0;
    do --at;
    while (at > 0 && IsContinuation(text[at]));
    return at;
}

std::size_t NextBoundary(const std::string& text, std::size_t at) {
    if (at >= text.size()) return text.size();
    do ++at;
    while (at < text.size() && IsContinuation(text[at]));
    return at;
}

/// One line: line breaks, tabs and other control characters are left out.
std::string Printable(const std::string& typed) {
    std::string kept;
    // Compared as unsigned, the bytes of multi-byte characters are 0x80 or more and are kept.
    for (char byte : typed) {
        if (static_cast<unsigned char>(byte) >= 0x20 && byte != 0x7F) kept += byte;
    }
    return kept;
}

/// The caret blinks at this many times a second.
constexpr double kBlinkRate = 1.8;

}  // namespace

// Cuts after whole code points: a limit of 3 turns "aébc" into "aéb", which is 4 bytes. It does
// not raise onValueChanged, so a listener of that event can call it without starting a loop.
void InputField::SetText(std::string text) {
    text = Printable(text);
    if (characterLimit > 0) {
        std::size_t end = 0;
        for (int kept = 0; end < text.size() && kept < characterLimit; ++kept) end = NextBoundary(text, end);
        text.resize(end);
    }
    _text = std::move(text);
    _caret = _text.size();
    Show();
}

void InputField::Focus() {
    // Focusing a field that already has the focus changes nothing, so a second press leaves the
    // caret where it is.
    if (_focused || !IsActiveAndEnabled() || !IsInteractable()) return;
    _focused = true;
    _caret = _text.size();
    ShowCaret();
}

void InputField::EndEdit() {
    if (!_focused) return;
    // Cleared before the event is raised, so a listener that disables the field or calls EndEdit
    // again does not raise it twice.
    _focused = false;
    ShowCaret();
    onEndEdit.Raise(_text);
}

void InputField::OnPointerDown(const PointerEventData& eventData) {
    Selectable::OnPointerDown(eventData);
    if (Accepts(eventData)) Focus();
}

void InputField::OnEnable() {
    Show();
}

void InputField::OnDisable() {
    Selectable::OnDisable();
    EndEdit();
}

void InputField::Update() {
    if (!_focused) return;
    // Checked before the typing, so text that arrives in the same frame as a press elsewhere is
    // not taken.
    if (Input::PointerDown()) {
        // A press anywhere else ends the editing.
        const Node* hit = EventSystem::Raycast(Input::PointerPosition());
        if (!hit || !hit->IsWithin(GetNode())) return EndEdit();
    }
    if (!Input::TypedText().empty()) Type(Input::TypedText());
    for (Key key : Input::PressedKeys()) {
        // Enter, Escape or a listener may end the editing midway; the keys that remain are then
        // ignored.
        if (!_focused) break;
        PressKey(key);
    }
    ShowCaret();
}

void InputField::Type(const std::string& typed) {
    std::string kept = Printable(typed);
    if (characterLimit > 0) {
        // The subtraction is unsigned, so the count is capped first: with a limit of 5, a text of
        // 3 leaves room for 2 and a text of 7 leaves 0 rather than wrapping round.
        const std::size_t room =
            std::size_t(characterLimit) - std::min<std::size_t>(characterLimit, CodePoints(_text));
        std::size_t end = 0;
        for (std::size_t taken = 0; end < kept.size() && taken < room; ++taken) end = NextBoundary(kept, end);
        kept.resize(end);
    }
    if (kept.empty()) return;
    _text.insert(_caret, kept);
    _caret += kept.size();
    Show();
    onValueChanged.Raise(_text);
}

void InputField::PressKey(Key key) {
    switch (key) {
        case Key::Backspace:
        case Key::Delete: {
            // Backspace removes the code point before the caret, Delete the one after it. At the
            // respective end of the text the range is empty, and no event is raised.
            const std::size_t from = key == Key::Backspace ? PreviousBoundary(_text, _caret) : _caret;
            const std::size_t to = key == Key::Backspace ? _caret : NextBoundary(_text, _caret);
            if (from == to) return;
            _text.erase(from, to - from);
            _caret = from;
            Show();
            onValueChanged.Raise(_text);
            return;
        }
        // Moving the caret needs no refresh here, because Update calls ShowCaret after the keys.
        case Key::Left:
            _caret = PreviousBoundary(_text, _caret);
            return;
        case Key::Right:
            _caret = NextBoundary(_text, _caret);
            return;
        case Key::Home:
            _caret = 0;
            return;
        case Key::End:
            _caret = _text.size();
            return;
        case Key::Enter:
        case Key::Escape:
            EndEdit();
            return;
    }
}

void InputField::Show() {
    if (textComponent) {
        textComponent->style.markup = false;  // what a player types is never markup
        textComponent->SetText(_text);
    }
    if (placeholder) placeholder->SetEnabled(_text.empty());
    ShowCaret();
}

void InputField::ShowCaret() {
    if (!textComponent) return;
    // Lit for the first half of each cycle, about 0.28 of 0.56 seconds, on a clock that ignores
    // the time scale.
    const bool blinkOn = std::fmod(Time::UnscaledNow() * kBlinkRate, 1.0) < 0.5;
    if (!_caretImage) {
        if (!_focused) return;
        Node& caret = textComponent->GetNode().AddChild("Caret");
        _caretImage = caret.Add<Image>();
    }
    const TextStyle& style = textComponent->style;
    _caretImage->color = style.color;
    _caretImage->SetEnabled(_focused && blinkOn);
    if (!_focused) return;

    const Rect box = textComponent->GetRect().LocalRect();
    const float width = TextBlock::Measure(_text, style).x;
    // The caret stands after the measured width of the text before it. Centred in a box around 0,
    // a text 80 wide starts at -40, and with 30 before the caret it lands at -10. It is held at
    // the right edge of the box if the text runs over.
    const float before = TextBlock::Measure(_text.substr(0, _caret), style).x;
    float start = box.min.x;
    if (style.align == TextAlign::Center) start = box.Center().x - width / 2;
    if (style.align == TextAlign::Right) start = box.max.x - width;
    const Vec2 at{std::min(start + before, box.max.x), box.Center().y};
    _caretImage->GetRect()
        .SetSizeDelta({std::max(3.f, style.size * 0.08f), style.size * 1.1f})
        .SetAnchoredPosition(at);
}

}  // namespace engine
