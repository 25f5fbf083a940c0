#pragma once

#include "engine/core/Event.h"
#include "game/foundation/PopupBase.h"

namespace engine {
class Dropdown;
}

/// The developers' hidden popup: two quick presses anywhere open it. Its buttons add coins, swap the
/// held object for one of a chosen level, and hide or show the marked parts of the interface. Once it
/// has started, the run shows no ads and grants every rewarded request at once.
class CheatManager : public PopupBase {
public:
    static inline engine::Event<> OnShowUI;
    static inline engine::Event<> OnHideUI;

    engine::Ref<engine::Dropdown> dropdown;  ///< The levels to spawn.
    float doubleClickDelay = 0.3f;           ///< Seconds at most between the two presses that open it.
    float lastClickTime = 0;                 ///< Game time of the last press that opened nothing.
    bool isOpening = false;

    void OpenPopup() override;
    void ClosePopup() override;

    void HideUI();
    void ShowUI();
    void AddCoin();
    /// `index` counts the dropdown's rows from 0, so level `index` + 1.
    void ChangeSpawnBall(int index);

private:
    void Start() override;
    void Update() override;
    void ShowPrompt();
};
