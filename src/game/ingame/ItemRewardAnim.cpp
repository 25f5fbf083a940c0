/*
 * Gives each reward its own copy of a prefab under this node and tweens it from the given position
 * to its target, where the copy is destroyed.
 */
#include "game/ingame/ItemRewardAnim.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"

void ItemRewardAnim::AddBoom(engine::Vec2 pos, float startScale) {
    if (bombPrefab) Fly(engine::Instantiate(bombPrefab, &GetNode()), gameIcon, pos, startScale);
}

void ItemRewardAnim::AddRainbow(engine::Vec2 pos, float startScale) {
    if (rainbowPrefab) Fly(engine::Instantiate(rainbowPrefab, &GetNode()), gameIcon, pos, startScale);
}

void ItemRewardAnim::AddChest(const engine::Sprite& chestIcon, engine::Vec2 pos, float startScale) {
    if (!chestPrefab) return;
    engine::Image& chest = engine::Instantiate(chestPrefab, &GetNode());
    chest.sprite = chestIcon;
    Fly(chest.GetNode(), inventoryIcon, pos, startScale);
}

void ItemRewardAnim::Fly(engine::Node& flier, const engine::Ref<engine::Node>& target, engine::Vec2 pos,
                         float startScale) {
    flier.SetPosition(pos);
    flier.SetLocalRotation(0);
    flier.SetLocalScale(startScale);
    // Without a target the icon stays where it started for the whole duration and then vanishes.
    const engine::Vec2 to = target ? target->Position() : pos;
    // The callback holds a Ref and tests it, because the node may be destroyed before the tween
    // ends.
    engine::Ref<engine::Node> flying = flier;
    engine::tween::Move(flier, to, duration).SetEase(easeType).OnComplete(Bind([flying] {
        if (flying) flying->Destroy();
    }));
}
