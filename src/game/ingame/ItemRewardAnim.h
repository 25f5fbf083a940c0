#pragma once

#include "engine/core/Template.h"
#include "engine/render/Sprite.h"
#include "engine/tween/Ease.h"
#include "game/foundation/Singleton.h"

namespace engine {
class Image;
}

/// Reward icons that fly to their place on the screen and vanish there.
class ItemRewardAnim : public Velmora::Singleton<ItemRewardAnim> {
public:
    engine::Template<engine::Node> bombPrefab;
    engine::Template<engine::Node> rainbowPrefab;
    engine::Template<engine::Image> chestPrefab;
    engine::Ref<engine::Node> inventoryIcon;  ///< Where chests go.
    engine::Ref<engine::Node> gameIcon;       ///< Where bombs and rainbows go.
    float duration = 1;
    engine::Ease easeType = engine::Ease::InBack;

    void AddBoom(engine::Vec2 pos, float startScale);
    void AddRainbow(engine::Vec2 pos, float startScale);
    void AddChest(const engine::Sprite& chestIcon, engine::Vec2 pos, float startScale);

private:
    void Fly(engine::Node& flier, const engine::Ref<engine::Node>& target, engine::Vec2 pos,
             float startScale);
};
