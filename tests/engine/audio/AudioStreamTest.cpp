/*
 * Tests the stream that plays music from its file, with small WAV files written on the spot. Write
 * builds a file from a Wave, AudioStream opens it, and ReadLooped fetches samples past the end to
 * check the seam. Files in a form the mixer can't take must not open at all.
 */
#include <gmock/gmock.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/audio/AudioStream.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// The defaults describe a form that the stream accepts, so a case names only the field that makes
// it unfit.
struct Wave {
    std::uint16_t channels = 2;
    std::uint32_t rate = 44100;
    std::uint16_t bits = 16;
    std::vector<std::int16_t> samples;
    bool withList = false;  ///< A chunk of another kind before the samples, which must be skipped.
};

// Writes the lowest byte first: 44100 in 4 bytes becomes 44 AC 00 00 in hex.
void Put(std::string& bytes, std::uint32_t value, int size) {
    for (int i = 0; i < size; ++i) bytes += char((value >> (8 * i)) & 0xff);
}

fs::path Write(const Wave& wave, const std::string& name) {
    // Starts after the RIFF size field, so that the length of the body is exactly the number to
    // write there.
    std::string body = "WAVEfmt ";
    Put(body, 16, 4);
    Put(body, 1, 2);
    Put(body, wave.channels, 2);
    Put(body, wave.rate, 4);
    // Bytes per second, then bytes per frame: 44100 * 2 * 16 / 8 = 176400, and 4.
    Put(body, wave.rate * wave.channels * wave.bits / 8, 4);
    Put(body, wave.channels * wave.bits / 8, 2);
    Put(body, wave.bits, 2);
    // The chunk claims 3 bytes and is followed by a padding byte, so a reader that forgets the
    // padding lands one byte off. The length 8 is given because the text contains zeros, at which
    // it would otherwise end.
    if (wave.withList) body += std::string("LIST") + std::string("\3\0\0\0abc\0", 8);
    body += "data";
    Put(body, std::uint32_t(wave.samples.size() * 2), 4);
    for (const std::int16_t sample : wave.samples) Put(body, std::uint16_t(sample), 2);
    // The process id keeps test runs at the same time from writing to each other's files.
    const fs::path path = fs::temp_directory_path() / (name + "-" + std::to_string(getpid()) + ".wav");
    std::ofstream file(path, std::ios::binary);
    file << "RIFF";
    std::string size;
    Put(size, std::uint32_t(body.size()), 4);
    file << size << body;
    return path;
}

std::vector<std::int16_t> ReadLooped(AudioStream& stream, int samples) {
    std::vector<std::int16_t> out(std::size_t(samples), -1);
    // The stream counts in bytes, two for each sample.
    stream.ReadLooped(reinterpret_cast<Uint8*>(out.data()), samples * 2);
    return out;
}

// Music plays from its file: what the mixer gets must be the file's samples in order, and the
// beginning again after the last, with no gap at the seam of the loop.
TEST(AudioStreams, GiveTheSamplesInOrderAndStartOverAfterTheLast) {
    for (const bool withList : {false, true}) {
        const fs::path path = Write({.samples = {1, -1, 2, -2, 3, -3}, .withList = withList}, "loop");
        const auto stream = AudioStream::Open(path.string(), 44100);
        ASSERT_TRUE(stream) << withList;
        // Six samples of two bytes; the extra chunk must not be counted.
        EXPECT_EQ(stream->Bytes(), 12);
        EXPECT_THAT(ReadLooped(*stream, 4), testing::ElementsAre(1, -1, 2, -2));
        // Continues where the first read stopped: the last two samples, then all six again, within
        // a single call.
        EXPECT_THAT(ReadLooped(*stream, 8), testing::ElementsAre(3, -3, 1, -1, 2, -2, 3, -3));
        fs::remove(path);
    }
}

TEST(AudioStreams, AreOnlyForStereoSixteenBitSamplesAtTheMixersRate) {
    // The last case has a fitting format but an empty data chunk, which leaves nothing to loop
    // over.
    const std::vector<std::pair<const char*, Wave>> unfit = {
        {"mono", {.channels = 1, .samples = {1, 2}}},
        {"another rate", {.rate = 22050, .samples = {1, 2}}},
        {"eight bits", {.bits = 8, .samples = {1, 2}}},
        {"no samples", {}},
    };
    for (const auto& [what, wave] : unfit) {
        const fs::path path = Write(wave, "unfit");
        EXPECT_FALSE(AudioStream::Open(path.string(), 44100)) << what;
        fs::remove(path);
    }
    EXPECT_FALSE(AudioStream::Open("/nonexistent/none.wav", 44100));
}

}  // namespace
}  // namespace engine
