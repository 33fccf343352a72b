/*
 * Leads from a collider to its `CollidableObject` tag, then to the tag's owner, and from there to
 * a rigidbody. Limb parts take the route through the figure, and every other kind is looked up as
 * a prop.
 */
#include "levels/collisions/CollisionUtility.h"

#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/skeleton/SkeletonRagdoll2D.h"
#include "foundation/diagnostics/CustomDebug.h"
#include "levels/collisions/CollidableObject.h"
#include "objects/physical/PhysicalLevelObject.h"
#include "targets/LevelTarget.h"
#include "targets/limbs/LevelTargetLimbPart.h"

namespace Inkvale {

Ref<Rigidbody2D> CollisionUtility::FindLevelObjectRigidbody(const Collider2D* collider) {
    const auto collidable = collider->GetComponent<CollidableObject>();
    if (!collidable) return nullptr;
    if (collidable->Type() == CollidableObjectType::EnemyTrigger) return FindLevelTargetRigidbody(collidable);
    // `EnemyStand` comes this way too, and gives null unless its owner has a
    // `PhysicalLevelObject`.
    const auto prop = collidable->Owner<PhysicalLevelObject>();
    return prop ? prop->GetRigidbody2D() : nullptr;
}

Ref<Rigidbody2D> CollisionUtility::FindLevelTargetRigidbody(CollidableObject* collidable) {
    // This check is what lets the code below use the target and the limb part without null checks
    // of its own.
    if (!IsContainsLevelTargetRigidbody(collidable)) {
        CustomDebug::LogFormat("Collidable object with type = {0} isn't LevelTarget or LevelTargetLimbPart",
                               collidable->Type());
        return nullptr;
    }
    const auto target = collidable->Owner<LevelTarget>();
    const SkeletonRagdoll2D* ragdoll = target->Ragdoll2D();
    if (!ragdoll->IsActive()) return target->StandRigidbody();
    // An active ragdoll has bodies per bone, so the limb part's bone name picks the one that was
    // touched.
    return ragdoll->GetRigidbody(collidable->GetComponent<LevelTargetLimbPart>()->BoneName());
}

bool CollisionUtility::IsContainsLevelTargetRigidbody(CollidableObject* collidable) {
    return collidable->Owner<LevelTarget>() && collidable->GetComponent<LevelTargetLimbPart>();
}

}  // namespace Inkvale
