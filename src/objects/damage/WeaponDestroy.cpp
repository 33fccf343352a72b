/*
 * Destroys the prop when the owner of an entering tag is a projectile of a listed type.
 */
#include "objects/damage/WeaponDestroy.h"

#include <algorithm>

#include "engine/base/Fields.h"
#include "levels/collisions/CollidableObject.h"
#include "objects/physical/PhysicalLevelObject.h"
#include "shooting/projectiles/Projectile.h"

namespace Inkvale {

void WeaponDestroy::Fields(FieldVisitor& visit) {
    visit("projectileTypes", projectileTypes);
}

void WeaponDestroy::PerformObjectDestroy() {
    sourceLevelObject->DestroyObject();
}

void WeaponDestroy::OnTriggerEnter(const CollidableObject& other) {
    const Projectile* projectile = other.Owner<Projectile>();
    // With an empty list nothing matches. The call is virtual, so a subclass can postpone the
    // destruction.
    if (projectile && std::ranges::count(projectileTypes, projectile->Type()) > 0) PerformObjectDestroy();
}

}  // namespace Inkvale
