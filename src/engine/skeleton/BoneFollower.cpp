/*
 * Moves its object to a bone of a skeleton animation found through `FindBone`, which remembers the
 * source, its skeleton and the bone between calls. `Follow` does the moving: in the followers'
 * phase of each frame while enabled, whenever the source says its bones moved, and directly after
 * a change of source or bone.
 */
#include "engine/skeleton/BoneFollower.h"

#include "engine/base/Fields.h"
#include "engine/base/FrameLoop.h"
#include "engine/scene/Transform.h"
#include "engine/skeleton/ISkeletonAnimation.h"

namespace Inkvale {

void BoneFollower::Fields(FieldVisitor& visit) {
    Component::Fields(visit);
    visit("skeletonAnimation", skeletonAnimation);
    visit("boneName", boneName);
    visit("followsRotation", followsRotation);
    visit("followsScale", followsScale);
}

void BoneFollower::CheckContent() {
    const ISkeletonAnimation* source = GetSkeletonAnimation();
    if (source && source->skeletonData && !boneName.empty()) source->skeletonData->RequireBone(boneName);
}

ISkeletonAnimation* BoneFollower::GetSkeletonAnimation() const {
    if (skeletonAnimation || transform->Parent() == nullptr) return skeletonAnimation;
    return transform->Parent()->GetComponentInParent<ISkeletonAnimation>(Inactive::Include);
}

void BoneFollower::SetSkeletonAnimation(ISkeletonAnimation* value) {
    if (followed) followed->OnBonesMoved.RemoveAll(this);
    // Makes `FindBone` choose the source again and subscribe to it; with a null `value` that is
    // the nearest one above.
    followed = nullptr;
    skeletonAnimation = value;
    Follow();
}

bool BoneFollower::SetBone(std::string name) {
    boneName = std::move(name);
    // The bone is looked up only when the skeleton differs from the remembered one, so forgetting
    // it is what brings the new name into effect.
    skeleton = nullptr;
    Follow();
    return FindBone() != nullptr;
}

void BoneFollower::Follow() {
    if (FindBone() == nullptr) return;
    const Transform& space = followed->GetTransform();
    const Quaternion turn = RotationAboutZ(bone->WorldRotation());
    // The bone's world pose is in the skeleton's space, so for a direct child it serves as the
    // local one once scaled to the transform's units. Anything else goes through the scene.
    if (transform->Parent() == &space) {
        transform->SetLocalPosition(bone->WorldPosition() * followed->UnitSize());
        if (followsRotation) transform->SetLocalRotation(turn);
    } else {
        transform->SetPosition(followed->BoneToWorldPosition(bone));
        if (followsRotation) transform->SetRotation(space.Rotation() * turn);
    }
    // This is the bone's own scale, without that of its parents.
    if (followsScale) transform->SetLocalScale(Vector3(bone->scale, 1));
}

void BoneFollower::OnEnable() {
    FrameLoop::On(FramePhase::Followers).Add(this, &BoneFollower::Follow);
    Follow();
}

void BoneFollower::OnDisable() {
    FrameLoop::On(FramePhase::Followers).RemoveAll(this);
}

Bone* BoneFollower::FindBone() {
    if (!followed) {
        followed = GetSkeletonAnimation();
        if (!followed) return nullptr;
        followed->OnBonesMoved.Add(this, [this] {
            // The subscription is made once per source and survives `OnDisable`, so the handler
            // checks for itself.
            if (IsActiveAndEnabled()) Follow();
        });
    }
    // A null skeleton always leads to a new lookup, which clears `bone`; after `SetBone` both
    // sides may be null, and comparing alone would keep the old pointer.
    if (Skeleton* current = followed->GetSkeleton(); current == nullptr || current != skeleton) {
        skeleton = current;
        bone = followed->FindBone(boneName);
    }
    return bone;
}

}  // namespace Inkvale
