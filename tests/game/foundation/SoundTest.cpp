/*
 * Checks effects, music and vibration by what they leave behind: the names of clips started, the
 * state of the music source, log lines and the saved switches. Played() and VibrateLines() empty
 * their records as they read, so a test calls them once to forget the start-up and again to see
 * the result. The managers live in the running game, so they can be used after StartIn.
 */
#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "game/foundation/sound/BackgroundMusic.h"
#include "game/foundation/sound/SoundFXManager.h"
#include "game/foundation/sound/SoundObject.h"
#include "platform/Platform.h"
#include "support/GameTest.h"

namespace {

using testing::ElementsAre;

/// The run's sound managers, with the clips that started and the log lines since the last look.
class Sound : public GameTest {
protected:
    static std::vector<std::string> Played() { return engine::Engine::Use<engine::Audio>().TakePlayed(); }
    // Takes all waiting log lines and keeps those about vibration; the others are gone for later
    // readers.
    static std::vector<std::string> VibrateLines() {
        std::vector<std::string> found;
        for (const std::string& line : engine::Log::TakeLines()) {
            if (line.find("Vibrate") != std::string::npos) found.push_back(line);
        }
        return found;
    }
    static SoundFXManager& Effects() { return *SoundFXManager::Instance; }
    static BackgroundMusic& Music() { return *BackgroundMusic::Instance; }
    static engine::AudioSource& MusicSource() { return *Music().m_audioSource; }
};

TEST_F(Sound, MissingSwitchesAreOnAndWrittenBack) {
    StartIn();
    EXPECT_TRUE(Effects().SoundOn());
    EXPECT_TRUE(Effects().VibrateOn());
    EXPECT_TRUE(Music().BgmOn());
    // Asking for a switch that was never saved also leaves its default in the store.
    for (const char* key : {"music_on", "sound_on", "vibrate_on"})
        EXPECT_EQ(platform::Store().Dump(key), "true");
}

TEST_F(Sound, EachEffectHasOneSourceAndRestartsInsteadOfPilingUp) {
    StartIn();
    EXPECT_EQ(Effects().soundItems.size(), Effects().sounds.size());
    Played();
    // Both requests are recorded as starts, yet the count below finds a single source for the
    // effect. The unknown name adds no start.
    Effects().PlaySFX("sfx_spawn");
    Effects().PlaySFX("sfx_spawn");
    Effects().PlaySFX("no_such_effect");
    EXPECT_THAT(Played(), ElementsAre("sfx_spawn", "sfx_spawn"));
    game->Frame();
    int sounding = 0;
    // The comparison adds 1 for a match and 0 otherwise.
    for (const auto& item : Effects().soundItems) sounding += item->sound.name == "sfx_spawn";
    EXPECT_EQ(sounding, 1);
}

TEST_F(Sound, EffectsOffPlayNothingUntilSwitchedOnAgain) {
    StartIn();
    Effects().SetSoundOn(false);
    Played();
    Effects().PlaySFX("sfx_ui_click");
    EXPECT_TRUE(Played().empty());
    Effects().SetSoundOn(true);
    Effects().PlaySFX("sfx_ui_click");
    EXPECT_THAT(Played(), ElementsAre("sfx_ui_click"));
}

TEST_F(Sound, ShortcutsPlayTheirEffectAndNothingWithoutAManager) {
    StartIn();
    SoundObject& shortcuts = engine::SceneManager::CreateNode("Button").Add<SoundObject>();
    Played();
    shortcuts.PlayButtonClick();
    shortcuts.PlayGameover();
    shortcuts.PlayScroll();
    EXPECT_THAT(Played(), ElementsAre("sfx_ui_click", "sfx_ui_GameOver", "sfx_scorlling"));

    // A frame is run so that the manager is gone before the shortcut is tried; the call must then
    // be silent and not fail.
    Effects().GetNode().Destroy();
    game->Frame();
    shortcuts.PlayButtonClick();
    EXPECT_TRUE(Played().empty());
}

TEST_F(Sound, VibrationIsLoggedOnlyWhileOn) {
    StartIn();
    // Clears the log of lines from the start, so the exact match below sees just the two calls.
    VibrateLines();
    Effects().Vibrate(VibrateMode::Light);
    Effects().Vibrate(VibrateMode::Medium);
    EXPECT_THAT(VibrateLines(),
                ElementsAre(testing::EndsWith("Vibrate Light"), testing::EndsWith("Vibrate Medium")));
    Effects().SetVibrateOn(false);
    Effects().Vibrate(VibrateMode::Medium);
    EXPECT_TRUE(VibrateLines().empty());
}

TEST_F(Sound, TheLobbyTrackFadesInOverASecond) {
    StartIn();
    Music().PlayLobby();
    EXPECT_EQ(MusicSource().clip, "bgm_lobby");
    EXPECT_TRUE(MusicSource().loop);
    // The bounds around one half are wide, so the exact shape of the fade is left free. After 1.1
    // seconds in all it must be complete.
    game->Wait(0.5);
    EXPECT_GT(MusicSource().Volume(), 0.3f);
    EXPECT_LT(MusicSource().Volume(), 0.7f);
    game->Wait(0.6);
    EXPECT_FLOAT_EQ(MusicSource().Volume(), 1);

    // A track that is not known leaves the current one in place.
    Music().PlaySFX("no_such_track");
    EXPECT_EQ(MusicSource().clip, "bgm_lobby");
    Music().PlayIngame();
    EXPECT_EQ(MusicSource().clip, "bgm_ingame");
}

TEST_F(Sound, MusicOffAtStartIsMutedAndNotFadedButGoesOnWhenSwitchedOn) {
    // Launch comes first to make the store available, and the switch is saved before StartIn so
    // that the music starts with it off.
    Launch();
    platform::Store().Save("music_on", false);
    StartIn();
    EXPECT_TRUE(MusicSource().IsMuted());
    // Silence comes from muting and not from the volume: neither this fade nor the one of
    // PlayLobby may move it, so it still reads 1 after 1.2 seconds.
    Music().FadeOut();
    Music().PlayLobby();
    EXPECT_EQ(MusicSource().clip, "bgm_lobby");
    game->Wait(1.2);
    EXPECT_FLOAT_EQ(MusicSource().Volume(), 1) << "no fade runs while the music is off";

    // The clip was chosen while muted, so switching on needs no new PlayLobby, and the new setting
    // goes to the store.
    Music().SetBgmOn(true);
    EXPECT_FALSE(MusicSource().IsMuted());
    EXPECT_EQ(MusicSource().clip, "bgm_lobby");
    EXPECT_EQ(platform::Store().Dump("music_on"), "true");
}

}  // namespace
