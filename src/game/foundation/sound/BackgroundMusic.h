#pragma once

#include <string_view>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "game/foundation/Singleton.h"
#include "game/foundation/sound/Sound.h"

/// Plays one looping track at a time and keeps the player's music switch. Switching the music off
/// only mutes it, so switching it on again joins the track that belongs to the screen.
class BackgroundMusic : public Velmora::Singleton<BackgroundMusic> {
public:
    enum class Fade { In, Out };

    engine::Ref<engine::AudioSource> m_audioSource;
    std::vector<Sound> sounds;

    bool BgmOn() const { return bgmOn; }
    /// Mutes or unmutes the track and remembers the choice under "music_on".
    void SetBgmOn(bool on);

    /// Starts that track from its beginning. With an unknown name the present track goes on.
    void PlaySFX(std::string_view name);
    void PlayLobby();
    void PlayIngame();

    /// Over one second, and only while the saved switch is on.
    void FadeIn() { StartFade(Fade::In); }
    void FadeOut() { StartFade(Fade::Out); }
    /// Nothing stops an earlier fade: two started together both write the volume until each ends.
    engine::Routine FadeAudio(float time, Fade fadeType);

private:
    void Awake() override;
    void StartFade(Fade fadeType);

    bool bgmOn = true;
};
