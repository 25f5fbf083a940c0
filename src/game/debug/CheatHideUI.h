#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Node.h"

/// Marks the parts of the interface that the cheat popup hides and shows, for clean pictures of a game.
class CheatHideUI : public engine::Component {
public:
    std::vector<engine::Ref<engine::Node>> listUIElements;

    void HideUI();
    void ShowUI();

private:
    void Awake() override;
};
