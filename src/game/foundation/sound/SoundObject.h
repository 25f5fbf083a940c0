/*
 * Forwards fixed effect names to Sfx::Play, so the manager's switch and its lookup by name decide
 * whether anything is heard. The names must match the manager's sound list letter for letter,
 * since an unknown one is silent.
 */
#pragma once

#include "game/foundation/sound/SoundFXManager.h"

/// The effects as operations without arguments, for binding to buttons and animations.
class SoundObject : public engine::Component {
public:
    void PlayButtonClick() { Sfx::Play("sfx_ui_click"); }
    void PlayOpenPopup() { Sfx::Play("sfx_ui_open_popup"); }
    void PlaySpin() { Sfx::Play("sfx_spin_slot"); }
    void PlayPurchase() { Sfx::Play("sfx_ui_purchase"); }
    // ScrollTicks asks for the same name, so a rename has to change both places and the sound list
    // together.
    void PlayScroll() { Sfx::Play("sfx_scorlling"); }
    void PlayItemSellect() { Sfx::Play("sfx_ui_item_select"); }
    void PlayRoomFinish() { Sfx::Play("sfx_ui_finish_pic"); }
    void PlayInfoAppear() { Sfx::Play("sfx_info_appear"); }
    void PlayIngameRainbow() { Sfx::Play("sfx_ingame_rainbow"); }
    void PlayIngameBomb() { Sfx::Play("sfx_item_bomb"); }
    void PlayIngameBubbleBreak() { Sfx::Play("sfx_ingame_bubble_break"); }
    void PlayCountDown() { Sfx::Play("sfx_countdown_loop"); }
    void PlayGameover() { Sfx::Play("sfx_ui_GameOver"); }
    void PlaySwitchTarget() { Sfx::Play("sfx_ui_switch_target"); }
    void PlayOpenChest() { Sfx::Play("sfx_chest_open"); }
    void PlayRewardAppear() { Sfx::Play("sfx_reward_appear"); }
};
