/*
 * Reads the WAV files of the sound assets into one float vector per channel and measures them.
 * Read parses a single file chunk by chunk, and AllStartingWith runs it over the sound folder. The
 * measurements work on the left and right samples that Read has filled, and ExpectMixerReady turns
 * them into test expectations.
 */
#include "assets/Recording.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string_view>

#include "engine/core/Assets.h"

namespace testing_sound {
namespace {

// Goes from the last byte to the first, so the bytes 44 AC (hex) give 0xAC44, which is 44100. The
// cast to an unsigned byte keeps values from 0x80 up from spreading their sign over the higher
// bits.
std::uint32_t Little(const char* bytes, int count) {
    std::uint32_t value = 0;
    for (int i = count - 1; i >= 0; --i) value = value << 8 | std::uint8_t(bytes[i]);
    return value;
}

}  // namespace

std::optional<Recording> Recording::Read(const std::string& name) {
    std::ifstream file(engine::Assets::Path("sound/" + name + ".wav"), std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(file)), {});
    // A file that can't be opened reads as an empty string, so the size check covers a missing
    // file too.
    if (bytes.size() < 12 || bytes.compare(0, 4, "RIFF") != 0 || bytes.compare(8, 4, "WAVE") != 0) {
        return std::nullopt;
    }
    // Only the format and the samples matter; other chunks are passed over.
    Recording recording{.name = name};
    std::string_view data;
    for (std::size_t at = 12; at + 8 <= bytes.size();) {
        const std::string_view id(bytes.data() + at, 4);
        const std::size_t size = Little(bytes.data() + at + 4, 4);
        // A chunk that claims more bytes than the file holds rejects the whole file, which keeps
        // every read of a body below in range.
        if (at + 8 + size > bytes.size()) return std::nullopt;
        const char* body = bytes.data() + at + 8;
        if (id == "fmt " && size >= 16) {
            recording.channels = int(Little(body + 2, 2));
            recording.rate = int(Little(body + 4, 4));
            recording.bits = int(Little(body + 14, 2));
        } else if (id == "data") {
            data = {body, size};
        }
        // Chunks start at even offsets: one of 3 bytes moves on by 8 + 3 + 1 = 12.
        at += 8 + size + size % 2;
    }
    // Another form comes back with its header fields but no samples, so that ExpectMixerReady can
    // report what differs.
    if (recording.channels != 2 || recording.bits != 16) return recording;
    for (std::size_t i = 0; i + 4 <= data.size(); i += 4) {
        // The cast to 16 bits brings back the sign: 0xFFFF becomes -1. Dividing by 32768 maps
        // -32768 to exactly -1 and 32767 to just under 1.
        recording.left.push_back(std::int16_t(Little(data.data() + i, 2)) / 32768.f);
        recording.right.push_back(std::int16_t(Little(data.data() + i + 2, 2)) / 32768.f);
    }
    return recording;
}

std::vector<Recording> Recording::AllStartingWith(const std::string& prefix) {
    std::vector<Recording> found;
    for (const auto& entry : std::filesystem::directory_iterator(engine::Assets::Path("sound"))) {
        const std::string name = entry.path().stem().string();
        if (entry.path().extension() == ".wav" && name.starts_with(prefix))
            found.push_back(Read(name).value());
    }
    return found;
}

float Recording::Peak() const {
    float peak = 0;
    for (const auto* side : {&left, &right}) {
        for (float sample : *side) peak = std::max(peak, std::abs(sample));
    }
    return peak;
}

double Recording::LevelDecibels(std::size_t from, std::size_t count) const {
    double energy = 0;
    for (std::size_t i = from; i < from + count; ++i) energy += (left[i] * left[i] + right[i] * right[i]) / 2;
    // The tiny addend keeps the logarithm finite: pure silence gives -200 dB, the value
    // LoudestDecibels starts from.
    return 10 * std::log10(energy / double(count) + 1e-20);
}

double Recording::LoudestDecibels() const {
    const std::size_t window = kMixerRate / 20;
    double loudest = -200;
    // Windows of 2205 samples start every 551, so they overlap and a short loud moment isn't split
    // between two. A recording shorter than one window stays at -200.
    for (std::size_t from = 0; from + window <= left.size(); from += window / 4) {
        loudest = std::max(loudest, LevelDecibels(from, window));
    }
    return loudest;
}

double Decibels(float level) {
    return 20 * std::log10(std::max(level, 1e-9f));
}

void ExpectMixerReady(const Recording& recording) {
    // Resampling would cost time at each start and, for music, could mark the seam.
    EXPECT_EQ(recording.rate, kMixerRate) << recording.name;
    EXPECT_EQ(recording.channels, 2) << recording.name;
    EXPECT_EQ(recording.bits, 16) << recording.name;
    EXPECT_GT(recording.left.size(), std::size_t(kMixerRate / 20)) << recording.name;
    // A sample at full scale is a clipped one; a little headroom also leaves room in the mix.
    EXPECT_LT(Decibels(recording.Peak()), -1) << recording.name;
}

}  // namespace testing_sound
