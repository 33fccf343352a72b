#pragma once

#include "engine/base/Ref.h"

namespace Inkvale {

class CollidableObject;
class Collider2D;
class Rigidbody2D;

/// Finds the body behind a collider.
namespace CollisionUtility {

/// That of a figure's limb part or of a prop; null for anything else.
Ref<Rigidbody2D> FindLevelObjectRigidbody(const Collider2D* collider);
/// The stand body of a figure that stands, or else the ragdoll's body of that part. Logs what is no limb part.
Ref<Rigidbody2D> FindLevelTargetRigidbody(CollidableObject* collidable);
/// Whether it is a limb part of a figure.
bool IsContainsLevelTargetRigidbody(CollidableObject* collidable);

}  // namespace CollisionUtility

}  // namespace Inkvale
