/*
 * Runs tweens whose states lie in one shared list, while a Tween is a weak handle that does
 * nothing once its state is gone. AdvanceAll adds the frame's time to the states outside sequences
 * and calls Seek, which writes the eased progress and calls the completion at the end. A sequence
 * is a tween without a writer of its own: it holds its parts and seeks them on its own time.
 */
#include "engine/tween/Tween.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/Engine.h"

namespace engine {

struct TweenState {
    Ref<const Object> target;
    Tween::Begin begin;
    std::function<void(float)> write;
    Callback<> onComplete;
    std::vector<std::shared_ptr<TweenState>> parts;  ///< A sequence's tweens, delayed to their places.
    double elapsed = 0;
    float delay = 0;
    float duration = 0;
    Ease ease = Ease::OutQuad;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    bool ended = false;
    bool inSequence = false;

    bool IsLive() const { return !ended && target; }
    float Length() const { return duration * float(std::max(loops, 1)); }

    float ProgressAt(double time, bool finished) const {
        // A finished tween stands at the end of its last round, not at the start of the next: 3
        // restarting rounds give 3 - 2 = 1, and 2 yoyo rounds end at 0. Under way, 1.25 yoyo
        // rounds give 0.75.
        const double rounds = finished ? loops : time / std::max(duration, 1e-6f);
        const double round = finished ? rounds - 1 : std::floor(rounds);
        const bool backwards = loopType == LoopType::Yoyo && std::fmod(round, 2) != 0;
        return float(backwards ? 1 - (rounds - round) : rounds - round);
    }

    /// Shows the state at that time since the tween was made.
    void Seek(double sinceMade) {
        constexpr double kSlack = 1e-5;  // six frames of 1/60 s must make 0.1 s
        if (!IsLive() || sinceMade + kSlack < delay) return;
        const double time = std::max(sinceMade - delay, 0.0);
        const bool finished = loops != Tween::kForever && time + kSlack >= Length();

        // `begin` runs once, at the first step past the delay, and hands over the writer.
        if (begin) write = std::exchange(begin, nullptr)();
        if (write) write(Evaluate(ease, ProgressAt(time, finished)));
        // At the end the parts get a second more, so that rounding leaves none unfinished. A write
        // or a part's completion may end this tween or its target, hence the check on each pass.
        for (std::size_t i = 0; i < parts.size() && IsLive(); ++i) parts[i]->Seek(finished ? time + 1 : time);
        if (finished && IsLive()) {
            // Set first, so that the completion already finds the tween inactive.
            ended = true;
            onComplete();
        }
    }
};

namespace {

struct Tweens : System {
    std::vector<std::shared_ptr<TweenState>> all;
};

auto& AllTweens() {
    return Engine::Use<Tweens>().all;
}

}  // namespace

Tween::Tween(const Object& target, float duration, Begin begin) {
    const auto& state = AllTweens().emplace_back(std::make_shared<TweenState>());
    state->target = target;
    state->duration = duration;
    state->begin = std::move(begin);
    _state = state;
}

Tween Tween::SetEase(Ease ease) const {
    if (const auto state = _state.lock()) state->ease = ease;
    return *this;
}

Tween Tween::SetDelay(float seconds) const {
    if (const auto state = _state.lock()) state->delay = seconds;
    return *this;
}

Tween Tween::SetLoops(int count, LoopType type) const {
    if (const auto state = _state.lock()) {
        state->loops = count;
        state->loopType = type;
    }
    return *this;
}

Tween Tween::OnComplete(Callback<> callback) const {
    if (const auto state = _state.lock()) state->onComplete = std::move(callback);
    return *this;
}

bool Tween::IsActive() const {
    const auto state = _state.lock();
    return state && state->IsLive();
}

void Tween::Kill() const {
    // Only marks the tween, without calling its completion; AdvanceAll drops it after its loop, so
    // callbacks may kill tweens too.
    if (const auto state = _state.lock()) state->ended = true;
}

void Tween::KillAll(const Object& target) {
    for (const auto& state : AllTweens()) {
        if (state->target == &target) state->ended = true;
    }
}

void Tween::AdvanceAll(float seconds) {
    auto& all = AllTweens();
    // Those that a completion starts take their first step in this frame too, as if started in an
    // update: an object that a finished slide brings in is drawn growing, not missing for a frame.
    // Those that they start in turn wait for the next frame, so a chain of completions ends.
    std::size_t from = 0;
    for (int round = 0; round < 2; ++round) {
        const std::size_t to = all.size();
        // Goes by index, because a completion may add tweens and so move the list's storage. The
        // states themselves stay put.
        for (std::size_t i = from; i < to; ++i) {
            TweenState& state = *all[i];
            if (!state.inSequence) state.Seek(state.elapsed += seconds);
        }
        from = to;
    }
    // Parts leave the list because their sequence holds them.
    std::erase_if(all, [](const auto& state) { return state->inSequence || !state->IsLive(); });
}

Sequence::Sequence(const Object& owner) : Tween(owner, 0, nullptr) {}

Sequence& Sequence::Append(const Tween& tween) {
    return AppendInterval(0).Join(tween);
}

Sequence& Sequence::Join(const Tween& tween) {
    const auto sequence = _state.lock();
    const auto part = tween._state.lock();
    if (!sequence || !part) return *this;
    part->inSequence = true;
    // The tween's own delay stays as a gap before it. Delay and loops must be set before joining,
    // as SetDelay would overwrite the place. Appending 2 seconds with a delay of 0.5 to a sequence
    // of 1 second gives a delay of 1.5 and a duration of 3.5.
    part->delay += _lastStart;
    sequence->duration = std::max(sequence->duration, part->delay + part->Length());
    sequence->parts.push_back(part);
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    if (const auto sequence = _state.lock()) {
        // Taken before the gap is added, so a Join right afterwards starts with the gap, and an
        // Append after it.
        _lastStart = sequence->duration;
        sequence->duration += seconds;
    }
    return *this;
}

Sequence& Sequence::AppendCallback(Callback<> callback) {
    // A tween of no length completes as soon as its place is reached. The target is dereferenced
    // here, so it must still be alive.
    if (IsActive()) Append(Tween(*_state.lock()->target, 0, nullptr).OnComplete(std::move(callback)));
    return *this;
}

}  // namespace engine
