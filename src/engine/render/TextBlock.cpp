#include "engine/render/TextBlock.h"

#include <chrono>
#include <cmath>
#include <utility>

#include "engine/render/text/TextState.h"

namespace engine {
namespace {

/// How far a picture of a text is stretched or squeezed in motion before a new one is made.
constexpr float kMostStretch = 1.2f, kMostSqueeze = 0.4f;

bool SameScale(float a, float b) {
    return std::abs(a - b) <= a * 1e-4f;
}

/// A text in motion, such as one in a popup that opens, is drawn from a picture made at the first
/// power of two at or above its scale: that leaves room to grow into, and the texts of a growing
/// screen then share their letters at a few sizes, which a screen drawn at a power of two also
/// needs when it comes to rest.
float Rung(float scale) {
    return scale > 0 ? std::exp2(std::ceil(std::log2(scale))) : scale;
}

}  // namespace

void TextBlock::State::Change(std::string_view newText, const TextStyle& newStyle, const Rect& newBox) {
    text = newText;
    style = newStyle;
    box = newBox;
    changed = changed || raster || pending;
    layout.reset();
    raster.reset();
    pending.reset();  // whoever waits for it holds it
}

const TextLayout& TextBlock::State::Layout() {
    if (!layout) layout.emplace(text, style, box);
    return *layout;
}

const TextRaster* TextBlock::State::Raster(float scale, bool exact, std::uint64_t drawing,
                                           WorkerPool* workers) {
    using namespace std::chrono_literals;
    // Without workers the frame is not drawn again, so what is being made is waited for.
    if (pending && (!workers || pending->made.wait_for(0s) == std::future_status::ready)) {
        const std::shared_ptr<PendingRaster> made = std::exchange(pending, {});
        raster.emplace(made->made.get());
        rasterInMotion = made->inMotion;
    }
    const bool still = SameScale(scale, std::exchange(lastScale, scale)) || exact;
    const bool again = drawing != 0 && std::exchange(decidedIn, drawing) == drawing;
    // Drawn again, an exact text may still find a picture made for motion: that one is made here.
    if (!pending && (!again || exact)) {
        float wanted = 0;
        bool inMotion = false;
        // A text at rest gets a picture made for its very scale.
        if (!raster || (still && (rasterInMotion || !SameScale(scale, raster->scale)))) {
            wanted = scale;
        } else if (scale > raster->scale * kMostStretch || scale < raster->scale * kMostSqueeze) {
            wanted = Rung(scale);
            inMotion = true;
        }
        // A text that was shown and changed, such as a score that counts up, is made at once: it
        // would have every frame drawn twice.
        if (wanted > 0 && workers && !again && !(changed && !raster)) {
            pending = std::make_shared<PendingRaster>(
                workers->Submit([layout = Layout(), style = style, wanted,
                                 workers] { return TextRaster(layout, style, wanted, workers); },
                                WorkerPool::Wait::Now),
                inMotion);
        } else if (wanted > 0) {
            raster.emplace(Layout(), style, wanted);
            rasterInMotion = inMotion;
        }
    }
    if (raster) changed = false;
    // A text that had a picture goes on with it until the new one is made; one without, or one that
    // must be exact, waits for it.
    if (!raster || (pending && exact)) return nullptr;
    return &*raster;
}

TextBlock::TextBlock() : _state(std::make_unique<State>()) {}
TextBlock::TextBlock(TextBlock&&) noexcept = default;
TextBlock& TextBlock::operator=(TextBlock&&) noexcept = default;
TextBlock::~TextBlock() = default;

void TextBlock::Set(std::string_view text, const TextStyle& style, const Rect& box) {
    State& state = *_state;
    state.style.color.a = style.color.a;  // a fade needs neither a new layout nor a new picture
    if (text == state.text && style == state.style && box == state.box) return;
    state.Change(text, style, box);
}

std::string TextBlock::ShownText() const {
    std::string text;
    for (const auto& line : _state->Layout().lines) {
        for (const auto& placed : line) AppendUtf8(text, placed.letter.code);
        text += '\n';
    }
    if (!text.empty()) text.pop_back();
    return text;
}

std::optional<std::string> TextBlock::LinkAt(Vec2 point) const {
    for (const auto& line : _state->Layout().lines) {
        for (const auto& placed : line) {
            if (placed.letter.link && placed.bounds.Contains(point)) return placed.letter.link;
        }
    }
    return std::nullopt;
}

std::optional<Vec2> TextBlock::LinkPosition(std::string_view id) const {
    for (const auto& line : _state->Layout().lines) {
        std::optional<Rect> stretch;
        for (const auto& placed : line) {
            if (placed.letter.link == id) {
                stretch = Rect{stretch.value_or(placed.bounds).min, placed.bounds.max};
            } else if (stretch) {
                break;
            }
        }
        if (stretch) return stretch->Center();
    }
    return std::nullopt;
}

Vec2 TextBlock::Measure(std::string_view text, const TextStyle& style, float width) {
    return TextLayout(text, style, {{0, 0}, {style.wrap ? width : 0, 0}}).extent;
}

}  // namespace engine
