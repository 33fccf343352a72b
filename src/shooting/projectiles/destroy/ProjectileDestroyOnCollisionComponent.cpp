/*
 * Decides on each trigger contact whether the projectile is destroyed, and if so plays an effect
 * and sounds before destroying it. Subclasses supply only the keys, which are fetched once per
 * flight and kept until the next Initialize.
 */
#include "shooting/projectiles/destroy/ProjectileDestroyOnCollisionComponent.h"

#include "levels/collisions/CollidableObject.h"
#include "objects/physical/PhysicalLevelObject.h"
#include "objects/physical/PhysicalLevelObjectData.h"
#include "presentation/sound/SoundManager.h"
#include "shooting/ColorTypesSolutions.h"
#include "shooting/projectiles/Projectile.h"
#include "shooting/projectiles/ProjectileEffects.h"
#include "targets/LevelTarget.h"

namespace Inkvale {

ProjectileDestroyOnCollisionComponent::ProjectileDestroyOnCollisionComponent(
    std::vector<CollidableObjectType> typesThatDestroyProjectile,
    std::vector<PhysicalLevelObjectType> physicalLevelObjectTypes, CollisionNotifier* projectileCollisionNotifier)
    : ProjectileCollisionComponent(projectileCollisionNotifier),
      typesThatDestroyProjectile(std::move(typesThatDestroyProjectile)),
      physicalLevelObjectTypes(std::move(physicalLevelObjectTypes)) {}

void ProjectileDestroyOnCollisionComponent::Initialize(Projectile* mainProjectileValue, WeaponType type) {
    ProjectileCollisionComponent::Initialize(mainProjectileValue, type);
    // The keys come from pure virtual methods, so they are asked for here and not in the
    // constructor, where the subclass's overrides cannot be reached yet. A skin that changes in
    // mid-flight does not alter them.
    effectKeyOnDestroy = EffectKeyOnDestroy();
    soundsEffectKeyOnDestroy = SoundsEffectKeyOnDestroy();
}

void ProjectileDestroyOnCollisionComponent::OnTriggerEnter(CollidableObject* collidableObject) {
    if (!IsDestroyedBy(*collidableObject)) return;
    // Effect and sounds come before Destroy, while the projectile is still in flight and can be
    // handed to the effect.
    ProjectileEffects::PlayOn(effectKeyOnDestroy, *mainProjectile);
    for (const std::string& key : soundsEffectKeyOnDestroy) SoundManager::Instance()->PlaySound(key);
    mainProjectile->Destroy();
}

bool ProjectileDestroyOnCollisionComponent::IsDestroyedBy(const CollidableObject& collidableObject) const {
    // A contact passes if its type is listed or if the colour rule demands destruction; either one
    // is enough.
    if (std::ranges::count(typesThatDestroyProjectile, collidableObject.Type()) == 0 &&
        !ColorTypesSolutions::ShouldDestroyProjectileOnCollision(collidableObject.Owner<LevelTarget>(),
                                                                 mainProjectile->ColorType()))
        return false;
    // Physical objects face a second test, even when the colour rule let them through. With
    // PhysicalObject listed and only one material in physicalLevelObjectTypes, a prop of another
    // material returns false, as does a contact without a PhysicalLevelObject owner.
    if (collidableObject.Type() != CollidableObjectType::PhysicalObject) return true;
    const auto prop = collidableObject.Owner<PhysicalLevelObject>();
    return prop && std::ranges::count(physicalLevelObjectTypes, prop->PhysicalData().type) > 0;
}

}  // namespace Inkvale
