/*
 * Settles a finished game at once and brings the results panel up a step later. OpenPopup records
 * the score, starts the capture, pays the coins and saves; the Show it posts reads the picture
 * back and fades the panel in. ReadAhead prepares the images on the failure event. OpenPopup sets
 * _shown and ClosePopup clears it, and the buttons that leave or continue the game check it
 * through TakeTap.
 */
#include "game/ingame/PlayResult.h"

#include <exception>
#include <string>
#include <utility>

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/SceneTransition.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "game/box/GameController.h"
#include "game/box/Spawner.h"
#include "game/foundation/sound/SoundFXManager.h"
#include "game/ingame/CaptureUlts.h"
#include "game/ingame/ShareScore.h"
#include "game/player/GameManager.h"
#include "game/popups/RateManager.h"
#include "game/services/EventTracking.h"
#include "platform/Platform.h"

void PlayResult::Start() {
    Listen(GameController::OnGameOver, &PlayResult::OpenPopup);
    Listen(GameController::OnFail, &PlayResult::ReadAhead);
    Listen(NQ::Rate::RateManager::OnHideRate, &PlayResult::OnCloseRate);
    Listen(ShareScore::OnClose, &PlayResult::OnCloseRate);
    if (GameManager::Instance) hightScore = GameManager::Instance->userData.hightScore;
}

void PlayResult::OpenPopup() {
    GameController* game = GameController::Instance.Get();
    GameManager* manager = GameManager::Instance.Get();
    if (!game || !manager) return;
    const int score = game->point;
    // An equal score is no new best: 500 against 500 leaves the icon off. hightScore isn't raised
    // here, so the results after a continue are still compared with the best at the scene's start.
    const bool best = hightScore < score;
    if (best) manager->GetNewScore(score);
    if (newHightScoreIcon) newHightScoreIcon->SetActive(best);

    CaptureEndgame();

    // Exactly one of the two home buttons is chosen; without the stored flag, replay and continue
    // stay hidden too.
    const bool fullLayout = platform::Store().Load("FirstRating", false);
    if (homeButton) homeButton->SetActive(!fullLayout);
    if (cornerHome) cornerHome->SetActive(fullLayout);
    if (replayButton) replayButton->SetActive(fullLayout);
    if (continueBtn) continueBtn->SetActive(fullLayout && game->canContinue);
    if (fullLayout) CallRate();

    if (scoreText) scoreText->SetText(std::to_string(score));
    if (rewardText) rewardText->SetText(std::to_string(game->totalCoin));

    // Set before the panel is visible, so that ReadAhead does nothing from here on and Show can
    // tell whether the panel was closed in between.
    _shown = true;
    // The posted call may outlive the panel or its opening. If a second opening raises _openings
    // from 1 to 2, the call that kept 1 shows nothing.
    engine::Engine::Get().Post([self = engine::Ref<PlayResult>(this), opening = ++_openings, score] {
        if (self && self->_openings == opening) self->Show(score);
    });
    manager->AddCoin(game->totalCoin);
    Sfx::Play("sfx_ui_GameOver");
    manager->userData.isGameFailed = true;
    // Follows the payment and the failed flag, so that both are set by the time of the save.
    manager->QuickSave();
    // A continued game can end again, and then only the coins earned since are paid. The reward
    // text has to be filled before this.
    game->totalCoin = 0;  // paid
}

void PlayResult::ReadAhead() {
    // Without a revive the results may have opened already, as the same failure ended the game.
    if (_shown) return;
    if (canvas) {
        auto& graphics = engine::Engine::Use<engine::Graphics>();
        for (const engine::Image* image : canvas->GetNode().GetAllInChildren<engine::Image>())
            graphics.Prefetch(image->sprite);
    }
    // The position and corner points must stay the same as in CaptureEndgame, or the pictures of
    // another square are read ahead.
    if (captureCam && capturePoint_1 && capturePoint_2)
        CaptureUlts::ReadAhead(*captureCam, {0, 0}, *capturePoint_1, *capturePoint_2);
}

void PlayResult::Show(int score) {
    // Comes before the check below, so the picture is still read back and stored when the panel
    // has been closed already.
    TakeEndgamePicture();
    if (!_shown) return;  // a button has acted meanwhile
    if (canvas) {
        canvas->interactable = true;
        canvas->GetNode().SetActive(true);
        engine::tween::Fade(*canvas, 1, duration);
    }
    if (shareScore) shareScore->CaptureCardAhead(score);
}

void PlayResult::CaptureEndgame() {
    // Cleared first, so that a failure leaves an empty capture for TakeEndgamePicture to skip
    // instead of an older one.
    _endgame = {};
    try {
        if (!captureCam || !capturePoint_1 || !capturePoint_2) throw std::runtime_error("no capture camera");
        _endgame = CaptureUlts::StartCapturing(*captureCam, {0, 0}, *capturePoint_1, *capturePoint_2);
    } catch (const std::exception&) {
        engine::Log::Error("Capture failed");
    }
}

void PlayResult::TakeEndgamePicture() {
    // A capture that failed has said why already and leaves the last picture in place.
    if (_endgame.Empty()) return;
    try {
        currentTex = CaptureUlts::FinishCapturing(std::move(_endgame));
        if (currentTex.Empty()) return;
        // The panel's sprite has to be made first, because the encoding below moves currentTex
        // away.
        if (captureImage) captureImage->texture = engine::Sprite(currentTex);
        // Encoding took the results' first frame some tens of milliseconds: it is done beside the frames.
        platform::Store().SaveImage("Screenshot.png", std::move(currentTex).EncodePngAsync());
    } catch (const std::exception&) {
        engine::Log::Error("Capture failed");
    }
}

void PlayResult::CallRate() {
    GameManager::AllowInterstitials();
    if (!NQ::Rate::RateManager::IsRated() && NQ::Rate::RateManager::Instance)
        NQ::Rate::RateManager::Instance->ShowPopupWithLevelCondition(99);
}

void PlayResult::ClosePopup() {
    // Cleared before the fade starts, which makes TakeTap refuse further taps while the panel is
    // still visible.
    _shown = false;
    if (shareScore) shareScore->ForgetCardAhead();
    if (GameManager::Instance) GameManager::Instance->ShowBanner();
    if (!canvas) return;
    canvas->interactable = false;
    engine::tween::Fade(*canvas, 0, duration).OnComplete(Bind([this] {
        canvas->GetNode().SetActive(false);
    }));
}

bool PlayResult::TakeTap() {
    // The test of Instance also lets the callers use GameController without checking it
    // themselves.
    return _shown && GameController::Instance;
}

void PlayResult::Replay() {
    if (!TakeTap()) return;
    GameController::Instance->NewGame();
    if (GameManager::Instance) GameManager::Instance->ShowInterAds();
    ClosePopup();
    EventTracking::Onclick_game_Gameover_Replay();
    if (sceneTransition) sceneTransition->ReloadScene();
}

void PlayResult::ReturnHome() {
    if (!TakeTap()) return;
    GameManager::AllowInterstitials();
    GameController::Instance->NewGame();
    if (GameManager::Instance) GameManager::Instance->ShowInterAds();
    ClosePopup();
    EventTracking::Onclick_game_Gameover_Home();
    if (sceneTransition) sceneTransition->PerformTransition();
}

// Unlike ReturnHome, it calls AllowInterstitials without ShowInterAds.
void PlayResult::OnFirstHome() {
    if (!TakeTap()) return;
    GameManager::AllowInterstitials();
    GameController::Instance->NewGame();
    ClosePopup();
    if (sceneTransition) sceneTransition->PerformTransition();
    EventTracking::OnClick_game_Gameover_FirstHome();
}

void PlayResult::Continue() {
    if (!TakeTap() || !GameManager::Instance) return;
    // The panel stays open during the ad and only OnContinued closes it, so without a reward the
    // other buttons still work.
    GameManager::Instance->ShowRewardAds(Bind(&PlayResult::OnContinued), {}, "ContinueLevel");
}

void PlayResult::OnContinued() {
    // A second reward, or one after another button has acted, continues nothing.
    if (!TakeTap()) return;
    // Takes back the flag that OpenPopup set, since the game goes on.
    if (GameManager::Instance) GameManager::Instance->userData.isGameFailed = false;
    GameController::Instance->ContinueLevel();
    GameController::OnRevive.Raise();
    if (Spawner::Instance) Spawner::Instance->DestroyRandom(4);
    ClosePopup();
    EventTracking::Onclick_game_Gameover_Continue();
}

void PlayResult::ShareHightScore() {
    // Neither asks TakeTap nor closes the panel, so the player can share and still choose another
    // button.
    if (shareScore && GameController::Instance) shareScore->ShareScorePoint(GameController::Instance->point);
}
