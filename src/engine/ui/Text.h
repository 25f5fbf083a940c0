#pragma once

#include <optional>
#include <string>

#include "engine/render/TextBlock.h"
#include "engine/ui/Graphic.h"

namespace engine {

/// A text set in the rectangle. It is plain unless `style.markup` is on. The letters' colour is
/// `style.color`; the graphic's `color` tints letters and outline alike.
class Text : public Graphic {
public:
    TextStyle style;

    const std::string& GetText() const { return _text; }
    void SetText(std::string text);
    /// What the player reads: no markup, cut if it does not fit.
    std::string ShownText() const;

    /// The index, in reading order, of the link under a screen position, or -1.
    int FindLink(Vec2 screen) const;
    /// Empty if there is no such link.
    std::string LinkId(int index) const;
    /// A screen position on that link.
    std::optional<Vec2> LinkPosition(int index) const;

    Vec2 PreferredSize(float width) const override;
    void Draw(const GraphicContext& context) override;

private:
    const TextBlock& Block() const;

    std::string _text;
    mutable TextBlock _block;
};

}  // namespace engine
