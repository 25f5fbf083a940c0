/*
 * Hands out mixer channels to sources and plays clips on them, either from memory or, for long
 * loops, through an AudioStream. A source acquires a channel, sets its volume, plays on it and
 * releases it at the end. Without an open device the channel numbers and the list of played clips
 * are still kept, while the calls that would reach the mixer do nothing.
 */
#include "engine/audio/Audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioStream.h"
#include "engine/core/Assets.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

constexpr int kSampleRate = 44100;   // that of the clips: resampling a loop by itself would mark its seam
constexpr int kBufferFrames = 1024;  // 23 ms
constexpr std::size_t kMaxRemembered = 1000;
/// A looping clip longer than this, music, plays from its file rather than from memory.
constexpr Sint64 kStreamedFromBytes = 1 << 20;

std::string ClipPath(const std::string& clip) {
    return Assets::Path("sound/" + clip + ".wav");
}

}  // namespace

Audio::Audio() = default;

Audio::~Audio() {
    if (!_open) return;
    for (const auto& [name, chunk] : _clips) Mix_FreeChunk(chunk);
    // The mixer's thread reads from the streams until the device is closed, so they are destroyed
    // only after this.
    Mix_CloseAudio();
    _streams.clear();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool Audio::Open() {
    if (_open) return true;
    const bool started = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    // The final 0 allows no change of format: SDL converts for the device if it must. AudioStream
    // relies on this, as it writes the file's samples unconverted at kSampleRate.
    _open = started && Mix_OpenAudioDevice(kSampleRate, AUDIO_S16SYS, 2, kBufferFrames, nullptr, 0) == 0;
    if (!_open) {
        Log::Warning("No audio device, so the game is silent: {}", SDL_GetError());
        if (started) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    return _open;
}

std::vector<std::string> Audio::TakePlayed() {
    std::vector<std::string> played(_played.begin(), _played.end());
    _played.clear();
    return played;
}

void Audio::OnPause(bool paused) {
    _paused = paused;
    if (_open) (paused ? Mix_Pause : Mix_Resume)(-1);
}

int Audio::Acquire() {
    // The lowest free number is reused first. With channels 0 and 2 taken this gives 1; with 0 to
    // 2 taken the list grows and gives 3.
    auto free = std::find(_taken.begin(), _taken.end(), false);
    if (free == _taken.end()) free = _taken.insert(free, false);
    *free = true;
    const int channel = int(free - _taken.begin());
    if (_open && channel >= Mix_AllocateChannels(-1)) Mix_AllocateChannels(channel + 1);
    return channel;
}

void Audio::Release(int channel) {
    _taken[channel] = false;
    if (_open) Mix_HaltChannel(channel);
    _streams.erase(channel);  // halted, so the mixer no longer reads it
}

void Audio::Play(int channel, const std::string& clip, bool loop) {
    if (!_open) return;
    // Halting comes first, because the mixer may still be reading from the stream that the next
    // line destroys.
    Mix_HaltChannel(channel);
    _streams.erase(channel);
    // A clip once read whole, being short or of another kind, stays so.
    const bool streamed = loop && !_clips.contains(clip) && Stream(channel, clip);
    if (Mix_Chunk* chunk = streamed ? nullptr : Load(clip)) Mix_PlayChannel(channel, chunk, loop ? -1 : 0);
    // A clip started during a pause would otherwise sound at once; OnPause(false) then lets it go
    // on.
    if (_paused) Mix_Pause(channel);
}

void Audio::SetVolume(int channel, float volume) {
    // The mixer counts volume in whole steps up to 128, so 0.5 becomes 64.
    if (_open) Mix_Volume(channel, int(std::lround(volume * MIX_MAX_VOLUME)));
}

bool Audio::IsPlaying(int channel) const {
    // The mixer also counts a paused channel as playing.
    return _open && Mix_Playing(channel);
}

void Audio::Remember(const std::string& clip) {
    if (_played.size() == kMaxRemembered) _played.pop_front();
    _played.push_back(clip);
}

bool Audio::Stream(int channel, const std::string& clip) {
    std::unique_ptr<AudioStream> stream = AudioStream::Open(ClipPath(clip), kSampleRate);
    // At 44100 frames of 4 bytes a second, the limit of 1048576 bytes is about 5.9 seconds. On
    // false, Play falls back to Load.
    if (!stream || stream->Bytes() < kStreamedFromBytes || !stream->Play(channel)) return false;
    _streams[channel] = std::move(stream);
    return true;
}

Mix_Chunk* Audio::Load(const std::string& clip) {
    const auto [entry, isNew] = _clips.try_emplace(clip);
    // A failed clip stays in the map as null, so it is neither tried nor logged again.
    if (isNew) {
        entry->second = Mix_LoadWAV(ClipPath(clip).c_str());
        if (!entry->second) Log::Error("Cannot load the sound {}: {}", clip, Mix_GetError());
    }
    return entry->second;
}

}  // namespace engine
