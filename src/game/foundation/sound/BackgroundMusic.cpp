#include "game/foundation/sound/BackgroundMusic.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "platform/Platform.h"

namespace {

constexpr char kMusicKey[] = "music_on";
constexpr float kFadeTime = 1;

}  // namespace

void BackgroundMusic::Awake() {
    Singleton::Awake();
    if (IsAlive()) SetBgmOn(platform::Store().Load(kMusicKey, true));
}

void BackgroundMusic::SetBgmOn(bool on) {
    _bgmOn = on;
    m_audioSource->SetMuted(!on);
    platform::Store().Save(kMusicKey, on);
}

void BackgroundMusic::PlaySFX(std::string_view name) {
    const auto track = std::ranges::find(sounds, name, &Sound::name);
    if (track == sounds.end()) return;
    m_audioSource->clip = track->clip;
    m_audioSource->loop = true;
    m_audioSource->Play();
}

void BackgroundMusic::PlayLobby() {
    FadeIn();
    PlaySFX("bgm_lobby");
}

void BackgroundMusic::PlayIngame() {
    PlaySFX("bgm_ingame");
}

void BackgroundMusic::StartFade(Fade fadeType) {
    if (platform::Store().Load(kMusicKey, true)) StartRoutine(FadeAudio(kFadeTime, fadeType));
}

engine::Routine BackgroundMusic::FadeAudio(float time, Fade fadeType) {
    for (float progress = 0; progress <= 1;) {
        const float step = engine::Time::DeltaTime() / time;
        progress += step;
        m_audioSource->SetVolume(fadeType == Fade::In ? progress : 1 - progress);
        co_await engine::Seconds(step);
    }
}
