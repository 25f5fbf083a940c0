#include "game/box/objects/DropObject.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "game/box/GameController.h"
#include "game/box/InputController.h"
#include "game/box/Spawner.h"
#include "game/box/anim/ObjectAnimController.h"
#include "game/box/display/ComboCounter.h"
#include "game/box/display/TargetDisplay.h"
#include "game/box/objects/ScaleData.h"
#include "game/foundation/sound/SoundFXManager.h"

namespace {

/// What an object pays is saved with the box that it leaves, at the end of the frame.
void Pay(int points, int coins) {
    GameController::OnGetPoint.Raise(points);
    if (GameController::Instance) {
        GameController::Instance->CollectCoint(coins);
        GameController::Instance->SaveSoon();
    }
}

}  // namespace

void DropObject::Awake() {
    _rb = GetNode().Get<engine::Rigidbody>();
    _rb->SetType(engine::BodyType::Dynamic);
    isAble = true;
    isDroped = false;
    _animController = GetNode().Get<ObjectAnimController>();
}

void DropObject::OnDestroy() {
    // A partner left in mid-slide would hang in the air for ever, and be paid for nothing.
    if (DropObject* partner = _partner.Get(); partner && partner->_partner == this) partner->CancelMerge();
    _partner = nullptr;
}

void DropObject::Init(const ObjectData* levelData) {
    data = levelData;
    if (_icon) _icon->sprite = data->sprite;
    Appear();
    _rb->SetMass(data->mass);
    _mergeFX =
        _allMergeFX && data->nextData ? _allMergeFX->GetParticle(data->nextData->color) : EffectTemplate{};
    GameController::OnUnlockLevel.Raise(data->level);
    if (_animController) _animController->InitSkin(data->skinID);
}

float DropObject::FullScale() const {
    return _scaleData && data ? _scaleData->GetLevelScale(data->level) : 1;
}

void DropObject::Appear() {
    const float full = FullScale();
    if (_isLoad) return GetNode().SetLocalScale(full);
    GetNode().SetLocalScale(0);
    engine::tween::Scale(GetNode(), full, _duration).SetEase(_easeType);
}

void DropObject::OnSpawn() {
    _rb->SetType(engine::BodyType::Kinematic);
    EnableCollider(false);
    if (_animController) _animController->OnSpawn();
}

void DropObject::OnLoadGame() {
    _isLoad = true;
    isAble = true;
    isDroped = true;
    if (_animController) _animController->OnIdle();
}

void DropObject::OnMergeSpawn() {
    isDroped = true;
    if (ComboCounter::Instance) ComboCounter::Instance->Count(GetNode().Position(), data->level);
    if (_animController) _animController->OnIdle();
}

void DropObject::OnStartDrag() {
    _rb->SetType(engine::BodyType::Kinematic);
}

void DropObject::DisablePhysics() {
    _rb->SetType(engine::BodyType::Kinematic);
    _rb->Halt();
}

void DropObject::Drop() {
    _rb->SetType(engine::BodyType::Dynamic);
    EnableCollider(true);
    if (_animController) _animController->OnDrop();
}

void DropObject::EnableCollider(bool isEnable) {
    if (_collider) _collider->SetEnabled(isEnable);
}

void DropObject::OnCollid(float delay) {
    if (_animController) _animController->OnCollided(delay);
}

void DropObject::OnCollisionEnter(engine::Node& other) {
    if (!isAble) return;
    DropObject* touched = other.GetInParent<DropObject>();
    if (touched && touched->isAble) {
        if (touched->data && data && touched->data->ID == data->ID) {
            BeginMerge(*touched);
        } else {
            Land(touched);
        }
    }
    Land(nullptr);  // a wall, the floor, an object already merging, or the partner of a merge
}

void DropObject::Land(DropObject* other) {
    if (isDroped) return;
    isDroped = true;
    OnCollid(1);
    if (other) other->OnCollid(0.5f);
}

void DropObject::LockWith(DropObject& other) {
    isAble = other.isAble = false;
    DisablePhysics();
    other.DisablePhysics();
    // A sliding pair moves as if it weighed without end: solid, it would shove its neighbours through
    // the glass. It is out of play anyway, and its result grows in softly where it meets.
    EnableCollider(false);
    other.EnableCollider(false);
    _partner = other;
    other._partner = *this;
}

void DropObject::BeginMerge(DropObject& other) {
    LockWith(other);
    // The result appears where the lower one lies; at equal heights, where this one does.
    if (GetNode().Position().y > other.GetNode().Position().y) {
        Slide(*this, other, *this, other);
    } else {
        Slide(other, *this, *this, other);
    }
}

void DropObject::Slide(DropObject& mover, DropObject& stayer, DropObject& merger, DropObject& partner) {
    engine::tween::Scale(stayer.GetNode(), 0, _mergeSpeed);
    engine::Ref<DropObject> partnerRef = partner;
    engine::tween::Move(mover.GetNode(), stayer.GetNode().Position(), _mergeSpeed)
        .OnComplete(merger.Bind([&merger, partnerRef] {
            if (partnerRef) merger.OnMerge(*partnerRef);
        }));
}

void DropObject::OnMerge(DropObject& mergeObj) {
    const int level = data->level;
    Pay(2 * data->point, 2 * level);
    GameController::OnMerge.Raise();
    Sfx::Play("sfx_spawn");
    Sfx::Vibrate(VibrateMode::Light);
    PlayMergeEffect();

    const ObjectData* next = data->nextData;
    if (level >= Spawner::MAXLEVEL || !next || next == data) {
        if (TargetDisplay::Instance) TargetDisplay::Instance->OpenLastLevel();
    } else if (objectPrefab) {
        // A larger object that would begin inside a wall begins beside it instead, so that it does not
        // squeeze its neighbours through the glass while it grows.
        engine::Vec2 at = GetNode().Position();
        if (InputController::Instance && _scaleData) {
            at.x = InputController::Instance->ClampToWalls(at.x,
                                                           _radius * _scaleData->GetLevelScale(next->level));
        }
        DropObject& made = engine::Instantiate(objectPrefab, at);
        made.Init(next);
        made.OnMergeSpawn();
        if (Spawner::Instance) made.GetNode().SetParent(&Spawner::Instance->GetNode());
    }

    Unlock();
    mergeObj.Unlock();
    mergeObj.GetNode().Destroy();
    GetNode().Destroy();
}

void DropObject::Unlock() {
    _partner = nullptr;
}

void DropObject::CancelMerge() {
    _partner = nullptr;
    isAble = true;
    engine::Tween::KillAll(GetNode());
    GetNode().SetLocalScale(FullScale());
    EnableCollider(true);
    _rb->SetType(engine::BodyType::Dynamic);
    _rb->WakeUp();
}

void DropObject::DestroyObject() {
    OnDestroyObject();
    GetNode().Destroy();
}

void DropObject::OnDestroyObject() {
    if (data) Pay(data->point, data->level);
    PlayMergeEffect();
}

void DropObject::PlayMergeEffect() const {
    PlayEffect(_mergeFX, GetNode().Position(), FullScale());
}
