#include "levels/explosions/ExplosionUtility.h"

#include "engine/physics/Collider2D.h"
#include "engine/physics/Joint2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/SceneObject.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/skeleton/SkeletonRagdoll2D.h"
#include "foundation/diagnostics/CustomDebug.h"
#include "targets/LevelTarget.h"
#include "targets/limbs/LevelTargetLimb.h"
#include "targets/limbs/LevelTargetLimbPart.h"

namespace Inkvale {
namespace {

/// Whether the nearest limb root at or above the bone is that of `limb`.
bool BelongsTo(const Bone& bone, const LevelTargetLimb& limb, const LevelTarget& target) {
    for (const Bone* above = &bone; above != nullptr; above = above->Parent()) {
        if (const LevelTargetLimb* owner = target.FindLimb(above->Name())) return owner == &limb;
    }
    return false;
}

void DisableJoints(const Rigidbody2D& body) {
    for (const auto& joint : body.GetComponents<Joint2D>()) joint->SetEnabled(false);
}

}  // namespace

Vector2 ExplosionUtility::GetExplosionForce(const Transform* explosion, const Transform* affected,
                                            const ExplosionData& data, float explosionForce) {
    const Vector2 offset = affected->Position() - explosion->Position();
    const float closeness = data.radius > 0 ? std::max(1 - glm::length(offset) / data.radius, 0.0f) : 0.0f;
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

void ExplosionUtility::ExplodeLimb(std::string_view boneName, LevelTarget* levelTarget) {
    LevelTargetLimb* limb = levelTarget->FindLimb(boneName);
    if (limb == nullptr) return CustomDebug::LogFormat("Not found explosive limb with name: {0}", boneName);
    Skeleton* skeleton = levelTarget->GetSkeletonAnimation()->GetSkeleton();
    if (skeleton->FindBone(boneName) == nullptr)
        return CustomDebug::LogFormat("Not found data with name = {0}, {1}", boneName, limb->RootBoneName());

    for (Slot& slot : skeleton->Slots()) {
        if (BelongsTo(slot.GetBone(), *limb, *levelTarget)) slot.SetAttachment({});
    }

    const SkeletonRagdoll2D* ragdoll = levelTarget->Ragdoll2D();
    if (const auto rootBody = ragdoll->GetRigidbody(boneName)) DisableJoints(*rootBody);
    for (const auto& part : limb->LimbParts()) {
        if (part->MainCollider()) part->MainCollider()->SetEnabled(false);
        const Ref<Rigidbody2D> body = ragdoll->GetRigidbody(part->BoneName());
        if (!body) continue;
        body->SetSimulated(false);
        DisableJoints(*body);
        body->sceneObject->SetActive(false);
    }

    limb->MarkLimbExploded();
    levelTarget->MarkLimbExploded(std::string(boneName));
}

}  // namespace Inkvale
