#pragma once

#include <string>

#include "engine/ui/Image.h"
#include "engine/ui/SceneTransition.h"
#include "engine/ui/SpriteSwapper.h"
#include "engine/ui/Text.h"
#include "game/foundation/Singleton.h"

class ShopController;

/// The home screen: whether the saved game may be continued, the best score and the last game's
/// picture, the banner and the lobby music, and the rating request after a game started from home.
/// It starts games, new or continued.
class HomeController : public Velmora::Singleton<HomeController> {
public:
    engine::Ref<engine::SceneTransition> gameplayTransition;
    engine::Ref<ShopController> shopController;
    engine::Ref<engine::Text> hightScoreText;
    engine::Ref<engine::RawImage> lastScreenShot;
    engine::Ref<engine::Node> continueBtn;
    engine::Ref<engine::SpriteSwapper> newGameBtn;

    /// A saved box, of a game that did not fail.
    static bool HasSaveData();
    void NewGame();
    void ContinueGame();
    void LoadScene(const std::string& SceneName);
    void OpenShopCoin();

private:
    void Awake() override;
    void ShowLastPicture();
    void StartGame();
    /// The store rating, after the first game started from home in this run.
    void AskForRating();
};
