/*
 * Loads both switches and builds the items on waking. After that a request goes from the free
 * functions through the instance to the switch check, and then to an item's source or to the
 * device. Setting a switch changes the field and saves it in the same call, so the two stay in
 * step.
 */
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
    // A newcomer that lost to the instance is on its way out: it neither touches the switches nor plays.
    if (!IsAlive()) return;
    // With nothing saved yet, both switches start on, and the setters store that choice at once.
    SetSoundOn(platform::Store().Load(kSoundKey, true));
    SetVibrateOn(platform::Store().Load(kVibrateKey, true));
    Init();
}

void SoundFXManager::Init() {
    // The list is not cleared first, so a second call would append duplicates behind the items
    // that PlaySFX finds first.
    for (const Sound& sound : sounds) {
        SoundItem& item = engine::Instantiate(itemPrefab, &GetNode());
        item.Init(sound);
        item.GetNode().SetActive(true);
        soundItems.push_back(item);
    }
}

void SoundFXManager::SetSoundOn(bool on) {
    soundOn = on;
    platform::Store().Save(kSoundKey, on);
}

void SoundFXManager::SetVibrateOn(bool on) {
    vibrateOn = on;
    platform::Store().Save(kVibrateKey, on);
}

void SoundFXManager::PlaySFX(std::string_view name) {
    if (!soundOn) return;
    for (const auto& item : soundItems) {
        // The search ends at the first match, so a later sound of the same name is not heard; an
        // empty reference is passed over.
        if (item && item->sound.name == name) return item->audioSource->Play();
    }
}

void SoundFXManager::Vibrate(VibrateMode mode) {
    if (!vibrateOn) return;
    switch (mode) {
        case VibrateMode::Light:
            engine::Log::Info("Vibrate Light");
            return platform::Get().device->Vibrate(kLightIntensity, kSharpness);
        case VibrateMode::Medium:
            engine::Log::Info("Vibrate Medium");
            return platform::Get().device->Vibrate(kMediumIntensity, kSharpness);
    }
    engine::Log::Info("Vibrate {}", int(mode));  // a value from outside the enumeration: no pulse
}

void Sfx::Play(std::string_view name) {
    if (SoundFXManager::Instance) SoundFXManager::Instance->PlaySFX(name);
}

void Sfx::Vibrate(VibrateMode mode) {
    if (SoundFXManager::Instance) SoundFXManager::Instance->Vibrate(mode);
}
