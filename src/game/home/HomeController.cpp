/*
 * On waking, settles a leftover prize, then sets up the buttons, score, banner, music and last
 * picture, and may ask for a rating. New and continued games each do their own bookkeeping and
 * meet in StartGame. The managers reached through an instance are checked for null, so the screen
 * still opens without them.
 */
#include "game/home/HomeController.h"

#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Picture.h"
#include "game/box/SavedBox.h"
#include "game/foundation/SceneNames.h"
#include "game/foundation/sound/BackgroundMusic.h"
#include "game/home/ranking/DataContainer.h"
#include "game/home/shop/ShopController.h"
#include "game/home/wheel/OwedPrize.h"
#include "game/player/GameManager.h"
#include "game/popups/RateManager.h"
#include "game/services/EventTracking.h"
#include "platform/Platform.h"

namespace {

constexpr char kSavedBox[] = "InGameData";

}  // namespace

bool HomeController::HasSaveData() {
    // Only the key's presence is checked, not the box's content. Without a game manager the answer
    // is no, since whether the game failed cannot be known.
    return platform::Store().HasKey(kSavedBox) && GameManager::Instance &&
           !GameManager::Instance->userData.isGameFailed;
}

void HomeController::Awake() {
    Singleton::Awake();
    // A second controller stops here, so it neither pays the prize nor restarts the lobby music.
    if (Instance != this) return;
    OwedPrize::PayLeftOver();  // a wheel's prize that the last run ended before taking
    const bool saved = HasSaveData();
    if (newGameBtn) {
        newGameBtn->Show(!saved);
        newGameBtn->GetNode().SetActive(!saved);
    }
    if (continueBtn) continueBtn->SetActive(saved);
    if (hightScoreText && GameManager::Instance) {
        hightScoreText->SetText(std::to_string(GameManager::Instance->userData.hightScore));
    }
    if (GameManager::Instance) GameManager::Instance->ShowBanner();
    if (BackgroundMusic::Instance) BackgroundMusic::Instance->PlayLobby();
    ShowLastPicture();
    // NewGame and ContinueGame set this mark, so the request waits until the player is back from a
    // game. A stored true under "FirstRating" keeps it away for good.
    const bool played = DataContainer::Instance && DataContainer::Instance->isPlayed;
    if (played && !platform::Store().Load<bool>("FirstRating", false)) AskForRating();
}

void HomeController::ShowLastPicture() {
    try {
        const auto png = platform::Store().LoadImage("Screenshot.png");
        // A missing and an unreadable picture end in the same handler, which leaves the image's
        // texture as it was and lets Awake go on.
        if (!png) throw std::runtime_error("no picture");
        const auto picture = engine::Picture::DecodePng(*png);
        if (!picture) throw std::runtime_error("unreadable picture");
        if (lastScreenShot) lastScreenShot->texture = engine::Sprite(*picture);
    } catch (const std::exception&) {
        engine::Log::Info("File not exit");
    }
}

void HomeController::NewGame() {
    // The old box is discarded before StartGame, so the game scene opens only after that.
    SavedBox::Discard();
    if (GameManager::Instance) GameManager::Instance->NewGame();
    if (DataContainer::Instance) DataContainer::Instance->isPlayed = true;
    if (GameManager::Instance) GameManager::Instance->ShowInterAds();
    EventTracking::Onclick_game_Newgame();
    StartGame();
}

void HomeController::ContinueGame() {
    if (DataContainer::Instance) DataContainer::Instance->isPlayed = true;
    if (GameManager::Instance) GameManager::Instance->ShowInterAds();
    GameManager::AllowInterstitials();  // after the request: this continue only arms the next ones
    EventTracking::Onclick_game_Continue();
    StartGame();
}

void HomeController::StartGame() {
    // An assigned transition takes over the whole change of scene; kGameScene is used only on the
    // direct path.
    if (gameplayTransition) {
        gameplayTransition->PerformTransition();
    } else {
        engine::SceneManager::LoadScene(kGameScene);
    }
}

void HomeController::LoadScene(const std::string& SceneName) {
    engine::SceneManager::LoadScene(SceneName);
}

void HomeController::OpenShopCoin() {
    if (shopController) shopController->GoToIAP();
}

void HomeController::AskForRating() {
    if (NQ::Rate::RateManager::Instance) NQ::Rate::RateManager::Instance->ShowPopupWithLevelCondition(99);
}
