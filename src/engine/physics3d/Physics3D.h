#pragma once

#include <limits>
#include <span>

#include "engine/base/Ray.h"
#include "engine/base/Ref.h"
#include "engine/scene/Layer.h"

namespace Inkvale {

class BoxCollider3D;

struct RaycastHit3D {
    Ref<BoxCollider3D> collider;
    Vector3 point;
    /// Of length 1, facing the ray, in the world.
    Vector3 normal;
    /// Along the ray, from its origin.
    float distance = 0;
};

/// Ray casts against the enabled 3D colliders of active objects. Unlike the 2D physics, nothing here moves: the
/// colliders are read where their transforms are at the moment of the call.
namespace Physics3D {

/// Fills `hits` with what the ray meets within `maxDistance`, nearest first, and gives how many it filled. With more
/// hits than room, the nearest are kept. A ray that starts inside a box meets it where it leaves. Allocates nothing.
int Raycast(const Ray& ray, float maxDistance, LayerMask mask, std::span<RaycastHit3D> hits);
int Raycast(const Ray& ray, std::span<RaycastHit3D> hits);

}  // namespace Physics3D
}  // namespace Inkvale
