#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ControlName.h"
#include "game/box/display/TargetDisplay.h"
#include "game/box/display/UIController.h"
#include "game/ingame/PlayResult.h"
#include "game/ingame/ShareScore.h"
#include "scenes/ingame/IngameViews.h"
#include "scenes/kit/Popups.h"
#include "scenes/popups/PrivacyPopupView.h"

namespace scenes {

namespace {

/// Above the game screen, so that the panels cover its popups too.
constexpr int kPopupsOrder = engine::Canvas::kDefaultOrder + 10;

/// The control of that name under `node`, or null.
engine::Button* FindControl(engine::Node& node, const std::string& name) {
    for (auto* control : node.GetAllInChildren<engine::ControlName>()) {
        if (control->name == name) return control->GetNode().Get<engine::Button>();
    }
    return nullptr;
}

/// The level strip opens the objects circle: the whole strip is one button.
void MakeStripButton(engine::Node& levelStrip, engine::Node& popups) {
    engine::Image& area = AddStretched(levelStrip, "OpenCircle").Add<engine::Image>();
    area.color = kWhite.WithAlpha(0);
    area.raycastTarget = true;
    MakeButton(area.GetNode(), Opens(popups, "TargetCircle", TargetCircleTemplate())).sinks = false;
}

}  // namespace

void AddIngameScreens(engine::Node& scene, const GameScreen& screen, const PlayField& field) {
    engine::Node& popups = AddCanvas(scene, "IngamePopups", kPopupsOrder);
    AddBoosters(screen.boosterRow);

    if (auto* hud = screen.topBar.GetInChildren<UIController>())
        hud->revivePopup = Opens(popups, "RevivePopup", RevivePopupTemplate()).run;
    if (auto* display = screen.topBar.GetInChildren<TargetDisplay>()) {
        display->unlockPopup = Opens(popups, "UnlockMaxPopup", UnlockMaxPopupTemplate()).run;
        display->unlockPictures = UnlockMaxPictures();
    }
    MakeStripButton(screen.levelStrip, popups);

    ShareScore& share = AddShareScore(scene, popups);
    AddPlayResult(scene, popups, field, share);
    share.GetNode().SetAsLastSibling();  // it opens over the results
    AddGameplayTutorial(popups);
    // The rating panel lives in the scene unless another scene's copy has come along; the later one
    // gives way.
    AddRatingPanel(scene);
    // Last, so that it stands above the pause popup that opens it.
    PrivacyPopup& privacy = AddPrivacyPopup(AddCanvas(scene, "PrivacyCanvas", kPopupsOrder + 5));

    // The pause button is the top bar's; it opens the pause popup.
    if (engine::Button* pause = FindControl(screen.topBar, "SettingPopupIngame.Open")) {
        Action open = Opens(popups, "SettingPopupIngame", PausePopupTemplate(privacy));
        pause->onClick.Subscribe(std::move(open.run));
    }
}

}  // namespace scenes
