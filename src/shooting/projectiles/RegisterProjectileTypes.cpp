/*
 * Adds seven projectile classes to TypeRegistry, each under a string that equals its class name. A
 * kind that is to be found by name needs its own Add call here and its header above.
 */
#include "shooting/projectiles/RegisterProjectileTypes.h"

#include "engine/base/TypeRegistry.h"
#include "shooting/projectiles/kinds/BoltreachGravitygunProjectile.h"
#include "shooting/projectiles/kinds/BoltreachPortalgunProjectile.h"
#include "shooting/projectiles/kinds/BoltreachShotgunProjectile.h"
#include "shooting/projectiles/kinds/BoltreachSniperBulletProjectile.h"
#include "shooting/projectiles/kinds/PetRocketProjectile.h"
#include "shooting/projectiles/kinds/RocketProjectile.h"
#include "shooting/projectiles/kinds/SniperProjectile.h"

namespace Inkvale {

void RegisterProjectileTypes() {
    // The compiler does not check the string against the class, so after a class is renamed the
    // old key stays until it is edited by hand.
    TypeRegistry::Add<BoltreachGravitygunProjectile>("BoltreachGravitygunProjectile");
    TypeRegistry::Add<BoltreachPortalgunProjectile>("BoltreachPortalgunProjectile");
    TypeRegistry::Add<BoltreachShotgunProjectile>("BoltreachShotgunProjectile");
    TypeRegistry::Add<BoltreachSniperBulletProjectile>("BoltreachSniperBulletProjectile");
    TypeRegistry::Add<PetRocketProjectile>("PetRocketProjectile");
    TypeRegistry::Add<RocketProjectile>("RocketProjectile");
    TypeRegistry::Add<SniperProjectile>("SniperProjectile");
}

}  // namespace Inkvale
