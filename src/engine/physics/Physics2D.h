#pragma once

#include <limits>
#include <optional>
#include <vector>

#include "engine/base/Event.h"
#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/scene/Layer.h"

namespace Inkvale {

class Collider2D;

/// What a cast met. A cast that starts inside a collider meets it at its origin, at distance 0.
struct RaycastHit2D {
    Ref<Collider2D> collider;
    /// On the collider's surface.
    Vector2 point;
    Vector2 normal;
    /// Where the centre of the cast shape was.
    Vector2 centroid;
    float distance = 0;
};

/// The world of bodies and colliders as a whole.
///
/// Queries see the transforms as they are now, include triggers, and give each collider once, nearest first. They
/// replace the contents of the list they are given, which a caller keeps so as not to allocate. A direction need not be
/// of length 1; one of no length asks what is at the origin.
namespace Physics2D {

inline constexpr float Unlimited = std::numeric_limits<float>::max();

Vector2 Gravity();

/// Hands written transforms to the solver now rather than at the next step or query.
void SyncTransforms();

/// Stops collisions and triggers between two colliders, until undone or until either's object is deactivated.
void IgnoreCollision(Collider2D* a, Collider2D* b, bool ignore = true);

std::optional<RaycastHit2D> Raycast(Vector2 origin, Vector2 direction, float distance = Unlimited,
                                    LayerMask mask = LayerMask::All());
void RaycastAll(Vector2 origin, Vector2 direction, float distance, LayerMask mask, std::vector<RaycastHit2D>& hits);
void CircleCastAll(Vector2 origin, float radius, Vector2 direction, float distance, LayerMask mask,
                   std::vector<RaycastHit2D>& hits);
void BoxCastAll(Vector2 origin, Vector2 size, float angle, Vector2 direction, float distance, LayerMask mask,
                std::vector<RaycastHit2D>& hits);
/// A radius of 0 asks what is at a point. An edge loop has no inside.
void OverlapCircleAll(Vector2 center, float radius, LayerMask mask, std::vector<Ref<Collider2D>>& colliders);

/// For what follows bodies without being their child, such as a ragdoll's limb triggers. It is raised just before the
/// world step, when a move is a jump, and just after it, when a move is swept.
Event<>& OnBodiesMoved();
/// While a frame is drawn, moving bodies stand between their last two steps. This is raised once they are put there
/// and again once they are back.
Event<>& OnDrawPosesChanged();

/// What is in the solver now, for leak checks.
int BodyCount();
int JointCount();

}  // namespace Physics2D
}  // namespace Inkvale
