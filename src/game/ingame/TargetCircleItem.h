#pragma once

#include "engine/render/Sprite.h"
#include "engine/tween/Ease.h"
#include "engine/ui/RectTransform.h"

class IconResize;

/// One object on the objects circle. It is hidden until the sweeping arrow reaches it.
class TargetCircleItem : public engine::Component {
public:
    float scaleValue = 1;  ///< What it pops to.
    engine::Ref<engine::RectTransform> rectTransform;
    engine::Ref<IconResize> image;
    float duration = 0.25f;
    engine::Ease easeType = engine::Ease::OutBack;

    void Display();
    void SetSprite(const engine::Sprite& sprite);
    void SetScale(float value) { scaleValue = value; }
};
