/*
 * Holds a mixer channel from the first Play until Stop, so a replay reuses the same one even after
 * the clip has run out. Volume and mute are kept here and passed on whenever there is a channel.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/audio/Audio.h"

namespace engine {

void AudioSource::Play() {
    if (clip.empty() || !IsActiveAndEnabled()) return;
    Audio& audio = Engine::Use<Audio>();
    if (!_channel) _channel = audio.Acquire();
    // Set before the sound starts, since a reused channel still has its last owner's volume.
    ApplyVolume();
    audio.Play(*_channel, clip, loop);
    if (!_muted) audio.Remember(clip);
}

void AudioSource::Stop() {
    if (_channel) Engine::Use<Audio>().Release(*_channel);
    _channel.reset();
}

bool AudioSource::IsPlaying() const {
    return _channel && Engine::Use<Audio>().IsPlaying(*_channel);
}

void AudioSource::SetVolume(float volume) {
    _volume = std::clamp(volume, 0.f, 1.f);
    ApplyVolume();
}

void AudioSource::SetMuted(bool muted) {
    _muted = muted;
    ApplyVolume();
}

void AudioSource::OnEnable() {
    if (playOnAwake) Play();
}

void AudioSource::ApplyVolume() {
    if (_channel) Engine::Use<Audio>().SetVolume(*_channel, _muted ? 0 : _volume);
}

}  // namespace engine
