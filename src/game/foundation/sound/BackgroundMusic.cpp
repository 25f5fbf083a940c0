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
    // A newcomer that lost to the instance is on its way out and keeps its hands off the switch.
    if (IsAlive()) SetBgmOn(platform::Store().Load(kMusicKey, true));
}

void BackgroundMusic::SetBgmOn(bool on) {
    bgmOn = on;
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
    const float from = fadeType == Fade::In ? 0.f : 1.f;
    const float to = 1 - from;
    const float step = 1 / time;
    // Each round moves by one frame's share and waits about one frame, so the whole takes `time`.
    for (float progress = 0; progress <= 1;) {
        progress += step * engine::Time::DeltaTime();
        m_audioSource->SetVolume(from + std::clamp(progress, 0.f, 1.f) * (to - from));
        co_await engine::Seconds(step * engine::Time::DeltaTime());
    }
}
