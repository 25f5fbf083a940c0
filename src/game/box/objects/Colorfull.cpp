/*
 * Turns a touch into a merge by wearing the touched object's data and sliding onto it, keeping its
 * own data in `_preset` to restore later.
 */
#include "game/box/objects/Colorfull.h"

#include "engine/tween/Tweens.h"
#include "game/box/objects/DropBomb.h"
#include "game/foundation/sound/SoundFXManager.h"

void Colorfull::OnCollisionEnter(engine::Node& other) {
    if (!isAble) return;
    isDroped = true;
    DropObject* touched = other.Get<DropObject>();
    if (!touched || other.Get<Colorfull>() || other.Get<DropBomb>() || !touched->isAble) return;

    _preset = data;
    data = touched->data;
    LockWith(*touched);
    engine::Ref<DropObject> partner = *touched;
    engine::Ref<DropObject> self = *this;
    // The partner runs the merge, so its own prefab and effect are used.
    engine::tween::Move(GetNode(), touched->GetNode().Position(), _mergeSpeed)
        .OnComplete(Bind([partner, self] {
            if (!partner || !self) return;
            partner->OnMerge(*self);
            Sfx::Play("sfx_ingame_rainbow");
            Sfx::Vibrate(VibrateMode::Light);
        }));
}

void Colorfull::CancelMerge() {
    // Restored first, because the base call resets the scale through `FullScale`, which reads
    // `data`.
    if (_preset) data = std::exchange(_preset, nullptr);
    DropObject::CancelMerge();
}

void Colorfull::OnDestroy() {
    // Whoever reads the box after this (a save, a count) sees the rainbow, not its partner's twin.
    if (_preset && !IsMerging()) data = _preset;
    DropObject::OnDestroy();
}
