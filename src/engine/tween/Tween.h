#pragma once

#include <functional>
#include <memory>

#include "engine/core/Callback.h"
#include "engine/tween/Ease.h"

namespace engine {

struct TweenState;

enum class LoopType { Restart, Yoyo };

/// A handle to a running animation of one value. Tweens play by themselves, count scaled time, also
/// run on inactive nodes and end with their target. An empty or finished handle is harmless.
///
///     tween::Scale(panel, 1, 0.25f).SetEase(Ease::OutBack).OnComplete({this, &Popup::OnOpened});
class Tween {
public:
    /// Called when the tween begins (after its delay) to read the start value. It returns the function
    /// that writes the value for an eased progress.
    using Begin = std::function<std::function<void(float)>()>;

    static constexpr int kForever = -1;

    Tween() = default;
    Tween(const Object& target, float duration, Begin begin);

    /// The default is out-quad.
    Tween SetEase(Ease ease) const;
    Tween SetDelay(float seconds) const;
    Tween SetLoops(int count, LoopType type = LoopType::Restart) const;
    Tween OnComplete(Callback<> callback) const;

    bool IsActive() const;
    /// Stops where it is; the completion does not run.
    void Kill() const;
    /// Kills every tween of that target.
    static void KillAll(const Object& target);

    /// The engine's own: moves all tweens on, in the order in which they were started.
    static void AdvanceAll(float seconds);

private:
    friend class Sequence;

    std::weak_ptr<TweenState> _state;
};

/// Tweens, pauses and calls on one timeline, which ends with its owner. Build it in the frame that
/// makes it. Of the handle's operations, all but the ease and the loops apply.
class Sequence : public Tween {
public:
    explicit Sequence(const Object& owner);

    /// After all that the sequence holds so far.
    Sequence& Append(const Tween& tween);
    /// Together with what was appended last.
    Sequence& Join(const Tween& tween);
    Sequence& AppendInterval(float seconds);
    Sequence& AppendCallback(Callback<> callback);

private:
    float _lastStart = 0;
};

}  // namespace engine
