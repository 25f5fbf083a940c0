#include <set>

#include "engine/Engine.h"
#include "engine/render/Graphics.h"
#include "engine/ui/Image.h"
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

}  // namespace
