#pragma once

#include <optional>
#include <string>

#include "engine/render/PendingPicture.h"
#include "engine/render/Picture.h"
#include "game/foundation/PopupBase.h"

namespace engine {
class Camera;
class Canvas;
class RawImage;
class Text;
}  // namespace engine

/// The share popup: prints a score on a card, takes a picture of the card, keeps it in the gallery and
/// hands it to the system's share sheet with a link to the game's store page. An interstitial that
/// is ready may come first.
class ShareScore : public PopupBase {
public:
    static inline engine::Event<> OnClose;

    engine::Ref<engine::Text> scoreText;
    engine::Ref<engine::Camera> _captureCamera;
    engine::Ref<engine::Node> _captureCanvas;  ///< The score card; shown for the capture.
    engine::Ref<engine::RawImage> _displayImage;
    engine::Ref<engine::Node> captureCornerPoint, bottomCornerPoint;
    engine::Ref<engine::Node> targetCrop;  ///< The middle of the captured square.
    engine::Ref<engine::CanvasGroup> successCanvas;
    bool _finishCaptureProcess = false;
    engine::Picture currentTex;  ///< The full-size picture that goes to the gallery.
    std::string currentPath;

    void ShareScorePoint(int score);
    /// The same with the points of the game in progress.
    void ShareHightScore();
    void Capture();
    /// Reads the card's pictures and renders its texts, with that score, while the results show: its
    /// background alone, a picture larger than the screen, would hold the share's frame for a tenth
    /// of a second.
    void ReadCardAhead(int score);
    /// Reads the card ahead with that score, then takes its picture over the next quiet frames, which
    /// the share then shows as long as the card is the same: its capture and the copy for the popup
    /// would hold the share's frame for some 20 ms.
    void CaptureCardAhead(int score);
    /// Lets go of the card's picture taken ahead, once no share can come.
    void ForgetCardAhead();
    /// Whether a picture of the card has been taken ahead and read back.
    bool HasCardAhead() const { return _cardAhead && !_cardAhead->full.Empty(); }
    void ShareImage();
    void OpenPopup() override;
    void ClosePopup() override;
    void CaptureCallback(bool success, const std::string& path);
    /// A picture of the card as it is, 512 pixels a side, the one taken ahead if it shows the same;
    /// empty on failure.
    engine::Picture DoCapturing();
    static engine::Picture Resize(const engine::Picture& texture2D, int targetX, int targetY);
    /// "Image_" and a new random identifier, ".png".
    static std::string NewFileName();

    /// A notice that the picture is kept. Nothing starts it.
    engine::Routine ShowSuccess();

private:
    /// The card's picture taken ahead, with the score and the side that it was taken with.
    struct CardAhead {
        std::string score;
        int side = 0;
        engine::PendingPicture drawn;  ///< Until it is read back.
        engine::Picture full, scaled;
    };

    engine::Routine ShareRoutine();
    void StartShare();
    engine::Routine CaptureCardAheadRoutine(int score);
    /// Draws the card as it is now, to be read back a frame later. Whether it could.
    bool DrawCardAhead();
    void ReadCardAheadBack();
    int CardSide() const;
    /// The card's picture taken ahead into `currentTex` and `scaled`, if it shows the card as it is.
    bool TakeCardAhead(engine::Picture& scaled);

    std::optional<CardAhead> _cardAhead;
    engine::RoutineHandle _capturingAhead;
    bool _saveFailed = false;
};
