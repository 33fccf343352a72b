#pragma once

#include "engine/base/Math.h"
#include "levels/collisions/CollidableObjectType.h"

namespace Inkvale {

class Projectile;

namespace PhysicsSolutions {

/// Slows a projectile that has smashed on something of that kind, and sends it spinning away from the point.
void ApplySmashSettings(Projectile* projectile, Vector2 smashPosition, CollidableObjectType smashType);

}  // namespace PhysicsSolutions

}  // namespace Inkvale
