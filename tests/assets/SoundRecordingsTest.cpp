#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "assets/Recording.h"

namespace testing_sound {
namespace {

TEST(SoundRecordings, EffectsAnswerAtOnceAreShortAndFadeOut) {
    const auto effects = Recording::AllStartingWith("sfx_");
    EXPECT_GE(effects.size(), 17u);
    for (const Recording& effect : effects) {
        ExpectMixerReady(effect);
        EXPECT_LE(effect.Seconds(), 2.5) << effect.name;

        // Heard within 5 ms of the touch, above -40 dB by then.
        const auto heard =
            std::ranges::find_if(effect.left, [](float sample) { return std::abs(sample) > 0.01f; });
        EXPECT_LT(heard - effect.left.begin(), kMixerRate / 200) << effect.name << " starts late";

        // Faded out rather than cut off: the last 10 ms stay below -50 dB.
        float endPeak = 0;
        for (auto sample = effect.left.end() - kMixerRate / 100; sample != effect.left.end(); ++sample) {
            endPeak = std::max(endPeak, std::abs(*sample));
        }
        EXPECT_LT(Decibels(endPeak), -50) << effect.name << " ends in a click";
    }
}

TEST(SoundRecordings, MusicLoopsWithoutAClickAndSitsWellBelowTheEffects) {
    std::vector<double> effectLoudness;
    for (const Recording& effect : Recording::AllStartingWith("sfx_")) {
        effectLoudness.push_back(effect.LoudestDecibels());
    }
    ASSERT_FALSE(effectLoudness.empty());
    std::ranges::sort(effectLoudness);
    const double typicalEffect = effectLoudness[effectLoudness.size() / 2];

    const auto tracks = Recording::AllStartingWith("bgm_");
    EXPECT_EQ(tracks.size(), 2u);
    for (const Recording& track : tracks) {
        ExpectMixerReady(track);
        EXPECT_GT(track.Seconds(), 10) << track.name;
        EXPECT_LT(track.LoudestDecibels(), typicalEffect - 6) << track.name << " drowns the effects";

        // Played round and round, the music goes on through the seam: no silence before it ends...
        const std::size_t tenth = kMixerRate / 10;
        EXPECT_GT(track.LevelDecibels(0, tenth), track.LoudestDecibels() - 40)
            << track.name << " starts in silence";
        EXPECT_GT(track.LevelDecibels(track.left.size() - tenth, tenth), track.LoudestDecibels() - 40)
            << track.name << " ends in silence";
        // ...and no click: the step from the last sample to the first is like the steps around it.
        for (const auto* side : {&track.left, &track.right}) {
            const std::size_t near = kMixerRate / 1000;
            float steps = 0;
            for (std::size_t i = 1; i < near; ++i) {
                steps += std::abs((*side)[i] - (*side)[i - 1]) +
                         std::abs(side->rbegin()[i] - side->rbegin()[i - 1]);
            }
            const float usualStep = steps / float(2 * (near - 1));
            EXPECT_LE(std::abs(side->front() - side->back()), 4 * usualStep + 2e-4f)
                << track.name << " clicks at the seam";
        }
    }
}

}  // namespace
}  // namespace testing_sound
