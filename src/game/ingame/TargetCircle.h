#pragma once

#include <string>
#include <vector>

#include "engine/core/Template.h"
#include "game/box/objects/ObjectData.h"

class IconResize;
class TargetCircleItem;
namespace engine {
class Popup;
class RectTransform;
class Slider;
}  // namespace engine

/// Shows the theme's levels on a circle: an arrow sweeps round and each object pops in as the arrow
/// passes it. In the middle stands the level to aim for next.
class TargetCircle : public engine::Component {
public:
    float speed = 5;  ///< Slider units a second.
    float startAngle = -90;
    float radius = 300;  ///< Canvas units.
    float startScale = 0.75f;
    float scaleStep = 0.03f;
    float startDelay = 0.5f;
    int itemCount = 11;
    engine::Ref<engine::Slider> slider;
    engine::Ref<engine::RectTransform> arrow;
    engine::Template<TargetCircleItem> itemPrefab;
    engine::Ref<engine::RectTransform> itemHolder;
    engine::Ref<IconResize> targetIcon;
    engine::Ref<engine::Popup> popup;
    std::vector<const ObjectThemeData*> themeDatas;
    const ObjectThemeData* currentTheme = nullptr;
    std::vector<engine::Ref<TargetCircleItem>> listTtems;
    float angle = 0;  ///< Degrees, clockwise from the top.

    void Init();
    const ObjectThemeData* GetThemeData(const std::string& ID) const;
    void ClosePopup();

private:
    void Start() override;
    engine::Routine Sweep();
    void PlaceArrow();
    /// The object of that level, 1 up, of the shown theme; null past its levels.
    const ObjectData* LevelData(int level) const;
};
