/*
 * Works out what an explosion reaches and what it does to props, bodies and limbs.
 * FindExplosibles() gathers the objects within the radius, and BlastProps() takes that list and
 * destroys or pushes the props in it. ThrowBodies() does the same work for loose bodies with the
 * separate enemy force. ExplodeLimb() stands apart from these: it removes one limb of a target
 * from both the drawn skeleton and the physics.
 */
#include "levels/explosions/ExplosionUtility.h"

#include <algorithm>

#include "engine/physics/Collider2D.h"
#include "engine/physics/Joint2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/SceneObject.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/skeleton/SkeletonRagdoll2D.h"
#include "foundation/diagnostics/CustomDebug.h"
#include "levels/collisions/CollidableObject.h"
#include "levels/collisions/CollidableObjectType.h"
#include "objects/physical/PhysicalLevelObject.h"
#include "objects/physical/PhysicalLevelObjectData.h"
#include "targets/LevelTarget.h"
#include "targets/limbs/LevelTargetLimb.h"
#include "targets/limbs/LevelTargetLimbPart.h"

namespace Inkvale {
namespace {

constexpr std::size_t MaxReachedColliders = 128;

/// Whether the nearest limb root at or above the bone is that of `limb`.
bool BelongsTo(const Bone& bone, const LevelTargetLimb& limb, const LevelTarget& target) {
    // Climbs from the bone towards the root and stops at the first limb found. A limb that hangs
    // below the given one is met first for its own bones, so those don't count as part of the
    // upper limb.
    for (const Bone* above = &bone; above != nullptr; above = above->Parent()) {
        if (const LevelTargetLimb* owner = target.FindLimb(above->Name())) return owner == &limb;
    }
    return false;
}

// Reaches just the joints that sit on this body; a joint on another body that links to this one
// stays enabled.
void DisableJoints(const Rigidbody2D& body) {
    for (const auto& joint : body.GetComponents<Joint2D>()) joint->SetEnabled(false);
}

}  // namespace

Vector2 ExplosionUtility::GetExplosionForce(const Transform* explosion, const Transform* affected,
                                            const ExplosionData& data, float explosionForce) {
    const Vector2 offset = affected->Position() - explosion->Position();
    // Runs from 1 at the centre to 0 at the edge: with radius 4 and distance 1 it is 0.75. It is
    // held at 0 farther out, and a radius of 0 also gives 0 instead of a division by zero.
    const float closeness = data.radius > 0 ? std::max(1 - glm::length(offset) / data.radius, 0.0f) : 0.0f;
    // The curve turns closeness into a share of the force, so its value at 0 decides what an
    // object at or beyond the edge still receives. The push points away from the explosion.
    return Normalized(offset) * (data.distanceDependence.Evaluate(closeness) * explosionForce);
}

Vector2 ExplosionUtility::ExplosionForce(const Transform* explosion, const Transform* affected,
                                         const ExplosionData& data) {
    return GetExplosionForce(explosion, affected, data, data.explosionForce);
}

Vector2 ExplosionUtility::EnemyExplosionForce(const Transform* explosion, const Transform* affected,
                                              const ExplosionData& data) {
    return GetExplosionForce(explosion, affected, data, data.enemyExplosionForce);
}

void ExplosionUtility::ApplyForce(Rigidbody2D* receiver, const Transform* explosible, const ExplosionData& data) {
    receiver->AddForce(ExplosionForce(explosible, receiver->transform, data), ForceMode2D::Impulse);
}

void ExplosionUtility::ApplyEnemyForce(Rigidbody2D* receiver, const Transform* explosible, const ExplosionData& data) {
    receiver->AddForce(EnemyExplosionForce(explosible, receiver->transform, data), ForceMode2D::Impulse);
}

std::vector<Ref<CollidableObject>> ExplosionUtility::FindExplosibles(Vector2 centre, const ExplosionData& data,
                                                                     const Collider2D* ignored) {
    std::vector<Ref<Collider2D>> colliders;
    Physics2D::OverlapCircleAll(centre, data.radius, DynamiteSettings::ExplosionMask(), colliders);
    // The limit is applied before the filter below, so colliders that are skipped later also use
    // up places.
    if (colliders.size() > MaxReachedColliders) colliders.resize(MaxReachedColliders);

    std::vector<Ref<CollidableObject>> reached;
    for (const Collider2D* collider : colliders) {
        if (collider == ignored) continue;
        const Ref<CollidableObject> collidable = collider->GetComponent<CollidableObject>();
        // The list gets one entry for each collider that passes, not one for each object.
        if (collidable && std::ranges::count(DynamiteSettings::ExplosibleTypes, collidable->Type()) > 0)
            reached.push_back(collidable);
    }
    return reached;
}

void ExplosionUtility::BlastProps(std::span<const Ref<CollidableObject>> reached, const Transform* explosion,
                                  const ExplosionData& data) {
    for (const CollidableObject* collidable : reached) {
        if (collidable->Type() != CollidableObjectType::PhysicalObject) continue;
        PhysicalLevelObject* prop = collidable->Owner<PhysicalLevelObject>();
        if (!prop) continue;
        // Equal strength is enough to destroy: damage 50 breaks a prop of strength 50 and only
        // pushes one of 51. Dynamite is destroyed whatever its strength.
        if (prop->Strength() <= data.damage || prop->PhysicalData().type == PhysicalLevelObjectType::Dynamite) {
            prop->DestroyObject();
        } else {
            ApplyForce(prop->GetRigidbody2D(), explosion, data);
        }
    }
}

void ExplosionUtility::ThrowBodies(std::span<const Ref<Rigidbody2D>> bodies, const Transform* explosion,
                                   const ExplosionData& data) {
    for (Rigidbody2D* body : bodies) {
        // Clears the old motion first, so that the throw depends on the blast alone and not on how
        // the body was moving.
        body->SetVelocity(Vector2());
        body->SetAngularVelocity(0);
        ApplyEnemyForce(body, explosion, data);
    }
}

void ExplosionUtility::ExplodeLimb(std::string_view boneName, LevelTarget* levelTarget) {
    LevelTargetLimb* limb = levelTarget->FindLimb(boneName);
    // Both lookups come before any change, so an unknown name is logged and leaves the target
    // whole.
    if (limb == nullptr) return CustomDebug::LogFormat("Not found explosive limb with name: {0}", boneName);
    Skeleton* skeleton = levelTarget->GetSkeletonAnimation()->GetSkeleton();
    if (skeleton->FindBone(boneName) == nullptr)
        return CustomDebug::LogFormat("Not found data with name = {0}, {1}", boneName, limb->RootBoneName());

    for (Slot& slot : skeleton->Slots()) {
        // An empty attachment leaves the slot with nothing to draw. Slots of limbs farther down
        // the skeleton keep theirs.
        if (BelongsTo(slot.GetBone(), *limb, *levelTarget)) slot.SetAttachment({});
    }

    const SkeletonRagdoll2D* ragdoll = levelTarget->Ragdoll2D();
    // Frees the root body by the given bone name, whether or not that bone is also among the
    // limb's parts below.
    if (const auto rootBody = ragdoll->GetRigidbody(boneName)) DisableJoints(*rootBody);
    for (const auto& part : limb->LimbParts()) {
        // Done before the body is looked up, so a part without a ragdoll body still loses its
        // collider.
        if (part->MainCollider()) part->MainCollider()->SetEnabled(false);
        const Ref<Rigidbody2D> body = ragdoll->GetRigidbody(part->BoneName());
        if (!body) continue;
        // Takes the body out of the simulation, so it neither moves nor collides from here on.
        body->SetSimulated(false);
        DisableJoints(*body);
        body->sceneObject->SetActive(false);
    }

    // The limb and the target each keep their own mark, so both must be told, and only once the
    // limb is gone.
    limb->MarkLimbExploded();
    levelTarget->MarkLimbExploded(std::string(boneName));
}

}  // namespace Inkvale
