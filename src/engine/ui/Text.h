#pragma once

#include <optional>
#include <string>
#include <vector>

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

    /// How many times it has been laid out: once after each change of its text, style or rectangle.
    int LayoutCount() const { return _layouts; }

    Vec2 PreferredSize(float width) const override;
    bool MeasuresContent() const override { return true; }
    void Draw(const GraphicContext& context) override;

private:
    /// Laid out for the present text, style and rectangle.
    const TextBlock& Block() const;
    std::vector<std::string> LinkIds() const;

    std::string _text;
    mutable TextBlock _block;
    mutable TextStyle _laidStyle;
    mutable Rect _laidBox;
    mutable bool _laid = false;
    mutable int _layouts = 0;
    /// The last measure, which layouts ask for again and again.
    mutable std::optional<std::pair<float, Vec2>> _measured;
    mutable TextStyle _measuredStyle;
};

}  // namespace engine
