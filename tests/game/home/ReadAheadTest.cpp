#include <set>

#include "engine/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Graphics.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/skeleton/WorldSkeleton.h"
#include "engine/ui/Image.h"
#include "game/box/BoxInspection.h"
#include "game/box/Spawner.h"
#include "game/box/objects/ObjectData.h"
#include "game/home/HomeFixture.h"
#include "game/home/shop/ShopController.h"
#include "game/ingame/SettingPopupIngame.h"
#include "game/ingame/TargetCircle.h"
#include "game/popups/SettingPopup.h"

namespace {

/// A picture of more pixels than this takes milliseconds to read, more than a frame can spare.
constexpr float kQuickToRead = 128 * 1024;

class ReadAhead : public HomeTest {
protected:
    static std::set<std::string> AskedAhead() {
        std::set<std::string> names;
        for (const auto& ahead : engine::Engine::Use<engine::Graphics>().WaitingToBeRead())
            names.insert(ahead.picture.Name());
        return names;
    }
    /// The characters of the theme in play: home draws them already, and a game reads them as it starts
    /// for its strip of levels, which shows them all soon after.
    static std::set<std::string> InPlay() {
        std::set<std::string> names;
        for (const ObjectData& level : ObjectCatalog::SelectedTheme().allData)
            names.insert(level.sprite.Name());
        return names;
    }
    /// The pictures too large to read within a frame that a popup shows as it opens.
    static std::set<std::string> Large(const engine::Node& popup) {
        std::set<std::string> names;
        for (const engine::Image* image : popup.GetAllInChildren<engine::Image>()) {
            const engine::Vec2 size = image->sprite.Size();
            if (image->GetNode().IsActiveInHierarchy() && !image->grey && size.x * size.y > kQuickToRead)
                names.insert(image->sprite.Name());
        }
        return names;
    }

    /// What the screen shows now: the pictures of its active images, sprites and skeletons.
    static std::set<std::string> OnScreen() {
        std::set<std::string> names;
        const auto add = [&](const engine::Sprite& sprite) {
            if (sprite && !sprite.Name().empty()) names.insert(sprite.Name());
        };
        for (const engine::Image* image : engine::SceneManager::FindAll<engine::Image>()) {
            if (image->IsActiveAndEnabled()) add(image->sprite);
        }
        for (const auto* picture : engine::SceneManager::FindAll<engine::SpriteRenderer>()) {
            if (picture->IsActiveAndEnabled()) add(picture->sprite);
        }
        for (const auto* figure : engine::SceneManager::FindAll<engine::WorldSkeleton>()) {
            if (!figure->IsActiveAndEnabled()) continue;
            for (int slot = 0; slot < int(figure->skeleton.Data().slots.size()); ++slot)
                add(figure->skeleton.SpriteOf(slot));
        }
        return names;
    }

public:  // named by the table below
    /// What an opening shows: the shop opens on its themes.
    using Shown = engine::Node& (ReadAhead::*)();
    engine::Node& ShopThemes() { return The<ShopController>().objectThemeView->GetNode(); }
    template <class View>
    engine::Node& Root() {
        return The<View>().GetNode();
    }
    void StartGame() {
        LaunchAsRegular();
        platform::Store().Save("RateManager_IsRated", 1);
        StartAt("Game");
    }
};

// Each first opening finds its large pictures read while the screen beneath stood idle; at home, the
// characters of the theme in play are drawn already.
TEST_F(ReadAhead, APopupsFirstOpeningFindsItsLargePicturesRead) {
    const struct {
        bool inGame;
        const char* opener;
        Shown popup;
    } openings[] = {
        {false, "ShopController.OpenPopup", &ReadAhead::ShopThemes},
        {false, "SettingPopup.Open", &ReadAhead::Root<SettingPopup>},
        {true, "SettingPopupIngame.Open", &ReadAhead::Root<SettingPopupIngame>},
        {true, "TargetCircle.Open", &ReadAhead::Root<TargetCircle>},
    };
    for (const auto& opening : openings) {
        SCOPED_TRACE(opening.opener);
        if (opening.inGame) {
            StartGame();
        } else {
            StartHome();
        }
        game->Wait(1.5);  // the player looks around before he taps
        const std::set<std::string> ahead = AskedAhead(), inPlay = InPlay();
        for (const std::string& character : inPlay)
            EXPECT_EQ(ahead.contains(character), opening.inGame) << character;

        Press(opening.opener);
        const std::set<std::string> large = Large((this->*opening.popup)());
        EXPECT_FALSE(large.empty()) << "nothing here to read ahead";
        for (const std::string& picture : large) {
            EXPECT_TRUE(ahead.contains(picture) || (!opening.inGame && inPlay.contains(picture)))
                << picture << " is read as it opens";
        }
    }
}

// A game's first frame shows only pictures that home shows too or read while the player looked around:
// the jar, the game's bar and buttons, and the bodies and faces of the objects that it begins with.
// The characters of its strip of levels are asked for as the scene is built.
TEST_F(ReadAhead, AGamesFirstFrameFindsItsPicturesRead) {
    StartHome();
    game->Wait(1.5);
    const std::set<std::string> atHome = OnScreen(), ahead = AskedAhead();
    game->Tap("HomeController.NewGame");
    ASSERT_TRUE(game->WaitUntil([] { return engine::SceneManager::ActiveSceneName() == "Game"; }));
    game->Frame();
    const std::set<std::string> inGame = OnScreen(), inPlay = InPlay();
    EXPECT_GT(inGame.size(), 10u);
    for (const std::string& picture : inGame) {
        EXPECT_TRUE(ahead.contains(picture) || atHome.contains(picture) || inPlay.contains(picture))
            << picture << " is read as the game starts";
    }
}

// A merge of two top-level characters opens the reward with its rays and chest and bursts with a
// ring drawn whole: they are read as soon as the first of them shows, not in the merge's frame.
TEST_F(ReadAhead, TheTopLevelsFirstCharacterReadsWhatItsMergeBrings) {
    StartGame();
    game->Wait(1);
    for (const char* picture : {"ui/rays", "icons/coins_chest", "fx/ring"})
        EXPECT_FALSE(AskedAhead().contains(picture)) << picture << " read before the top level shows";
    BoxInspection::Place(Spawner::MAXLEVEL, {0, -1.5f});
    game->Wait(0.2);
    for (const char* picture : {"ui/rays", "icons/coins_chest", "fx/ring"})
        EXPECT_TRUE(AskedAhead().contains(picture)) << picture;
}

}  // namespace
