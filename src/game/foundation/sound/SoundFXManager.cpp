#include "game/foundation/sound/SoundFXManager.h"

#include "engine/core/Log.h"
#include "platform/Device.h"
#include "platform/Platform.h"

namespace {

constexpr char kSoundKey[] = "sound_on";
constexpr char kVibrateKey[] = "vibrate_on";

constexpr float kLightIntensity = 0.3f;
constexpr float kMediumIntensity = 0.7f;
constexpr float kSharpness = 0.5f;

}  // namespace

void SoundFXManager::Awake() {
    Singleton::Awake();
    if (!IsAlive()) return;
    SetSoundOn(platform::Store().Load(kSoundKey, true));
    SetVibrateOn(platform::Store().Load(kVibrateKey, true));
    Init();
}

void SoundFXManager::Init() {
    for (const Sound& sound : sounds) {
        SoundItem& item = engine::Instantiate(itemPrefab, &GetNode());
        item.Init(sound);
        item.GetNode().SetActive(true);
        _soundItems.push_back(item);
    }
}

void SoundFXManager::SetSoundOn(bool on) {
    _soundOn = on;
    platform::Store().Save(kSoundKey, on);
}

void SoundFXManager::SetVibrateOn(bool on) {
    _vibrateOn = on;
    platform::Store().Save(kVibrateKey, on);
}

void SoundFXManager::PlaySFX(std::string_view name) {
    if (!_soundOn) return;
    for (const auto& item : _soundItems) {
        if (item && item->sound.name == name) return item->Play();
    }
}

void SoundFXManager::Vibrate(VibrateMode mode) {
    if (!_vibrateOn) return;
    const bool light = mode == VibrateMode::Light;
    engine::Log::Info("Vibrate {}", light ? "Light" : "Medium");
    platform::Get().device->Vibrate(light ? kLightIntensity : kMediumIntensity, kSharpness);
}

void Sfx::Play(std::string_view name) {
    if (SoundFXManager::Instance) SoundFXManager::Instance->PlaySFX(name);
}

void Sfx::Vibrate(VibrateMode mode) {
    if (SoundFXManager::Instance) SoundFXManager::Instance->Vibrate(mode);
}
