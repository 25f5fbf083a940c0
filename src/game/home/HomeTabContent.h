#pragma once

#include <vector>

#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutGroup.h"

/// One page of the home screen, shown and hidden by its canvas group; its layouts are rebuilt at
/// once whenever it changes.
class HomeTabContent : public engine::Component {
public:
    bool isHorizontal = false;
    engine::Ref<engine::CanvasGroup> canvasGroup;
    std::vector<engine::Ref<engine::LayoutGroup>> layoutGroups;

    void Open();
    void Close();
    void EnableCanvas();
    void DisableCanvas();
    void UpdateDisplay();
};
