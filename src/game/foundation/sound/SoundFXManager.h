#pragma once

#include <string_view>
#include <vector>

#include "engine/core/Template.h"
#include "game/foundation/Singleton.h"
#include "game/foundation/sound/SoundItem.h"

enum class VibrateMode { Light, Medium };

/// Plays short effects by name, gives haptic feedback, and keeps the player's switches for both.
/// Each effect has one item with one source, so an effect asked for again restarts rather than piling up.
class SoundFXManager : public Velmora::Singleton<SoundFXManager> {
public:
    std::vector<Sound> sounds;
    engine::Template<SoundItem> itemPrefab;
    std::vector<engine::Ref<SoundItem>> soundItems;  ///< One for each of `sounds`, in their order.

    bool SoundOn() const { return soundOn; }
    /// Remembered under "sound_on".
    void SetSoundOn(bool on);
    bool VibrateOn() const { return vibrateOn; }
    /// Remembered under "vibrate_on".
    void SetVibrateOn(bool on);

    /// Makes the items; the manager does it once, when it wakes.
    void Init();
    /// The first effect of that name. An unknown name plays nothing.
    void PlaySFX(std::string_view name);
    void Vibrate(VibrateMode mode);

private:
    void Awake() override;

    bool soundOn = true;
    bool vibrateOn = true;
};

/// What the rest of the game calls: each does nothing while there is no sound manager.
namespace Sfx {

void Play(std::string_view name);
void Vibrate(VibrateMode mode);

}  // namespace Sfx
