#pragma once

#include "engine/core/Component.h"

namespace engine {
class Text;
}

/// Counts a label up or down to a new number in small steps, about a second for any change.
class NumberCounter : public engine::Component {
public:
    engine::Ref<engine::Text> Text;  ///< The label of the same node if left unset.
    int CountFPS = 30;               ///< Steps a second.
    float Duration = 1;              ///< Seconds of a whole count.

    int Value() const { return _value; }
    void SetValue(int value);
    /// Counts from the last value set, not from the number shown.
    void UpdateText(int newValue);
    engine::Routine CountText(int newValue);

private:
    void Awake() override;
    void Show(int value) const;

    int _value = 0;
    engine::RoutineHandle _counting;
};
