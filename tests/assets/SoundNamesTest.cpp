#include <gmock/gmock.h>

#include <set>
#include <string>
#include <vector>

#include "assets/Recording.h"
#include "engine/Engine.h"
#include "engine/audio/Audio.h"
#include "game/foundation/sound/BackgroundMusic.h"
#include "game/foundation/sound/SoundObject.h"
#include "support/GameTest.h"

namespace testing_sound {
namespace {

class SoundNames : public GameTest {};

// The game asks for its sounds by name, and a name without a recording is silence that no one hears
// missing. Everything that can be played goes through the real managers, and each clip they start
// must have been recorded.
TEST_F(SoundNames, EveryEffectAndTrackThatTheGamePlaysHasARecording) {
    StartIn([](engine::Node& scene) { scene.AddChild("Buttons").Add<SoundObject>(); });
    auto& audio = engine::Engine::Use<engine::Audio>();
    audio.TakePlayed();

    auto& shortcuts = The<SoundObject>();
    for (auto play :
         {&SoundObject::PlayButtonClick, &SoundObject::PlayOpenPopup, &SoundObject::PlaySpin,
          &SoundObject::PlayPurchase, &SoundObject::PlayScroll, &SoundObject::PlayItemSellect,
          &SoundObject::PlayRoomFinish, &SoundObject::PlayInfoAppear, &SoundObject::PlayIngameRainbow,
          &SoundObject::PlayIngameBomb, &SoundObject::PlayIngameBubbleBreak, &SoundObject::PlayCountDown,
          &SoundObject::PlayGameover, &SoundObject::PlaySwitchTarget, &SoundObject::PlayOpenChest,
          &SoundObject::PlayRewardAppear}) {
        (shortcuts.*play)();
    }
    Sfx::Play("sfx_spawn");  // every merge: the one effect without a shortcut
    std::vector<std::string> played = audio.TakePlayed();
    EXPECT_EQ(std::set(played.begin(), played.end()).size(), 17u) << testing::PrintToString(played);

    BackgroundMusic::Instance->PlayLobby();
    BackgroundMusic::Instance->PlayIngame();
    const std::vector<std::string> music = audio.TakePlayed();
    EXPECT_THAT(music, testing::ElementsAre("bgm_lobby", "bgm_ingame"));

    played.insert(played.end(), music.begin(), music.end());
    for (const std::string& name : played) {
        const auto recording = Recording::Read(name);
        ASSERT_TRUE(recording) << name << " has no recording";
        ExpectMixerReady(*recording);
    }
}

}  // namespace
}  // namespace testing_sound
