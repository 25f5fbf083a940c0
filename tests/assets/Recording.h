#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace testing_sound {

constexpr int kMixerRate = 44100;

/// A sound as the build recorded it into the game's assets, read back sample by sample (-1 to 1) so
/// that a test can hear whether it starts late, clips, clicks or drowns the others.
struct Recording {
    std::string name;
    int rate = 0;
    int channels = 0;
    int bits = 0;
    std::vector<float> left, right;  ///< Filled for 16-bit stereo only, the one form the game ships.

    /// The recording "sound/<name>.wav"; absent when there is no such file or it is no WAV.
    static std::optional<Recording> Read(const std::string& name);
    /// Every recording whose name starts with `prefix`.
    static std::vector<Recording> AllStartingWith(const std::string& prefix);

    double Seconds() const { return double(left.size()) / rate; }
    /// The largest sample of either channel.
    float Peak() const;
    /// The level of both channels over `count` samples from `from`, in dB.
    double LevelDecibels(std::size_t from, std::size_t count) const;
    /// The loudest 50 ms, in dB: roughly how loud it sounds.
    double LoudestDecibels() const;
};

double Decibels(float level);

/// Fit for the mixer as it is: the mixer's rate and form, long enough to hear, and nothing clipped.
void ExpectMixerReady(const Recording& recording);

}  // namespace testing_sound
