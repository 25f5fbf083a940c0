/*
 * Prints a score on a card, photographs the card with a camera, then saves the picture to the
 * gallery and shares it. The work can be done ahead: CaptureCardAhead spreads reading, drawing and
 * reading back over several frames and leaves the result in _cardAhead. DoCapturing takes that
 * result if the card still matches, and otherwise renders on the spot. The full-size picture waits
 * in currentTex until ShareRoutine moves it into the encoder, and the gallery answers through
 * CaptureCallback, whose flags the routine waits for.
 */
#include "game/ingame/ShareScore.h"

#include <chrono>
#include <cstdio>
#include <exception>
#include <future>
#include <random>
#include <utility>

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "game/ads/AdsManager.h"
#include "game/box/GameController.h"
#include "game/ingame/CaptureUlts.h"
#include "game/player/GameManager.h"
#include "game/services/EventTracking.h"
#include "platform/Platform.h"
#include "platform/Sharing.h"

namespace {

// At the 60 frames a second that GameManager asks for, this is half a second.
constexpr int kMostEncodingFrames = 30;
/// The card's pictures are read in a tenth of a second or so; a capture drawn before would wait.
constexpr int kMostReadingFrames = 120;

}  // namespace

void ShareScore::ShareScorePoint(int score) {
    // The text must be set before the capture, because a card taken ahead is matched against it.
    // The canvas stays on until ClosePopup hides it.
    if (scoreText) scoreText->SetText(std::to_string(score));
    if (_captureCanvas) _captureCanvas->SetActive(true);
    Capture();
}

void ShareScore::ShareHightScore() {
    if (GameController::Instance) ShareScorePoint(GameController::Instance->point);
}

void ShareScore::Capture() {
    const engine::Picture picture = DoCapturing();
    // An empty picture means that the capture failed; the preview then keeps what it had and no
    // share starts.
    if (picture.Empty()) return;
    if (_displayImage) _displayImage->texture = engine::Sprite(picture);
    ShareImage();
}

void ShareScore::ReadCardAhead(int score) {
    if (!_captureCamera || !captureCornerPoint || !bottomCornerPoint || !_captureCanvas) return;
    if (scoreText) scoreText->SetText(std::to_string(score));
    // The card is drawn only while shown, as for its capture.
    const bool shown = _captureCanvas->IsActiveSelf();
    _captureCanvas->SetActive(true);
    if (targetCrop) _captureCamera->GetNode().SetPosition(targetCrop->Position());
    CaptureUlts::ReadSquareAhead(*_captureCamera, *captureCornerPoint, *bottomCornerPoint);
    // Put back as it was found, not simply hidden, since the popup may be showing the card
    // already.
    _captureCanvas->SetActive(shown);
}

void ShareScore::CaptureCardAhead(int score) {
    // Ends an earlier run first, so that two routines do not work on _cardAhead at once and an old
    // picture does not outlive a new run that fails.
    ForgetCardAhead();
    _capturingAhead = StartRoutine(CaptureCardAheadRoutine(score));
}

void ShareScore::ForgetCardAhead() {
    // The routine goes first; left running, it could fill _cardAhead again after the reset.
    _capturingAhead.Stop();
    _cardAhead.reset();
}

int ShareScore::CardSide() const {
    // Zero stands for a card that cannot be captured, and DrawCardAhead gives up on it.
    if (!_captureCamera || !captureCornerPoint || !bottomCornerPoint) return 0;
    return CaptureUlts::SquareSide(*_captureCamera, *captureCornerPoint, *bottomCornerPoint);
}

engine::Routine ShareScore::CaptureCardAheadRoutine(int score) {
    // The frame that brings the panel up has its first drawing to do.
    co_await engine::NextFrame();
    try {
        ReadCardAhead(score);
    } catch (const std::exception& error) {
        engine::Log::Error("The score card could not be read ahead: {}", error.what());  // the share reads it
        co_return;
    }
    auto& graphics = engine::Engine::Use<engine::Graphics>();
    // The wait has a limit: after 120 frames, two seconds at 60 a second, the card is drawn even
    // if some reading is still going on.
    for (int frame = 0; frame < kMostReadingFrames && graphics.ReadingAhead(); ++frame)
        co_await engine::NextFrame();
    // The frame that found them read made their textures; the card is drawn in the next, and read
    // back and copied for the popup in the one after.
    co_await engine::NextFrame();
    if (!DrawCardAhead()) co_return;
    co_await engine::NextFrame();
    ReadCardAheadBack();
}

bool ShareScore::DrawCardAhead() {
    const int side = CardSide();
    if (side <= 0 || !scoreText || !_captureCanvas) return false;
    // The score is copied from the text on the card and not from the routine's argument, so
    // TakeCardAhead later compares what was really drawn.
    CardAhead ahead{.score = scoreText->GetText(), .side = side};
    engine::Node& cameraNode = _captureCamera->GetNode();
    const bool shown = _captureCanvas->IsActiveSelf();
    try {
        _captureCanvas->SetActive(true);
        if (targetCrop) cameraNode.SetPosition(targetCrop->Position());
        cameraNode.SetActive(true);
        ahead.drawn = _captureCamera->RenderLater(side, side);
    } catch (const std::exception& error) {
        engine::Log::Error("The score card could not be captured ahead: {}", error.what());
    }
    // Also reached after a caught error, so a failed drawing leaves neither the camera on nor the
    // card shown when it was hidden before.
    cameraNode.SetActive(false);
    _captureCanvas->SetActive(shown);
    // An error before RenderLater returned leaves `drawn` empty, so this one test covers a throw
    // and an empty result alike.
    if (ahead.drawn.Empty()) return false;
    _cardAhead = std::move(ahead);
    return true;
}

void ShareScore::ReadCardAheadBack() {
    // TakeCardAhead calls this whether or not the routine has already done so; a card that was
    // read back before has to stop here and keep its pictures.
    if (!_cardAhead || _cardAhead->drawn.Empty()) return;
    try {
        auto& graphics = engine::Engine::Use<engine::Graphics>();
        _cardAhead->full = graphics.ReadBack(std::move(_cardAhead->drawn));
        _cardAhead->scaled = Resize(_cardAhead->full, CaptureUlts::kPictureSide, CaptureUlts::kPictureSide);
    } catch (const std::exception& error) {
        engine::Log::Error("The score card could not be captured ahead: {}", error.what());
        _cardAhead.reset();
        return;
    }
    // An empty result without an error is a failure too; dropping it makes the share render the
    // card afresh.
    if (_cardAhead->full.Empty()) _cardAhead.reset();
}

bool ShareScore::TakeCardAhead(engine::Picture& scaled) {
    // Stopped before the card is taken, so that the routine cannot resume later and leave a new
    // picture behind.
    _capturingAhead.Stop();
    ReadCardAheadBack();  // one drawn and not read back yet
    // Empties the member whether or not the card matches, so a picture taken ahead is used once at
    // most and a stale one is not kept.
    std::optional<CardAhead> ahead = std::exchange(_cardAhead, std::nullopt);
    // A card drawn with 1200 is refused once the text reads 1250. A different side means that the
    // square would now be rendered at another size, so that picture is refused as well.
    if (!ahead || !scoreText || ahead->score != scoreText->GetText() || ahead->side != CardSide())
        return false;
    currentTex = std::move(ahead->full);
    scaled = std::move(ahead->scaled);
    return true;
}

engine::Picture ShareScore::DoCapturing() {
    // Cleared first, so that after a failure ShareRoutine cannot send the picture of an earlier
    // score.
    currentTex = {};
    engine::Picture scaled;
    if (!_captureCamera || !captureCornerPoint || !bottomCornerPoint) {
        engine::Log::Error("Capture failed: the score card has no camera");
        return scaled;
    }
    engine::Node& cameraNode = _captureCamera->GetNode();
    try {
        if (targetCrop) cameraNode.SetPosition(targetCrop->Position());
        if (!TakeCardAhead(scaled)) {
            // Needed only for rendering on the spot: a card taken ahead has already filled both
            // pictures. The camera is switched off below on either path.
            cameraNode.SetActive(true);
            currentTex = CaptureUlts::RenderSquare(*_captureCamera, *captureCornerPoint, *bottomCornerPoint);
            scaled = Resize(currentTex, CaptureUlts::kPictureSide, CaptureUlts::kPictureSide);
        }
    } catch (const std::exception& error) {
        engine::Log::Error("Capture failed: {}", error.what());
        currentTex = {};
        scaled = {};
    }
    engine::Log::Info("Capture finally");
    cameraNode.SetActive(false);
    return scaled;
}

engine::Picture ShareScore::Resize(const engine::Picture& texture2D, int targetX, int targetY) {
    return CaptureUlts::Resize(texture2D, targetX, targetY);
}

void ShareScore::ShareImage() {
    GameManager::AllowInterstitials();
    GameManager* manager = GameManager::Instance.Get();
    // With an interstitial loaded, the share is handed over as its callback and waits for it; in
    // all other cases it starts at once.
    if (manager && manager->isAdsEnable && AdsManager::Instance && AdsManager::Instance->IsInterLoaded()) {
        manager->ShowInterAds("ShareImage", Bind(&ShareScore::StartShare));
    } else {
        StartShare();
    }
}

void ShareScore::StartShare() {
    StartRoutine(ShareRoutine());
}

std::string ShareScore::NewFileName() {
    std::random_device device;
    std::mt19937_64 bits((std::uint64_t(device()) << 32) ^ device());
    // `high` fills the first three groups and `low` the last two. In the fourth group the mask
    // clears the top two bits and the OR sets the first of them: FFFF becomes 3FFF and then BFFF.
    const std::uint64_t high = bits(), low = bits();
    // Holds 32 hexadecimal digits, 4 hyphens and the closing zero.
    char guid[37];
    // A version 4 identifier: the version nibble is 4 and the variant bits are 10.
    std::snprintf(guid, sizeof guid, "%08x-%04x-4%03x-%04x-%012llx", unsigned(high >> 32),
                  unsigned((high >> 16) & 0xFFFF), unsigned(high & 0x0FFF),
                  unsigned(((low >> 48) & 0x3FFF) | 0x8000),
                  static_cast<unsigned long long>(low & 0xFFFFFFFFFFFFull));
    return "Image_" + std::string(guid) + ".png";
}

engine::Routine ShareScore::ShareRoutine() {
    // Nothing is at hand when ShareImage is called without Capture, or again after a share has
    // moved the picture into the encoder; the card is then captured now.
    if (currentTex.Empty()) DoCapturing();
    if (currentTex.Empty()) co_return;
    if (GameManager::Instance) GameManager::Instance->DisableAOA();

    platform::Platform& device = platform::Get();
    if (!device.gallery) {
        engine::Log::Error("There is no gallery to keep the picture in");
        co_return;
    }
    // Reset before the save is requested: a true left over from an earlier share would end the
    // wait below at once, with the old path.
    _finishCaptureProcess = false;
    _saveFailed = false;
    const std::string album = device.settings.productName + " Captures";
    // A picture of the screen's size takes several frames' time to encode: it is done beside them,
    // for half a second of frames at most, after which the frame waits for it, so that the sheet
    // comes within that time however fast the frames go.
    std::future<std::vector<std::uint8_t>> encoding = std::move(currentTex).EncodePngAsync();
    for (int frame = 0; frame < kMostEncodingFrames &&
                        encoding.wait_for(std::chrono::seconds(0)) != std::future_status::ready;
         ++frame)
        co_await engine::NextFrame();
    device.gallery->SaveImage(encoding.get(), album, NewFileName(),
                              Bind<bool, const std::string&>(&ShareScore::CaptureCallback));
    while (!_finishCaptureProcess) co_await engine::NextFrame();

    // Sharing a file that was never written would hand the other app nothing.
    if (_saveFailed) {
        engine::Log::Error("The picture could not be kept in the gallery; nothing is shared");
        co_return;
    }
    if (!device.shareSheet) {
        engine::Log::Error("There is no share sheet");
        co_return;
    }
    device.shareSheet->Share(currentPath, "This is my highscore",
                             device.settings.storeWebAddress + device.settings.identifier);
}

// The finish flag is set last, after the path and the result that ShareRoutine reads once it sees
// the flag.
void ShareScore::CaptureCallback(bool success, const std::string& path) {
    currentPath = path;
    _saveFailed = !success;
    _finishCaptureProcess = true;
}

void ShareScore::OpenPopup() {
    PopupBase::OpenPopup();
    EventTracking::Onclick_game_btn_share();
}

void ShareScore::ClosePopup() {
    if (_captureCanvas) _captureCanvas->SetActive(false);
    OnClose.Raise();
    PopupBase::ClosePopup();
}

engine::Routine ShareScore::ShowSuccess() {
    if (!successCanvas) co_return;
    successCanvas->GetNode().SetActive(true);
    successCanvas->blocksRaycasts = true;
    engine::tween::Fade(*successCanvas, 1, 0.25f);
    // The canvas blocks touches for about 1.75 seconds: 0.25 fading in, 1.25 fully shown and 0.25
    // fading out. It is deactivated only after the last fade has had its time.
    co_await engine::Seconds(0.25 + 1.25);
    engine::tween::Fade(*successCanvas, 0, 0.25f);
    co_await engine::Seconds(0.25);
    successCanvas->blocksRaycasts = false;
    successCanvas->GetNode().SetActive(false);
}
