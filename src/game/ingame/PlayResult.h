#pragma once

#include "engine/core/Node.h"
#include "engine/render/PendingPicture.h"
#include "engine/render/Picture.h"

class ShareScore;
namespace engine {
class Camera;
class CanvasGroup;
class RawImage;
class SceneTransition;
class Text;
}  // namespace engine

/// The panel that ends a game: it records the best score, keeps a picture of the box for the home
/// screen, pays the game's coins and offers a new game, home, sharing and, once, a continue for an ad.
/// It lives in the game scene, hidden until the game is over, on a node outside the layer it shows.
class PlayResult : public engine::Component {
public:
    engine::Ref<engine::CanvasGroup> canvas;
    engine::Ref<engine::Node> continueBtn;
    engine::Ref<engine::Node> homeButton;  ///< The only way on from a newcomer's first results.
    engine::Ref<engine::Node> replayButton;
    engine::Ref<engine::Node> cornerHome;
    engine::Ref<engine::Text> scoreText;
    engine::Ref<engine::Text> rewardText;
    engine::Ref<engine::Node> newHightScoreIcon;
    engine::Ref<engine::SceneTransition> sceneTransition;  ///< Its scene is the home scene.
    engine::Ref<ShareScore> shareScore;
    engine::Ref<engine::RawImage> captureImage;
    engine::Ref<engine::Camera> captureCam;
    engine::Ref<engine::Node> capturePoint_1, capturePoint_2;  ///< One side of the captured square.
    float duration = 0.25f;
    int hightScore = 0;  ///< The best score as it was when the scene started.
    engine::Picture currentTex;

    void OpenPopup();
    void ClosePopup();
    void Replay();
    void ReturnHome();
    void OnFirstHome();
    void Continue();
    void ShareHightScore();
    void OnCloseRate() {}
    /// From the opening until a button has acted.
    bool IsShown() const { return _shown; }

private:
    void Start() override;
    /// Draws the box's picture, which `TakeEndgamePicture` reads back in the next frame: the capture,
    /// its copy for the panel and the panel's first drawing came to some 25 ms in one frame.
    void CaptureEndgame();
    void TakeEndgamePicture();
    /// The panel comes up with the box's picture on it at the start of the next frame, before that
    /// frame's taps, which it takes; then the score card is taken ahead for the share.
    void Show(int score);
    /// Once the box has failed, before a revive or the results: reads the results' pictures and
    /// those of the box's picture ahead, which held the results' first frame some fifteen
    /// milliseconds.
    void ReadAhead();
    void CallRate();
    void OnContinued();
    /// A fading panel takes no taps, so each button acts once.
    bool TakeTap();

    bool _shown = false;
    engine::PendingPicture _endgame;
    int _openings = 0;  ///< So that only the last opening's panel comes up.
};
