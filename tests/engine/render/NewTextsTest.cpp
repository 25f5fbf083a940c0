#include <gmock/gmock.h>

#include <algorithm>
#include <future>
#include <latch>
#include <string>
#include <vector>

#include "../ui/UiFixture.h"
#include "engine/render/Graphics.h"
#include "engine/render/Picture.h"
#include "engine/render/text/TextState.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

/// Holds every thread of a pool until it is let go, so that a job given meanwhile is still waiting.
class HeldWorkers {
public:
    explicit HeldWorkers(WorkerPool& pool) : _started(std::ptrdiff_t(All())) {
        const std::shared_future<void> release = _release.get_future().share();
        // Jobs that a frame waits for, which every thread takes.
        for (unsigned i = 0; i < All(); ++i) {
            _held.push_back(pool.Submit(
                [this, release] {
                    _started.count_down();
                    release.wait();
                },
                WorkerPool::Wait::Now));
        }
        _started.wait();
    }
    ~HeldWorkers() { LetGo(); }
    HeldWorkers(const HeldWorkers&) = delete;
    HeldWorkers& operator=(const HeldWorkers&) = delete;

    void LetGo() {
        if (_letGo) return;
        _letGo = true;
        _release.set_value();
        for (auto& job : _held) job.get();
    }

private:
    static unsigned All() { return WorkerPool::Threads() + WorkerPool::kUrgentThreads; }

    std::latch _started;
    std::promise<void> _release;
    std::vector<std::future<void>> _held;
    bool _letGo = false;
};

// A frame's new texts are rendered on the workers. One that grows, as in a popup that opens, goes on
// with its last picture, stretched, until the next is made: it never goes missing, and no frame waits
// for it. Only a new text without a picture, or one that must be exact, is waited for.
TEST(TextOnWorkers, GoesOnWithItsLastPictureUntilTheNextIsMade) {
    WorkerPool workers;
    TextBlock::State text;
    text.Change("Score", {}, {{-300, -60}, {300, 60}});

    std::uint64_t drawing = 1;
    EXPECT_EQ(text.Raster(1, false, drawing, &workers), nullptr) << "none yet: the frame waits";
    ASSERT_TRUE(text.pending);
    text.pending->made.wait();
    const TextRaster* first = text.Raster(1, false, drawing, &workers);  // the frame drawn again
    ASSERT_TRUE(first && first->source);
    EXPECT_EQ(first->scale, 1);

    {
        HeldWorkers held(workers);
        const TextRaster* growing = text.Raster(3, false, ++drawing, &workers);
        ASSERT_TRUE(growing);
        EXPECT_EQ(growing->scale, 1) << "the last picture, stretched, while the next is made";
        ASSERT_TRUE(text.pending);
        EXPECT_EQ(text.Raster(3, true, ++drawing, &workers), nullptr) << "an exact drawing waits";
    }
    text.pending->made.wait();
    EXPECT_EQ(text.Raster(3, false, ++drawing, &workers)->scale, 4) << "made for motion, on the ladder";
    // At rest, the exact picture follows.
    text.pending->made.wait();
    EXPECT_EQ(text.Raster(3, false, ++drawing, &workers)->scale, 3);
    EXPECT_FALSE(text.pending);

    // A text shown and changed, such as a score that counts up, is made at once: waiting for it
    // would have every such frame drawn twice.
    text.Change("Score 10", {}, {{-300, -60}, {300, 60}});
    const TextRaster* changed = text.Raster(3, false, ++drawing, &workers);
    ASSERT_TRUE(changed && changed->source);
    EXPECT_FALSE(text.pending);
}

using NewTexts = UiFixture;

// A screen's texts, shown all at once for the first time, are all in its first frame.
TEST_F(NewTexts, EveryTextShowsInTheFirstFrameThatDrawsIt) {
    std::vector<Text*> texts;
    for (int i = 0; i < 8; ++i) {
        Text& text =
            AddRect("Text" + std::to_string(i), {0, 380.f - 100.f * float(i)}, {500, 90}).Add<Text>();
        text.SetText("Row " + std::to_string(i) + " MMMM");
        text.style.size = 60 + 4 * float(i);  // each at a size of its own, so that no letter is kept
        texts.push_back(&text);
    }
    Canvas::ForceUpdateCanvases();
    const Picture frame = Engine::Use<Graphics>().Screenshot();
    for (const Text* text : texts) {
        const Vec2 at = ScreenOf(text->GetNode());
        int inked = 0;
        for (int x = int(at.x) - 200; x < int(at.x) + 200; ++x)
            inked += frame.At(x, frame.Height() - 1 - int(at.y)).r > 0.5f;
        EXPECT_GT(inked, 20) << text->GetNode().name << " is missing from the first frame";
    }
    const Picture next = Engine::Use<Graphics>().Screenshot();
    EXPECT_TRUE(std::ranges::equal(frame.Bytes(), next.Bytes())) << "the second frame differs from the first";
}

}  // namespace
}  // namespace engine
