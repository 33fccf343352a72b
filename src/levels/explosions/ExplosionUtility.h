#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "objects/dynamite/DynamiteSettings.h"

namespace Inkvale {

class CollidableObject;
class Collider2D;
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

/// What a blast at `centre` reaches: the explosible things among the nearest 128 colliders in its radius, apart from
/// `ignored`.
std::vector<Ref<CollidableObject>> FindExplosibles(Vector2 centre, const ExplosionData& data,
                                                   const Collider2D* ignored = nullptr);
/// Destroys each reached prop that the damage overcomes, and any dynamite, so that it goes off in turn, and pushes the
/// rest.
void BlastProps(std::span<const Ref<CollidableObject>> reached, const Transform* explosion, const ExplosionData& data);
/// Stops each body, so that the blast alone decides where it goes, and throws it with the force for figures.
void ThrowBodies(std::span<const Ref<Rigidbody2D>> bodies, const Transform* explosion, const ExplosionData& data);

/// Hides the limb with that root bone and takes it out of the physics. An unknown one is only logged.
void ExplodeLimb(std::string_view boneName, LevelTarget* levelTarget);

}  // namespace ExplosionUtility

}  // namespace Inkvale
