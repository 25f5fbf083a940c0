#pragma once

#include "engine/core/Template.h"
#include "engine/ui/Popup.h"
#include "scenes/game/GameScene.h"
#include "scenes/kit/Buttons.h"

class HelperItemUI;
class HelperManager;
class PlayResult;
class PrivacyPopup;
class ShareScore;
namespace Tutorial {
class Tutorial_Gameplay;
}
namespace NQ::Rate {
class RateManager;
}

/// The game's own screens for the end of a game and what surrounds it, one file a screen.
namespace scenes {

/// The booster buttons' stock badge, and the card of the first game's lesson.
inline constexpr const char* kBoosterBadgeArt = "ui/badge";
inline constexpr const char* kLessonCardArt = "ui/card";

/// The boosters, the revive, the results, the rewards, the objects circle, sharing, pause and the
/// first game's lesson, placed on the game screen. Call it after the HUD and the level strip exist.
void AddIngameScreens(engine::Node& scene, const GameScreen& screen, const PlayField& field);

/// The three booster buttons with their badges, on the booster row.
HelperManager& AddBoosters(engine::Node& boosterRow);
/// The stock badge at a booster button's upper right: "x3", or the ad icon when there is none.
HelperItemUI& AddBadge(engine::Node& button);

engine::Template<engine::Popup> RevivePopupTemplate();
engine::Template<engine::Popup> UnlockMaxPopupTemplate();
/// The pictures that the highest level's merge brings that are large or drawn large: the popup's
/// and the burst's.
std::vector<engine::Sprite> UnlockMaxPictures();
engine::Template<engine::Popup> TargetCircleTemplate();
/// The pause popup; `privacy` may be absent.
engine::Template<engine::Popup> PausePopupTemplate(const engine::Ref<PrivacyPopup>& privacy);
/// The settings popup of the home screen, with a way to the privacy note; `privacy` may be absent.
engine::Template<engine::Popup> SettingPopupTemplate(const engine::Ref<PrivacyPopup>& privacy);
/// What opens that popup over the canvas of `node`, named "SettingPopup.Open".
Action OpensSettings(engine::Node& node, const engine::Ref<PrivacyPopup>& privacy);

/// The share popup and the score card that it takes a picture of, far off to the side of the world.
ShareScore& AddShareScore(engine::Node& scene, engine::Node& popups);
/// The results panel on `popups`, with the camera that takes the box's picture from `field`.
PlayResult& AddPlayResult(engine::Node& scene, engine::Node& popups, const PlayField& field,
                          ShareScore& share);
Tutorial::Tutorial_Gameplay& AddGameplayTutorial(engine::Node& popups);

/// The rating panel, on a canvas of its own above everything, with the runner of the store's review
/// that the maker's star page asks for. Both survive scene changes; a later copy gives way.
NQ::Rate::RateManager& AddRatingPanel(engine::Node& parent);
/// The home screen's lesson on `canvas`, pointing at `newGameButton`.
void AddHomeTutorial(engine::Node& canvas, engine::Node& newGameButton, engine::Node& statScore,
                     engine::Node& logo, engine::Node& playButton, engine::Text& playText);

// Built and ready, and placed in no scene.
engine::Template<engine::Popup> AdsGetHelperTemplate();
engine::Template<engine::Popup> UnlockPopupTemplate();
void AddItemRewardAnim(engine::Node& canvas, engine::Node& gameIcon, engine::Node& inventoryIcon);
/// A bomb icon to drag over the box.
void AddDraggableBomb(engine::Node& parent, const Place& place);
void AddFocusMask(engine::Node& canvas);
/// The alternative rating panel and the component that makes it.
void AddAlternativeRating(engine::Node& canvas);

}  // namespace scenes
