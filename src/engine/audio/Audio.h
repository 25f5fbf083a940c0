#pragma once

#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/System.h"

struct Mix_Chunk;

namespace engine {

class AudioStream;

/// The mixer behind every `AudioSource`. It is silent until the host opens a device, and stays silent
/// where there is none; the game runs the same either way. All sound pauses with the app.
class Audio : public System {
public:
    Audio();
    ~Audio() override;

    /// For the host, before the first scene. Returns whether there is a device; its absence is logged.
    bool Open();
    /// The clips started unmuted since the last call, device or not; only the latest thousand are kept.
    std::vector<std::string> TakePlayed();

    void OnPause(bool paused) override;

private:
    friend class AudioSource;

    /// A channel is one source's own from `Acquire` until `Release`.
    int Acquire();
    void Release(int channel);
    void Play(int channel, const std::string& clip, bool loop);
    void SetVolume(int channel, float volume);
    bool IsPlaying(int channel) const;
    void Remember(const std::string& clip);
    /// Plays a long looping clip from its file on the channel. False if it is short or no fit.
    bool Stream(int channel, const std::string& clip);
    /// Null, with one line in the log, for a clip that cannot be read.
    Mix_Chunk* Load(const std::string& clip);

    std::map<std::string, Mix_Chunk*> _clips;
    /// The looping clips that play from their files, by channel.
    std::map<int, std::unique_ptr<AudioStream>> _streams;
    std::vector<bool> _taken;
    std::deque<std::string> _played;
    bool _open = false;
    bool _paused = false;
};

}  // namespace engine
