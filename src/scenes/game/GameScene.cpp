#include "scenes/game/GameScene.h"

#include "engine/Engine.h"
#include "engine/core/Content.h"
#include "engine/render/Graphics.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Text.h"
#include "game/box/GameController.h"
#include "game/box/InputController.h"
#include "game/box/Spawner.h"
#include "game/box/display/ComboCounter.h"
#include "game/box/display/NumberCounter.h"
#include "game/box/display/TargetDisplay.h"
#include "game/box/display/TargetPreview.h"
#include "game/box/display/UIController.h"
#include "game/foundation/fitting/IconResize.h"
#include "game/home/GameplayTheme.h"
#include "game/player/GameManager.h"
#include "scenes/Scenes.h"
#include "scenes/Services.h"
#include "scenes/debug/DebugTools.h"
#include "scenes/game/GameLayers.h"
#include "scenes/game/ObjectTemplates.h"
#include "scenes/ingame/IngameViews.h"
#include "scenes/kit/Buttons.h"
#include "scenes/kit/Widgets.h"

namespace scenes {
namespace {

constexpr float kBoxPixelsPerUnit = 160;
constexpr float kNextBubble = 176;
constexpr float kStripIcon = 84;
/// The list of levels shows a character at most 150 units wide, which a copy of this many pixels a side
/// serves on screens up to 1440 pixels wide; a larger one would only fill memory meanwhile.
constexpr int kLargestCharacterCopy = 320;
constexpr const char* kCloudArt = "box/cloud";
constexpr const char* kPauseArt = "icons/pause";
constexpr const char* kNextBubbleArt = "ui/bubble_glass";
constexpr const char* kLevelStripArt = "ui/pill_light";

/// The scenery behind the jar, after the player's background theme.
const char* BackgroundArt() {
    const std::string theme = GameManager::Instance ? GameManager::Instance->userData.currentBGThemeID : "1";
    if (theme == "2") return "backgrounds/sunset";
    if (theme == "3") return "backgrounds/night";
    if (theme == "4") return "backgrounds/underwater";
    return "backgrounds/day";
}

void AddBackground(engine::Node& scene) {
    auto& picture = scene.AddChild("Background").Add<engine::SpriteRenderer>();
    picture.sprite = engine::Sprite(BackgroundArt());
    picture.pixelsPerUnit = kBoxPixelsPerUnit;
    picture.sortingOrder = depth::kBackground;
    picture.GetNode().Add<GameplayTheme>().themeImage = picture;  // the player's theme, from the shop's list
}

engine::Node& AddCloud(engine::Node& scene) {
    auto& cloud = scene.AddChild("Cloud").Add<engine::SpriteRenderer>();
    cloud.sprite = engine::Sprite(kCloudArt);
    cloud.pixelsPerUnit = kBoxPixelsPerUnit;
    cloud.sortingOrder = depth::kCloud;
    return cloud.GetNode();
}

engine::LineRenderer& AddAimLine(engine::Node& scene) {
    auto& line = scene.AddChild("AimLine").Add<engine::LineRenderer>();
    line.sortingOrder = depth::kLines;
    line.width = 0.03f;
    line.dash = 0.12f;
    line.gap = 0.1f;
    line.color = kWhite.WithAlpha(0.8f);
    return line;
}

Spawner& AddSpawner(engine::Node& scene) {
    auto& spawner = scene.AddChild("Spawner").Add<Spawner>();
    spawner.objectPrefab = BuildObject;
    spawner._bomb = BuildBomb;
    spawner._colorfullObj = BuildRainbow;
    return spawner;
}

/// A marker on the canvas whose world position the layout reads.
engine::Node& AddAnchor(engine::Node& canvas, const char* name, engine::Vec2 anchor, float y) {
    engine::Node& node = canvas.AddChild(name);
    node.Add<engine::RectTransform>().SetAnchor(anchor).SetSizeDelta({0, 0}).SetAnchoredPosition({0, y});
    return node;
}

void AddScore(GameScreen& screen) {
    AddImage(screen.topBar, "ui/pill", {{0, -8}, {400, 124}});
    engine::Text& score = AddLabel(screen.topBar, "0", {{0, -4}, {360, 110}}, Outlined(76));
    auto& counter = score.GetNode().Add<NumberCounter>();
    counter.Text = score;
    auto& hud = screen.topBar.Add<UIController>();
    hud._pointText = score;
    hud._numberCounter = counter;
}

void AddPause(GameScreen& screen) {
    // The pause popup comes with the in-game screens; until then the button only shows.
    AddRoundButton(screen.topBar, Tone::Blue, kPauseArt, {{100, 0}, {124, 124}, kLeft},
                   {"SettingPopupIngame.Open", {}});
}

void AddNextObject(GameScreen& screen) {
    engine::Node& bubble =
        AddRect(screen.topBar, "NextObject",
                {{-GameScreen::kNextObjectWidth / 2, -6}, engine::Vec2(kNextBubble), kRight});
    AddImage(bubble, kNextBubbleArt, {{0, 0}, engine::Vec2(kNextBubble)});
    engine::Image& picture = AddIcon(bubble, "", {{0, 0}, engine::Vec2(kNextBubble * 0.68f)});
    auto& icon = picture.GetNode().Add<IconResize>();
    icon.image = picture;
    AddLabel(bubble, "NEXT", {{0, -kNextBubble / 2 + 4}, {150, 44}}, Outlined(34));
    auto& display = bubble.Add<TargetDisplay>();
    display.targetImage = icon;
}

std::vector<engine::Ref<IconResize>> AddLevelStrip(GameScreen& screen) {
    AddImage(screen.levelStrip, kLevelStripArt, {{0, 0}, {1040, 112}});
    std::vector<engine::Ref<IconResize>> icons;
    const float pitch = 92;
    for (int i = 0; i < ObjectThemeData::kLevels; ++i) {
        const float x = (float(i) - (ObjectThemeData::kLevels - 1) / 2.f) * pitch;
        engine::Image& picture = AddIcon(screen.levelStrip, "", {{x, 0}, engine::Vec2(kStripIcon)});
        auto& icon = picture.GetNode().Add<IconResize>();
        icon.image = picture;
        icons.emplace_back(icon);
    }
    // The strip shows every level's character as the game starts, and the list of levels shows them
    // again smaller: read them while the scene starts rather than as each first shows.
    engine::Graphics& graphics = engine::Engine::Use<engine::Graphics>();
    const ObjectThemeData& theme = ObjectCatalog::SelectedTheme();
    for (int level = 1; level <= ObjectThemeData::kLevels; ++level)
        graphics.Prefetch(theme.Level(level).sprite, kLargestCharacterCopy);
    return icons;
}

engine::Template<ComboText> ComboLabel(const std::string& text, engine::Color color, float size) {
    return [=](engine::Node& root) -> ComboText& {
        root.name = "ComboText";
        root.SetActive(false);
        Put(root, {{0, 0}, {600, 140}});
        auto& group = root.Add<engine::CanvasGroup>();
        group.blocksRaycasts = false;
        engine::Text& label = AddLabel(root, text, {{0, 0}, {600, 140}}, Outlined(size, color));
        auto& combo = root.Add<ComboText>();
        combo.comboText = label;
        combo.canvasGroup = group;
        return combo;
    };
}

void AddCombo(GameScreen& screen, const PlayField& field) {
    engine::Node& holder = AddStretched(screen.canvas, "ComboHolder");
    auto& combo = holder.Add<ComboCounter>();
    combo.holder = holder;
    combo.comboTexts = {ComboLabel("Good!", kWhite, 64), ComboLabel("Great!", kAmber, 70),
                        ComboLabel("Amazing!", kCoral, 76), ComboLabel("x5", kAmber, 84)};
    // Placed in the glass when a series begins: clear of the cloud and the held object, and above
    // where a pile stands while no warning is on.
    engine::Text& bonus = AddLabel(screen.canvas, "", {{0, 330}, {800, 90}, kCenter}, Outlined(64, kAmber));
    combo.comboPointText = bonus;
    combo.bonusPlace = field.bonusPlace;
}

void AddPreview(GameScreen& screen, const PlayField& field, engine::Node& cloud,
                std::vector<engine::Ref<IconResize>> icons) {
    auto& preview = screen.canvas.Add<TargetPreview>();
    preview.allIcon = std::move(icons);
    // The glass's foot and shadow reach this far below where it stands; they stay clear of the boosters.
    constexpr float kGlassFoot = 30;
    const float groundTop =
        GameScreen::kBannerStrip + GameScreen::kLevelStrip + GameScreen::kBoosterRow + kGlassFoot;
    preview.topPos = AddAnchor(screen.canvas, "GroundTop", kBottom, groundTop);
    preview.topUIPos = AddAnchor(screen.canvas, "TopBarBottom", kTop, -GameScreen::kTopBar);
    preview.gameHolder = field.holder;
    preview.topGroundPos = field.topGround;
    preview.glass = field.glass;
    preview.topGlassPos = field.topGlass;
    preview.bottomGlassPos = field.bottomGlass;
    preview.spawnPos = field.spawnPos;
    preview.cloud = cloud;
    preview.cloudOffset = {-0.5f, 0.68f};  // the held object hangs just below the cloud's middle
}

}  // namespace

void PrefetchGameScreen() {
    PrefetchPlayField();
    // What else the first frame of a game shows that home doesn't, or not at the game's size.
    engine::Engine::Use<engine::Graphics>().Prefetch(
        {kCloudArt, kPauseArt, kNextBubbleArt, kLevelStripArt, kBoosterBadgeArt, kLessonCardArt});
    PrefetchFirstObjects();
}

void BuildGameScene(engine::Node& scene) {
    // Opened straight from a tool or a test, the game needs the run's managers; after the boot scene
    // these copies give way to the first ones.
    AddRunManagers(scene);
    AddGameCamera(scene);
    AddBackground(scene);
    const PlayField field = AddPlayField(scene);
    engine::Node& cloud = AddCloud(scene);
    engine::LineRenderer& aimLine = AddAimLine(scene);

    // The spawner, then the controller that restores the box through it, then the HUD.
    Spawner& spawner = AddSpawner(scene);
    scene.AddChild("GameController").Add<GameController>();
    auto& input = scene.AddChild("InputController").Add<InputController>();
    input._spawner = spawner;
    input._aimLine = aimLine;
    input.cloud = cloud;
    input._aimMask = layers::kAimMask;

    GameScreen screen = AddGameScreen(scene);
    AddScore(screen);
    AddPause(screen);
    AddNextObject(screen);
    AddCombo(screen, field);
    AddPreview(screen, field, cloud, AddLevelStrip(screen));
    AddIngameScreens(scene, screen, field);
    AddDebugTools(scene);
    PrefetchMrecPlaceholder();  // for the pause and the levels, unless home has read it already
}

}  // namespace scenes
