#pragma once

#include "shooting/projectiles/Projectile.h"

namespace Inkvale {

/// The pet's rocket: it flies straight and explodes, whatever the colour of whom it meets.
class PetRocketProjectile final : public Projectile {
public:
    void Fields(FieldVisitor& visit) override;

    ProjectileType Type() const override { return ProjectileType::PetRocket; }

private:
    ComponentList CoreComponents() override;

    Ref<CollisionNotifier> physicsCollisionNotifier;
    std::vector<CollidableObjectType> typesToRebound;
    std::vector<CollidableObjectType> typesToExplodeOnCollision;
};

}  // namespace Inkvale
