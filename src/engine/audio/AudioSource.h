#pragma once

#include <optional>
#include <string>

#include "engine/core/Component.h"

namespace engine {

/// Plays one clip at a time. It falls silent when it is disabled or its node is deactivated or destroyed.
class AudioSource : public Component {
public:
    std::string clip;  ///< "pop" is assets/sound/pop. This and `loop` are read by `Play`.
    bool loop = false;
    bool playOnAwake = false;  ///< Plays whenever the node is activated.

    /// From the beginning, cutting off whatever this source was playing. Nothing on an inactive node.
    void Play();
    void Stop();
    /// Always false without an audio device, so no rule of a game may depend on it.
    bool IsPlaying() const;

    /// From 0 to 1.
    float Volume() const { return _volume; }
    void SetVolume(float volume);
    /// A muted source plays on unheard and keeps its volume.
    bool IsMuted() const { return _muted; }
    void SetMuted(bool muted);

private:
    void OnEnable() override;
    void OnDisable() override { Stop(); }
    void ApplyVolume();

    std::optional<int> _channel;
    float _volume = 1;
    bool _muted = false;
};

}  // namespace engine
