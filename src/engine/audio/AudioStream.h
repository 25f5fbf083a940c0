#pragma once

#include <SDL.h>

#include <memory>
#include <string>

struct Mix_Chunk;

namespace engine {

/// A looping clip read from its file a little at a time while it plays, instead of whole: the music
/// of a screen is minutes of samples, megabytes that would stay in memory for as long as the game
/// runs. Its channel plays a short silence in a loop, and the stream writes the file's samples over
/// it, so that the channel's volume, pause and halt work as for any clip.
class AudioStream {
public:
    /// Nothing unless the file is a wave of 16-bit stereo samples at `rate`, the mixer's own.
    static std::unique_ptr<AudioStream> Open(const std::string& path, int rate);
    ~AudioStream();
    AudioStream(const AudioStream&) = delete;
    AudioStream& operator=(const AudioStream&) = delete;

    /// The samples' size.
    Sint64 Bytes() const { return _dataBytes; }
    /// Plays on the channel from the beginning, in a loop, until the channel is halted; once only.
    bool Play(int channel);
    /// The next samples, from the beginning again after the last.
    void ReadLooped(Uint8* out, int bytes);

private:
    AudioStream(SDL_RWops* file, Sint64 dataStart, Sint64 dataBytes);
    /// Runs on the mixer's thread, which holds its lock meanwhile.
    static void Fill(int channel, void* samples, int bytes, void* self);

    SDL_RWops* _file;
    Sint64 _dataStart, _dataBytes;
    Sint64 _position = 0;  ///< Within the samples.
};

}  // namespace engine
