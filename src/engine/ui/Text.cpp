/*
 * Lays out a text when it is first needed and caches two results: the block for the present
 * rectangle and the size for one width. Drawing and the link lookups go through Block, which
 * compares style and rectangle with those it last used, so both may change without notice; a new
 * text drops the caches in SetText.
 */
#include "engine/ui/Text.h"

#include <algorithm>

#include "engine/core/Node.h"
#include "engine/render/text/Markup.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutSystem.h"

namespace engine {

void Text::SetText(std::string text) {
    if (text == _text) return;
    _text = std::move(text);
    _laid = false;
    _measured.reset();
    LayoutSystem::MarkDirty();
}

std::string Text::ShownText() const {
    return Block().ShownText();
}

const TextBlock& Text::Block() const {
    const Rect box = GetRect().LocalRect();
    if (!_laid || !(style == _laidStyle) || !(box == _laidBox)) {
        // A new style may ask for another size: the next layout pass measures it again.
        if (_laid && !(style == _laidStyle)) LayoutSystem::MarkDirty();
        _block.Set(_text, style, box);
        _laidStyle = style;
        _laidBox = box;
        _laid = true;
        ++_layouts;
    }
    return _block;
}

std::vector<std::string> Text::LinkIds() const {
    std::vector<std::string> ids;
    if (!style.markup) return ids;
    for (const Letter& letter : ReadLetters(_text, true)) {
        // Every letter of a link carries its id, so an id is kept at its first appearance only.
        // Links that share an id therefore share an index.
        if (letter.link && std::ranges::find(ids, *letter.link) == ids.end()) ids.push_back(*letter.link);
    }
    return ids;
}

int Text::FindLink(Vec2 screen) const {
    const auto id = Block().LinkAt(GetRect().ScreenToLocal(screen));
    if (!id) return -1;
    const auto ids = LinkIds();
    return int(std::ranges::find(ids, *id) - ids.begin());
}

std::string Text::LinkId(int index) const {
    const auto ids = LinkIds();
    return index >= 0 && index < int(ids.size()) ? ids[std::size_t(index)] : std::string();
}

std::optional<Vec2> Text::LinkPosition(int index) const {
    const std::string id = LinkId(index);
    // An index out of range has given an empty id and ends here.
    if (id.empty()) return std::nullopt;
    const auto local = Block().LinkPosition(id);
    if (!local) return std::nullopt;
    return Canvas::WorldToScreen(GetNode().WorldTransform().Apply(*local));
}

Vec2 Text::PreferredSize(float width) const {
    // One width is remembered at a time, so a call with another width measures again and replaces
    // it.
    if (!_measured || _measured->first != width || !(_measuredStyle == style)) {
        _measured.emplace(width, TextBlock::Measure(_text, style, width));
        _measuredStyle = style;
    }
    return _measured->second;
}

void Text::Draw(const GraphicContext& context) {
    if (_text.empty()) return;
    context.renderer.DrawText(Block(), context.transform, context.tint);
}

}  // namespace engine
