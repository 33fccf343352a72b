#pragma once

#include <string_view>

#include "engine/base/Math.h"
#include "objects/dynamite/DynamiteSettings.h"

namespace Inkvale {

class LevelTarget;
class Rigidbody2D;
class Transform;

/// How blasts push bodies, and how a limb is blown off.
namespace ExplosionUtility {

using ExplosionData = DynamiteSettings::ExplosionData;

/// The impulse on something at `affected`: away from the centre and weaker with distance; none at the centre itself.
Vector2 GetExplosionForce(const Transform* explosion, const Transform* affected, const ExplosionData& data,
                          float explosionForce);
Vector2 ExplosionForce(const Transform* explosion, const Transform* affected, const ExplosionData& data);
Vector2 EnemyExplosionForce(const Transform* explosion, const Transform* affected, const ExplosionData& data);
void ApplyForce(Rigidbody2D* receiver, const Transform* explosible, const ExplosionData& data);
void ApplyEnemyForce(Rigidbody2D* receiver, const Transform* explosible, const ExplosionData& data);

/// Hides the limb with that root bone and takes it out of the physics. An unknown one is only logged.
void ExplodeLimb(std::string_view boneName, LevelTarget* levelTarget);

}  // namespace ExplosionUtility

}  // namespace Inkvale
