/*
 * Streams a wave file through a mixer channel. Open checks the header and leaves the file at the
 * first sample, Play starts a silent loop on the channel and registers Fill as its effect, and
 * from then on the mixer's thread calls Fill, which has ReadLooped replace the silence with
 * samples. The file and the position in it belong to that thread while the channel plays.
 */
#include "engine/audio/AudioStream.h"

#include <SDL_mixer.h>

#include <algorithm>
#include <array>
#include <cstring>

namespace engine {
namespace {

constexpr int kChannels = 2, kBytesPerSample = 2;
constexpr int kFrameBytes = kChannels * kBytesPerSample;

/// The silence that a streaming channel plays, a few mixer buffers long.
std::array<Uint8, 16384> silence{};
Mix_Chunk* SilentLoop() {
    // The mixer does not copy this buffer, so it has to be static. One chunk serves all streams.
    static Mix_Chunk* chunk = Mix_QuickLoad_RAW(silence.data(), Uint32(silence.size()));
    return chunk;
}

/// Finds the "data" chunk of a wave file after checking that its samples are as the mixer's.
bool ReadHeader(SDL_RWops* file, int rate, Sint64& dataStart, Sint64& dataBytes) {
    char tag[4];
    if (SDL_RWread(file, tag, 1, 4) != 4 || std::memcmp(tag, "RIFF", 4) != 0) return false;
    SDL_ReadLE32(file);
    if (SDL_RWread(file, tag, 1, 4) != 4 || std::memcmp(tag, "WAVE", 4) != 0) return false;
    bool formatFits = false;
    while (SDL_RWread(file, tag, 1, 4) == 4) {
        const Uint32 size = SDL_ReadLE32(file);
        // Chunks are padded to an even length: one of 5 bytes is followed by the next after 6. The
        // place is worked out before the body is read, because a format chunk may be longer than
        // the 16 bytes read here.
        const Sint64 next = SDL_RWtell(file) + size + (size & 1);
        if (std::memcmp(tag, "fmt ", 4) == 0 && size >= 16) {
            const Uint16 format = SDL_ReadLE16(file), channels = SDL_ReadLE16(file);
            const Uint32 samplesPerSecond = SDL_ReadLE32(file);
            SDL_ReadLE32(file);
            SDL_ReadLE16(file);
            const Uint16 bits = SDL_ReadLE16(file);
            // Format 1 is uncompressed PCM.
            formatFits = format == 1 && channels == kChannels && int(samplesPerSecond) == rate &&
                         bits == 8 * kBytesPerSample;
        } else if (std::memcmp(tag, "data", 4) == 0) {
            dataStart = SDL_RWtell(file);
            // Rounded down to whole frames, 10 bytes to 8, since a partial frame would put the two
            // channels out of step after each wrap.
            dataBytes = size / kFrameBytes * kFrameBytes;
            // A data chunk that comes before the format chunk is refused too.
            return formatFits && dataBytes > 0;
        }
        if (SDL_RWseek(file, next, RW_SEEK_SET) < 0) return false;
    }
    return false;
}

}  // namespace

std::unique_ptr<AudioStream> AudioStream::Open(const std::string& path, int rate) {
    SDL_RWops* file = SDL_RWFromFile(path.c_str(), "rb");
    if (!file) return nullptr;
    Sint64 dataStart = 0, dataBytes = 0;
    if (!ReadHeader(file, rate, dataStart, dataBytes)) {
        SDL_RWclose(file);
        return nullptr;
    }
    // ReadHeader has left the file at dataStart, which matches a `_position` of 0, so the first
    // read needs no seek.
    return std::unique_ptr<AudioStream>(new AudioStream(file, dataStart, dataBytes));
}

AudioStream::AudioStream(SDL_RWops* file, Sint64 dataStart, Sint64 dataBytes)
    : _file(file), _dataStart(dataStart), _dataBytes(dataBytes) {}

AudioStream::~AudioStream() {
    SDL_RWclose(_file);
}

bool AudioStream::Play(int channel) {
    Mix_Chunk* silent = SilentLoop();
    if (!silent || Mix_PlayChannel(channel, silent, -1) < 0) return false;
    // The mixer keeps a bare pointer to this stream, so the channel must be halted before the
    // stream is destroyed.
    return Mix_RegisterEffect(channel, &AudioStream::Fill, nullptr, this) != 0;
}

void AudioStream::Fill(int /*channel*/, void* samples, int bytes, void* self) {
    static_cast<AudioStream*>(self)->ReadLooped(static_cast<Uint8*>(samples), bytes);
}

void AudioStream::ReadLooped(Uint8* out, int bytes) {
    while (bytes > 0) {
        if (_position == _dataBytes) {
            _position = 0;
            SDL_RWseek(_file, _dataStart, RW_SEEK_SET);
        }
        // Stops at the end of the samples, as other chunks may follow. With 100 bytes of samples,
        // position 96 and 12 bytes asked for, it reads 4, goes back to the start and reads 8.
        const auto wanted = std::size_t(std::min<Sint64>(bytes, _dataBytes - _position));
        const std::size_t read = SDL_RWread(_file, out, 1, wanted);
        if (read == 0) {  // a file cut short: silence rather than a loop that never ends
            std::memset(out, 0, std::size_t(bytes));
            return;
        }
        _position += Sint64(read);
        out += read;
        bytes -= int(read);
    }
}

}  // namespace engine
