#pragma once

namespace Inkvale {

/// Makes the kinds of projectile, the laser and their settings known to content.
void RegisterProjectileTypes();

}  // namespace Inkvale
