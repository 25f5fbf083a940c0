#pragma once

#include "engine/core/Component.h"

namespace engine {
class CanvasGroup;
class Text;
}  // namespace engine

/// The label that pops up over a merge of a combo, rises and fades.
class ComboText : public engine::Component {
public:
    engine::Ref<engine::Text> comboText;
    engine::Ref<engine::CanvasGroup> canvasGroup;
    float distance = 0.5f;  ///< Of the rise, in world units.
    float duration = 0.5f;

    void Open(int count);

private:
    void OnEnable() override;
};
