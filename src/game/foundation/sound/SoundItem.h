#pragma once

#include <utility>

#include "engine/audio/AudioSource.h"
#include "game/foundation/sound/Sound.h"

/// One effect and the one source that plays it: an effect asked for again restarts instead of piling up.
class SoundItem : public engine::Component {
public:
    Sound sound;
    engine::Ref<engine::AudioSource> audioSource;

    void Init(Sound effect) {
        sound = std::move(effect);
        audioSource->clip = sound.clip;
        audioSource->playOnAwake = true;
    }
    void Play() { audioSource->Play(); }
};
