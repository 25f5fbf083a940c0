#include "engine/render/Camera.h"
#include "game/home/flags/FlagPopup.h"
#include "game/player/GameManager.h"
#include "scenes/Scenes.h"
#include "scenes/Services.h"
#include "scenes/debug/DebugTools.h"
#include "scenes/game/GameScene.h"
#include "scenes/home/HomeScreen.h"
#include "scenes/ingame/IngameViews.h"
#include "scenes/kit/Widgets.h"
#include "scenes/popups/PrivacyPopupView.h"
#include "scenes/velmora/SdkManagers.h"

namespace scenes {
namespace {

/// World units are a hundredth of the canvas's, so that a flying coin's scatter reads in metres.
constexpr float kCameraHalfHeight = 9.6f;

}  // namespace

void BuildHomeScene(engine::Node& scene) {
    // Started here directly, as tests and tools may, the run's managers are made first.
    if (!GameManager::Instance) AddRunManagers(scene);
    AddSdkManagers(scene);  // first, so that its blocking probe runs behind the splash's last picture
    auto& camera = scene.AddChild("Main Camera").Add<engine::Camera>();
    camera.orthographicSize = kCameraHalfHeight;
    camera.backgroundColor = kInk;

    HomeScreen home{AddCanvas(scene, "HomeCanvas"),
                    AddCanvas(scene, "PopupCanvas", engine::Canvas::kDefaultOrder + 10)};
    AddHomeBackground(home);
    AddWallet(home);
    ShopController& shop = AddShop(home);
    DailySpinPopup& wheel = AddWheel(home);
    DailyRewardManager& daily = AddDailyReward(home);
    FlagPopup& flags = AddFlagPicker(home);
    RankingPopup& ranking = AddRanking(home, flags);
    flags.GetNode().SetAsLastSibling();  // it opens over the leaderboard
    NewGamePopup& newGame = AddNewGamePopup(home);
    AddHomeMain(home, shop, daily, wheel, ranking, newGame);
    AddBannerStrip(home.canvas, HomeScreen::kBannerStrip);

    // The settings, with the privacy note on a canvas above them, and the rating panel above all.
    PrivacyPopup& privacy =
        AddPrivacyPopup(AddCanvas(scene, "PrivacyCanvas", engine::Canvas::kDefaultOrder + 15));
    AddRoundButton(home.canvas, Tone::Blue, "icons/settings",
                   {{-110, -HomeScreen::kTopBar / 2}, engine::Vec2(140), kTopRight},
                   OpensSettings(home.popups, privacy));
    AddRatingPanel(scene);
    AddDebugTools(scene);
    // Most visits to home end in a game, whose first frame would otherwise wait for its pictures.
    PrefetchGameScreen();
    PrefetchMrecPlaceholder();  // for the settings, and the game's popups after them
}

}  // namespace scenes
