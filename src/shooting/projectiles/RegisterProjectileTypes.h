#pragma once

namespace Inkvale {

/// Makes the kinds of projectile known to content.
void RegisterProjectileTypes();

}  // namespace Inkvale
