#pragma once

namespace engine {

class LayoutController;

/// Runs the layout controllers when something that they depend on has changed: the hierarchy, a
/// rectangle's size, a text or a layout element.
class LayoutSystem {
public:
    static void MarkDirty();
    /// A rectangle got another size; ignored while the pass itself sets sizes.
    static void SizeChanged();
    /// Runs the controllers if anything is due. Widths are set before heights, outer before inner.
    static void Run();

private:
    friend class LayoutController;

    struct State;
    static State& Get();
};

}  // namespace engine
