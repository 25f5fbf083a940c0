#pragma once

#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/tween/Ease.h"
#include "game/box/objects/AllMergeFX.h"
#include "game/box/objects/ObjectData.h"

class ObjectAnimController;
struct ScaleData;
namespace engine {
class SpriteRenderer;
}

/// An object that the player drops into the box. When two of one identity touch, the upper slides
/// onto the lower and one object of the next level takes their place.
class DropObject : public engine::Component, public engine::ContactHandler {
public:
    const ObjectData* data = nullptr;
    bool isAble = true;     ///< Not yet part of a merge.
    bool isDroped = false;  ///< Has landed.

    float _radius = 1.32f;                      ///< At scale 1.
    engine::Template<DropObject> objectPrefab;  ///< What its merge result is made from.
    engine::Ref<engine::SpriteRenderer> _icon;  ///< Optional: an animated object shows its skeleton.
    engine::Ease _easeType = engine::Ease::OutBack;
    float _duration = 0.25f;   ///< Seconds of the grow-in.
    float _mergeSpeed = 0.1f;  ///< Seconds of the slide.
    const ScaleData* _scaleData = nullptr;
    const AllMergeFX* _allMergeFX = nullptr;
    engine::Ref<engine::Collider> _collider;

    virtual void Init(const ObjectData* levelData);
    /// It becomes the held object.
    void OnSpawn();
    /// It comes from the saved box. Call this before `Init`.
    void OnLoadGame();
    /// A merge has made it. Call this after `Init`.
    void OnMergeSpawn();
    void OnStartDrag();
    void DisablePhysics();
    void Drop();
    /// At its full size.
    float GetRadius() const { return _radius * FullScale(); }
    /// Pays for the pair and replaces it by the next level.
    virtual void OnMerge(DropObject& mergeObj);

    /// Pays for the object and removes it.
    void DestroyObject();
    /// Pays for the object and shows its removal, but leaves it there.
    void OnDestroyObject();
    void EnableCollider(bool isEnable);
    /// Looks squashed for that many seconds.
    void OnCollid(float delay);
    /// Whether it is sliding into a merge with a partner that is still there.
    bool IsMerging() const { return bool(_partner); }
    /// What the saved box records it as.
    virtual const ObjectData* SavedData() const { return data; }

    void OnCollisionEnter(engine::Node& other) override;

protected:
    void Awake() override;
    void OnDestroy() override;

    virtual float FullScale() const;
    /// Grows in, unless it was restored.
    void Appear();
    /// Takes both objects out of play for the time of a slide.
    void LockWith(DropObject& other);
    /// The partner has been removed in mid-slide: back to play, whole and falling.
    virtual void CancelMerge();
    /// The part of the contact rule that lands the object.
    void Land(DropObject* other);
    /// The merge of `mover` onto `stayer`, which ends in `merger.OnMerge(partner)`.
    void Slide(DropObject& mover, DropObject& stayer, DropObject& merger, DropObject& partner);

    engine::Ref<engine::Rigidbody> _rb;
    engine::Ref<ObjectAnimController> _animController;

private:
    void BeginMerge(DropObject& other);
    void PlayMergeEffect() const;
    void Unlock();

    engine::Ref<DropObject> _partner;
    EffectTemplate _mergeFX;
    bool _isLoad = false;
};
