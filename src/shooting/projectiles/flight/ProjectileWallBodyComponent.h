#pragma once

#include <vector>

#include "engine/base/Ref.h"
#include "shooting/projectiles/ProjectileComponent.h"

namespace Inkvale {

class CircleCollider2D;
class CollidableObject;
class Collider2D;

/// What of the drawn arrow walls meet. While it flies, only its head does, thin on the line that it flies, so that a
/// line that clears a corner flies past it; its solid meets planks, props and other arrows as before, and no wall. Once
/// the arrow has stopped or broken, its solid meets walls as any projectile's does, from where it would have met them
/// had it met them all along.
class ProjectileWallBodyComponent final : public ProjectileComponent {
public:
    explicit ProjectileWallBodyComponent(CircleCollider2D* solid) : solid(solid) {}

    void Initialize(Projectile* mainProjectileValue, WeaponType type) override;
    void Deinitialize() override;

private:
    void Land();
    void MeetWalls();
    void Projectile_OnShouldSmash(CollidableObject* collidableObject);
    void Projectile_OnShouldStop();

    Ref<CircleCollider2D> solid;
    /// The walls' colliders that the solid passes while the arrow flies.
    std::vector<Ref<Collider2D>> walls;
};

}  // namespace Inkvale
