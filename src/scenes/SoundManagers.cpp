/*
 * Puts the music and the effects manager on child nodes of the services node and gives each its
 * list of sounds. The music has one audio source, on its own node; the effects manager gets a
 * function that builds nodes with a source.
 */
#include "scenes/SoundManagers.h"

#include "game/foundation/sound/BackgroundMusic.h"
#include "game/foundation/sound/SoundFXManager.h"

namespace scenes {
namespace {

/// Every sound is asked for by the name of its score in assets/sound.
std::vector<Sound> Sounds(std::initializer_list<const char*> names) {
    // The name fills both fields, so "sfx_spawn" becomes {"sfx_spawn", "sfx_spawn"}.
    std::vector<Sound> sounds;
    for (const char* name : names) sounds.push_back({name, name});
    return sounds;
}

SoundItem& BuildSoundItem(engine::Node& root) {
    root.name = "SoundItem";
    auto& item = root.Add<SoundItem>();
    item.audioSource = root.Add<engine::AudioSource>();
    return item;
}

}  // namespace

void AddSoundManagers(engine::Node& services) {
    auto& music = services.AddChild("BackgroundMusic").Add<BackgroundMusic>();
    music.m_audioSource = music.GetNode().Add<engine::AudioSource>();
    music.sounds = Sounds({"bgm_lobby", "bgm_ingame"});

    auto& effects = services.AddChild("SoundFXManager").Add<SoundFXManager>();
    // The function itself is assigned, so no `SoundItem` is built here; each call fits one onto
    // the node it is given.
    effects.itemPrefab = BuildSoundItem;
    effects.sounds =
        Sounds({"sfx_chest_open", "sfx_countdown_loop", "sfx_info_appear", "sfx_ingame_bubble_break",
                "sfx_ingame_rainbow", "sfx_item_bomb", "sfx_reward_appear", "sfx_scorlling", "sfx_spawn",
                "sfx_spin_slot", "sfx_ui_GameOver", "sfx_ui_click", "sfx_ui_finish_pic", "sfx_ui_item_select",
                "sfx_ui_open_popup", "sfx_ui_purchase", "sfx_ui_switch_target"});
}

}  // namespace scenes
