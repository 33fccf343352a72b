/*
 * Copies a bone's pose to this object in `LateUpdate`. `Initialize` resolves the renderer and the
 * bone, and runs again on a rebuild or while no valid renderer is known. The pose is then applied
 * in local space if the skeleton is the direct parent, and in world space otherwise.
 */
#include "core/skeleton/CustomBoneFollower.h"

#include "engine/base/Fields.h"
#include "engine/base/Log.h"
#include "engine/skeleton/SkeletonAnimation.h"

namespace Inkvale {

void CustomBoneFollower::Fields(FieldVisitor& visit) {
    Behaviour::Fields(visit);
    visit("skeletonRenderer", skeletonRenderer);
    visit("boneName", boneName);
    visit("followZPosition", followZPosition);
    visit("followBoneRotation", followBoneRotation);
    visit("followBoneRotationX", followBoneRotationX);
    visit("followBoneRotationY", followBoneRotationY);
    visit("followBoneRotationZ", followBoneRotationZ);
    visit("followSkeletonFlip", followSkeletonFlip);
    visit("followLocalScale", followLocalScale);
    visit("initializeOnAwake", initializeOnAwake);
}

void CustomBoneFollower::SetSkeletonRenderer(SkeletonAnimation* value) {
    // The old renderer must be let go before it is replaced, or its rebuilds would still call this
    // object.
    if (skeletonRenderer) skeletonRenderer->OnRebuild.RemoveAll(this);
    skeletonRenderer = value;
    Initialize();
}

bool CustomBoneFollower::SetBone(std::string name) {
    Bone* found = skeletonRenderer ? skeletonRenderer->FindBone(name) : nullptr;
    if (found == nullptr) {
        Log::Error("Bone not found: {}", name);
        return false;
    }
    bone = found;
    boneName = std::move(name);
    return true;
}

void CustomBoneFollower::Initialize() {
    // Cleared before anything can return, so no pointer into an earlier skeleton is kept.
    bone = nullptr;
    valid = skeletonRenderer && skeletonRenderer->IsValid();
    if (!valid) return;
    skeletonRenderer->OnRebuild.AddOnce(this, &CustomBoneFollower::Initialize);
    skeletonTransformIsParent = skeletonRenderer->transform == transform->Parent();
    if (!boneName.empty()) bone = skeletonRenderer->FindBone(boneName);
}

void CustomBoneFollower::Awake() {
    if (initializeOnAwake) Initialize();
}

void CustomBoneFollower::LateUpdate() {
    // This frame only sets things up; the object first moves on the next call.
    if (!valid || !skeletonRenderer) return Initialize();
    if (bone == nullptr && (boneName.empty() || !SetBone(boneName))) return;

    skeletonTransformIsParent ? FollowAsChild() : FollowInWorld();

    Vector3 scale(followLocalScale ? bone->scale : Vector2(1.0f), 1.0f);
    const Vector2 skeletonScale = skeletonRenderer->GetSkeleton()->scale;
    // The sign is negative when just one axis is flipped: scale (-1, 1) turns y over, while (-1,
    // -1) leaves it as it is.
    if (followSkeletonFlip) scale.y *= Sign(skeletonScale.x * skeletonScale.y);
    transform->SetLocalScale(scale);
}

void CustomBoneFollower::FollowAsChild() {
    // The bone's position is already in the parent's space, so it is used as the local position.
    // Following z means lying in the skeleton's plane, at local z 0.
    transform->SetLocalPosition(Vector3(bone->WorldPosition(), followZPosition ? 0.0f : transform->LocalPosition().z));
    if (followBoneRotation) transform->SetLocalRotation(RotationAboutZ(bone->WorldRotation() + MirrorAngle()));
}

void CustomBoneFollower::FollowInWorld() {
    Vector3 target = skeletonRenderer->BoneToWorldPosition(bone);
    if (!followZPosition) target.z = transform->Position().z;
    transform->SetPosition(target);
    if (!followBoneRotation) return;

    float boneRotation = bone->WorldRotation();
    if (const Transform* parent = transform->Parent()) {
        const Affine2 plane = Affine2::FromMatrix(parent->LocalToWorld());
        // A negative cross product means the parent mirrors the plane, which reverses the sense of
        // rotation: with axes (-1, 0) and (0, 1) it is -1, and 30 degrees become -30.
        boneRotation *= Sign(Cross(plane.xAxis, plane.yAxis));
    }
    const Vector3 skeletonAngles = skeletonRenderer->transform->EulerAngles();
    // An axis that is not followed is set to 0 rather than left at its present angle.
    transform->SetEulerAngles({followBoneRotationX ? skeletonAngles.x : 0.0f,
                               followBoneRotationY ? skeletonAngles.y : 0.0f,
                               followBoneRotationZ ? boneRotation + MirrorAngle() : 0.0f});
}

// Matters only when the bone's scale is copied too: at x scale -1, a bone at 30 degrees gives 210.
float CustomBoneFollower::MirrorAngle() const {
    return followLocalScale && bone->scale.x < 0.0f ? 180.0f : 0.0f;
}

}  // namespace Inkvale
