/*
 * Lays a theme's objects out on a circle and uncovers them one by one behind a moving arrow. Start
 * picks the theme, has Init place the items and fill listTtems, and only then starts Sweep, which
 * walks that list. The slider is the clock of the sweep: its value gives the angle, and the angle
 * decides where the arrow stands and which item is due.
 */
#include "game/ingame/TargetCircle.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/Time.h"
#include "engine/ui/Popup.h"
#include "engine/ui/Slider.h"
#include "game/box/GameController.h"
#include "game/box/Spawner.h"
#include "game/foundation/fitting/IconResize.h"
#include "game/foundation/sound/SoundFXManager.h"
#include "game/ingame/TargetCircleItem.h"
#include "game/player/GameManager.h"

namespace {

constexpr float kDegrees = std::numbers::pi_v<float> / 180;

}  // namespace

void TargetCircle::Start() {
    angle = startAngle;
    if (slider) slider->SetValue(0);
    if (arrow) arrow->GetNode().SetLocalRotation(90);
    if (GameManager::Instance)
        currentTheme = GetThemeData(GameManager::Instance->userData.currentObjectThemeID);
    Init();
    StartRoutine(Sweep());
    if (GameManager::Instance) GameManager::Instance->ShowMrec(MrecPosition::BottomCenter, 0, 0, false);
    Sfx::Play("sfx_info_appear");
}

const ObjectThemeData* TargetCircle::GetThemeData(const std::string& ID) const {
    for (const ObjectThemeData* theme : themeDatas) {
        if (theme && theme->themeID == ID) return theme;
    }
    // LevelData answers null for every level when there is no theme, so the circle is still laid
    // out, but without pictures.
    return nullptr;
}

const ObjectData* TargetCircle::LevelData(int level) const {
    // Levels count from 1 and the list from 0: level 1 is entry 0, and in a theme of 11 levels,
    // level 12 gives null.
    if (!currentTheme || level < 1 || level > int(currentTheme->allData.size())) return nullptr;
    return &currentTheme->allData[level - 1];
}

void TargetCircle::Init() {
    // One step more than there are items: 11 items stand 30 degrees apart, which leaves one place
    // on the circle free.
    const float step = 360.f / float(itemCount + 1);
    for (int i = 0; i < itemCount; ++i) {
        if (!itemPrefab || !itemHolder) break;
        TargetCircleItem& item = engine::Instantiate(itemPrefab, &itemHolder->GetNode());
        // The offset goes in as radians as it stands, which sets the first object a little right of
        // the top; the objects keep their even spacing.
        const float t = step * float(i) * kDegrees + (step / 2 + startAngle);
        if (item.rectTransform)
            item.rectTransform->SetAnchoredPosition({radius * std::sin(t), radius * std::cos(t)});
        // Later items are larger: with the default values the first pops to 0.75 and the eleventh
        // to 1.05.
        item.SetScale(startScale + scaleStep * float(i));
        // A theme with fewer levels than items leaves the rest without a picture.
        if (const ObjectData* level = LevelData(i + 1)) item.SetSprite(level->sprite);
        listTtems.emplace_back(item);
    }
    if (!GameController::Instance) return;
    // Aims one level up, but at least at 5 and at most at the last: level 2 shows 5, and level 7
    // shows 8.
    const int target = std::clamp(GameController::Instance->currentLevel + 1, 5, Spawner::MAXLEVEL);
    if (const ObjectData* level = LevelData(target); level && targetIcon)
        targetIcon->SetSprite(level->sprite, false);
}

engine::Routine TargetCircle::Sweep() {
    co_await engine::Seconds(startDelay);
    if (!slider) co_return;
    const float top = slider->maxValue;
    const float step = 360.f / float(itemCount + 1);
    std::size_t next = 0;
    // Stops half a step short of the full circle. With 11 items that is 345 degrees, past the 330
    // at which the last one is due.
    while (slider->Value() < top - top / float((itemCount + 1) * 2)) {
        co_await engine::EndOfFrame();
        slider->SetValue(slider->Value() + speed * engine::Time::DeltaTime());
        angle = slider->Value() / top * 360;
        PlaceArrow();
        // Item 0 is due beyond one step, item 1 beyond two. One item at most is shown per frame.
        if (angle > step * float(next + 1) && next < listTtems.size()) {
            if (listTtems[next]) listTtems[next]->Display();
            ++next;
        }
    }
}

void TargetCircle::PlaceArrow() {
    if (!arrow) return;
    // The angle grows clockwise while the rotation falls: 0 gives 90 at the top, and 90 gives 0 at
    // the right, where the position is (radius, 0).
    arrow->GetNode().SetLocalRotation(90 - angle);
    arrow->SetAnchoredPosition({radius * std::sin(angle * kDegrees), radius * std::cos(angle * kDegrees)});
}

void TargetCircle::ClosePopup() {
    if (GameManager::Instance) GameManager::Instance->ShowBanner();
    if (popup) popup->Close();
}
