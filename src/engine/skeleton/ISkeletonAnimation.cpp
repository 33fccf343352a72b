/*
 * Builds a skeleton and its animation state on demand and takes them through each frame. The
 * accessors go through `Initialize`, which returns early once a skeleton exists. A frame runs in a
 * fixed order: the state advances and writes local poses, then the skeleton turns these into world
 * placements, which drawing and followers read.
 */
#include "engine/skeleton/ISkeletonAnimation.h"

#include "engine/base/Fields.h"
#include "engine/base/Time.h"
#include "engine/scene/Transform.h"

namespace Inkvale {

void ISkeletonAnimation::Initialize(bool overwrite) {
    if (skeleton && !overwrite) return;
    if (!skeletonData) {
        state.reset();
        // Raised only when a skeleton was really dropped; the accessors come here on every call
        // while there is no data.
        if (std::exchange(skeleton, nullptr)) OnRebuild.Raise(this);
        return;
    }

    // Keeping the object for unchanged data keeps pointers to its bones and slots valid.
    if (!skeleton || &skeleton->Data() != skeletonData) skeleton = Make<Skeleton>(*skeletonData);
    // An unknown skin name falls back to the default skin, so a skin worn before does not linger.
    if (!skeleton->SetSkin(initialSkinName)) skeleton->SetSkin(SkinPointer());
    skeleton->SetToSetupPose();
    skeleton->UpdateWorldTransform();
    state = Make<AnimationState>(*skeletonData);
    if (const SkeletonClip* clip = skeletonData->FindAnimation(startingAnimation)) {
        // Only marks the clip as started. Its first pose appears with the next `Advance` or
        // `PoseForDrawing`, whichever comes first.
        state->SetAnimation(0, *clip, startingLoop);
    }
    // Comes last, so that handlers find both the skeleton and the new state in place.
    OnRebuild.Raise(this);
}

Skeleton* ISkeletonAnimation::GetSkeleton() {
    Initialize(false);
    return skeleton.get();
}

AnimationState* ISkeletonAnimation::GetAnimationState() {
    Initialize(false);
    return state.get();
}

Bone* ISkeletonAnimation::FindBone(std::string_view name) {
    return IsValid() ? skeleton->FindBone(name) : nullptr;
}

const SkeletonClip* ISkeletonAnimation::FindAnimation(std::string_view name) {
    return IsValid() ? skeleton->Data().FindAnimation(name) : nullptr;
}

void ISkeletonAnimation::Advance(float seconds) {
    if (!IsValid()) return;
    state->Update(seconds * timeScale);
    state->Apply(*skeleton);
    // A handler may have rebuilt the skeleton, or reset it and started another clip.
    if (!IsValid()) return;
    state->ApplyStartedClips(*skeleton);
    skeleton->UpdateWorldTransform();
}

Vector3 ISkeletonAnimation::BoneToWorldPosition(const Bone* bone) const {
    return GetTransform().TransformPoint(Vector3(bone ? bone->WorldPosition() * UnitSize() : Vector2(0), 0));
}

void ISkeletonAnimation::SkeletonFields(FieldVisitor& visit) {
    visit("skeletonData", skeletonData);
    visit("initialSkinName", initialSkinName);
    visit("startingAnimation", startingAnimation);
    visit("startingLoop", startingLoop);
    visit("timeScale", timeScale);
    visit("usesUnscaledTime", usesUnscaledTime);
}

// Stricter than `Initialize`: a name that is set but missing from the data throws here, while
// there the skin is logged and the animation passed over.
void ISkeletonAnimation::CheckSkeletonContent() const {
    if (!skeletonData) return;
    if (!initialSkinName.empty() && !skeletonData->FindSkin(initialSkinName)) {
        throw ContentError(fmt::format("{} has no skin \"{}\"", skeletonData->Path(), initialSkinName));
    }
    if (!startingAnimation.empty() && !skeletonData->FindAnimation(startingAnimation)) {
        throw ContentError(fmt::format("{} has no animation \"{}\"", skeletonData->Path(), startingAnimation));
    }
}

void ISkeletonAnimation::AdvanceByFrame() {
    Advance(usesUnscaledTime ? Time::UnscaledDeltaTime() : Time::DeltaTime());
}

Skeleton* ISkeletonAnimation::PoseForDrawing() {
    if (!IsValid()) return nullptr;
    // World placements are computed again only if a clip was started since the last pose, so
    // drawing one skeleton in several parts does not repeat the work.
    if (state->ApplyStartedClips(*skeleton)) skeleton->UpdateWorldTransform();
    return skeleton.get();
}

}  // namespace Inkvale
