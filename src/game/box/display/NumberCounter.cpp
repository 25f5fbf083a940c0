/*
 * Steps the label towards a number in a routine, of which `UpdateText` keeps one at a time by
 * stopping the last. `_value` is the start of each count; `SetValue` moves it, `UpdateText` alone
 * does not.
 */
#include "game/box/display/NumberCounter.h"

#include <cmath>

#include "engine/core/Node.h"
#include "engine/ui/Text.h"

void NumberCounter::Awake() {
    if (!Text) Text = GetNode().Get<engine::Text>();
}

void NumberCounter::SetValue(int value) {
    // The count is started first, because `CountText` takes `_value` as its starting point.
    UpdateText(value);
    _value = value;
}

void NumberCounter::UpdateText(int newValue) {
    _counting.Stop();
    _counting = StartRoutine(CountText(newValue));
}

void NumberCounter::Show(int value) const {
    if (Text) Text->SetText(std::to_string(value));
}

engine::Routine NumberCounter::CountText(int newValue) {
    const double interval = 1.0 / std::max(CountFPS, 1);
    // Wider than `int`, so the difference of two far-apart values cannot overflow.
    long long from = _value;
    if (from == newValue) {
        // A count that this one stops may have left another number on the label.
        Show(newValue);
        co_return;
    }
    const double exact =
        double(newValue - from) / (double(std::max(CountFPS, 1)) * std::max(Duration, 1e-3f));
    // Rounded away from zero, so a step is never 0. From 0 to 95 at 30 steps over 1 second, 3.17
    // becomes 4; the 24th step would reach 96 and is cut to 95, without which the loop would miss
    // its end.
    const long long step = newValue > from ? std::max(1LL, (long long)std::ceil(exact))
                                           : std::min(-1LL, (long long)std::floor(exact));
    while (from != newValue) {
        from += step;
        if ((step > 0 && from > newValue) || (step < 0 && from < newValue)) from = newValue;
        Show(int(from));
        co_await engine::Seconds(interval);
    }
}
