#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "game/ingame/ShareScore.h"
#include "scenes/ingame/IngameViews.h"
#include "scenes/kit/Popups.h"

namespace scenes {

namespace {

/// The score card lies this far to the side of the world, where only its own camera looks.
constexpr engine::Vec2 kCardPlace{200, 0};
constexpr float kCardSide = 1080;  ///< In card units; 160 of them to a world unit, as on the screen.
constexpr float kUnitsPerWorld = 160;
constexpr engine::Vec2 kPopupSize{900, 1240};

/// The card: a bright square with the logo, the score and a line that asks to beat it.
engine::Node& AddScoreCard(engine::Node& scene, ShareScore& share) {
    engine::Node& card = scene.AddChild("ScoreCard");
    card.SetLocalScale(1 / kUnitsPerWorld);
    card.Add<engine::Canvas>(engine::Canvas::Mode::World);
    // Its rectangle places it: a place given before would be undone by it.
    card.GetOrAdd<engine::RectTransform>()
        .SetSizeDelta(engine::Vec2(kCardSide))
        .SetAnchoredPosition(kCardPlace);
    AddImage(card, "backgrounds/day", {{0, 0}, engine::Vec2(kCardSide)});
    AddImage(card, "ui/card_gold", {{0, -40}, {900, 760}});
    AddIcon(card, "logo", {{0, 330}, {760, 300}});
    AddLabel(card, "MY SCORE", {{0, 130}, {700, 90}}, Ink(64));
    share.scoreText = AddLabel(card, "0", {{0, -40}, {800, 230}}, Outlined(200, kAmber));
    AddLabel(card, "Can you beat it?", {{0, -250}, {760, 90}}, Ink(kTitleText));

    auto& camera = card.AddChild("CardCamera").Add<engine::Camera>();
    camera.captureOnly = true;
    camera.orthographicSize = kCardSide / kUnitsPerWorld / 2;
    camera.backgroundColor = kCream;
    camera.GetNode().SetActive(false);
    share._captureCamera = camera;
    engine::Node& corner = card.AddChild("CornerTop");
    corner.SetLocalPosition({-kCardSide / 2, kCardSide / 2});
    engine::Node& bottom = card.AddChild("CornerBottom");
    bottom.SetLocalPosition({-kCardSide / 2, -kCardSide / 2});
    share.captureCornerPoint = corner;
    share.bottomCornerPoint = bottom;
    share.targetCrop = card;
    card.SetActive(false);
    return card;
}

}  // namespace

ShareScore& AddShareScore(engine::Node& scene, engine::Node& popups) {
    auto& share = popups.AddChild("ShareScore").Add<ShareScore>();
    share._captureCanvas = AddScoreCard(scene, share);
    const Panel panel = DressPopup(share, "Share", {{0, 70}, kPopupSize});
    engine::Image& frame = AddImage(panel.node, "ui/card", {{0, 60}, {700, 700}});
    share._displayImage = AddRect(frame.GetNode(), "Picture", {{0, 0}, {660, 660}}).Add<engine::RawImage>();
    AddLabel(panel.node, "Your score card is ready to share", {{0, 140}, {780, 80}, kBottom},
             Paragraph(kBodyText));
    AddCloseButton(panel.node, ACTION(share, ShareScore, ClosePopup));

    // The notice that the picture is kept, over the popup's middle.
    engine::Node& notice = AddRect(panel.node, "Saved", {{0, 60}, {640, 130}});
    AddImage(notice, "ui/pill", {{0, 0}, {640, 130}});
    AddIcon(notice, "icons/check", {{-230, 0}, {80, 80}});
    AddLabel(notice, "Saved to your gallery", {{40, 0}, {480, 90}}, Outlined(kBodyText));
    auto& noticeGroup = notice.Add<engine::CanvasGroup>();
    noticeGroup.alpha = 0;
    noticeGroup.blocksRaycasts = false;
    notice.SetActive(false);
    share.successCanvas = noticeGroup;
    return share;
}

}  // namespace scenes
