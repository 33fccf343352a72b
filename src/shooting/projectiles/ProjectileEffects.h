#pragma once

#include <string_view>

#include "engine/base/Math.h"

namespace Inkvale {

class Projectile;

/// The one-off effects of projectiles. They play in the world and go when the level unloads.
namespace ProjectileEffects {

void PlayAt(std::string_view effectKey, Vector3 position, Quaternion rotation = {});
/// At its position and rotation.
void PlayOn(std::string_view effectKey, const Projectile& projectile);

}  // namespace ProjectileEffects

}  // namespace Inkvale
