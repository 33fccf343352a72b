#pragma once

#include <memory>
#include <vector>

#include "core/enums/ProjectileType.h"
#include "core/enums/ShooterColorType.h"
#include "core/enums/WeaponType.h"
#include "core/lifecycle/IDeinitializable.h"
#include "engine/base/Event.h"
#include "engine/base/Math.h"
#include "engine/scene/Component.h"
#include "levels/collisions/CollidableObjectType.h"
#include "levels/lasers/ILaserDestroyable.h"
#include "pets/currency/ICoinCollector.h"

namespace Inkvale {

class CollidableObject;
class CollisionNotifier;
class PreviousFrameRigidbody2D;
class ProjectileComponent;
class Rigidbody2D;
class SpriteRenderer;
enum class PhysicalLevelObjectType;

/// Anything that a weapon fires. It is pooled and holds no rules: each flight gets a new list of
/// `ProjectileComponent`s, which meet only through its events and hear them in list order.
class Projectile : public Component, public IDeinitializable, public ICoinCollector, public ILaserDestroyable {
public:
    void Fields(FieldVisitor& visit) override;
    void CheckContent() override;

    /// A flight is these three calls, in this order, and then `Deinitialize`.
    void SetupColorType(ShooterColorType value) { colorType = value; }
    void Initialize(WeaponType weaponType);
    void InvokeShotEvent(const std::vector<Vector2>& trajectory);
    void Deinitialize() override;

    /// Asks its owner to pool it, which deinitializes it inside this call.
    void Destroy() { OnShouldDestroy.Raise(this); }
    void Smash(CollidableObject* collidableObject) { OnShouldSmash.Raise(collidableObject); }
    void StopTrajectoryPath() { OnShouldStop.Raise(); }
    void StartLaserDestroy() override { OnShouldLaserDestroy.Raise(false); }
    void StartImmediatelyLaserDestroy() { OnShouldLaserDestroy.Raise(true); }

    virtual ProjectileType Type() const = 0;
    ShooterColorType ColorType() const { return colorType; }
    Vector2 CurrentPosition() const override;
    /// What trails hang on.
    const Ref<Transform>& Root() const { return root; }
    const Ref<Rigidbody2D>& MainRigidbody2D() const { return mainRigidbody2D; }
    /// The relay of its trigger collider.
    const Ref<CollisionNotifier>& ProjectileCollisionNotifier() const { return projectileCollisionNotifier; }
    Transform* ProjectileSpriteRoot() const;
    /// Null before its first flight; it keeps its last values after one.
    Inkvale::PreviousFrameRigidbody2D* PreviousFrameRigidbody2D() const { return previousFrameRigidbody2D.get(); }
    /// Tells one trip out of the pool from the next.
    unsigned FlightNumber() const { return flightNumber; }

    /// The argument says whether it is to vanish at once.
    Event<bool> OnShouldLaserDestroy;
    Event<CollidableObject*> OnShouldSmash;
    /// It has come to rest in a wall or a figure.
    Event<> OnShouldStop;
    /// Its scene object is destroyed; pooling does not raise this.
    Event<> OnProjectileDestroy;
    Event<const std::vector<Vector2>&> OnShouldShot;
    Event<Projectile*> OnShouldDestroy;

protected:
    using ComponentList = std::vector<std::shared_ptr<ProjectileComponent>>;

    /// The behaviour of one flight.
    virtual ComponentList CoreComponents() { return {}; }

    Ref<Rigidbody2D> mainRigidbody2D;
    std::vector<CollidableObjectType> typesThatDestroyProjectile;
    std::vector<PhysicalLevelObjectType> physicalLevelObjectTypes;
    Ref<CollisionNotifier> projectileCollisionNotifier;
    Ref<SpriteRenderer> mainRenderer;

private:
    void OnDestroy() override { OnProjectileDestroy.Raise(); }

    Ref<Transform> root;
    ComponentList projectileComponents;
    std::shared_ptr<Inkvale::PreviousFrameRigidbody2D> previousFrameRigidbody2D;
    ShooterColorType colorType = ShooterColorType::None;
    unsigned flightNumber = 0;
};

}  // namespace Inkvale
