#pragma once

#include <string_view>
#include <vector>

#include "engine/core/Template.h"
#include "game/foundation/Singleton.h"
#include "game/foundation/sound/SoundItem.h"

enum class VibrateMode { Light, Medium };

/// Plays short effects by name, gives haptic feedback, and keeps the player's switches for both.
class SoundFXManager : public Velmora::Singleton<SoundFXManager> {
public:
    std::vector<Sound> sounds;
    engine::Template<SoundItem> itemPrefab;

    bool SoundOn() const { return _soundOn; }
    void SetSoundOn(bool on);
    bool VibrateOn() const { return _vibrateOn; }
    void SetVibrateOn(bool on);

    /// An unknown name plays nothing.
    void PlaySFX(std::string_view name);
    void Vibrate(VibrateMode mode);

private:
    void Awake() override;
    void Init();

    std::vector<engine::Ref<SoundItem>> _soundItems;
    bool _soundOn = true;
    bool _vibrateOn = true;
};

/// What the rest of the game calls: each does nothing while there is no sound manager.
namespace Sfx {

void Play(std::string_view name);
void Vibrate(VibrateMode mode);

}  // namespace Sfx
