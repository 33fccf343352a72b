/*
 * Wraps common skeleton operations so that most callers need not check for a missing skeleton,
 * animation or attachment. Setting and adding an animation both go through `FindPlayable`, which
 * logs the reason for a failure, and then attach the callback to the new track entry. Bone
 * positions and bone followers are handled here as well.
 */
#include "core/skeleton/SkeletonUtility.h"

#include "engine/skeleton/BoneFollower.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/ui/RectTransform.h"
#include "foundation/diagnostics/CustomDebug.h"

namespace Inkvale {

namespace {

// Gives an empty name for null, so the message about a missing skeleton can still be put together.
std::string NameOf(const ISkeletonAnimation* animation) {
    return animation ? animation->GetTransform().Name() : "";
}

/// Logs why the animation cannot be played, and gives null then.
const SkeletonClip* FindPlayable(ISkeletonAnimation* animation, std::string_view name) {
    if (animation == nullptr || animation->GetAnimationState() == nullptr) {
        CustomDebug::LogFormat("Skeleton asset {0} corrupted!", NameOf(animation));
        return nullptr;
    }
    const SkeletonClip* clip = animation->FindAnimation(name);
    if (clip == nullptr) CustomDebug::LogFormat("No animation {0} for asset {1}!", name, NameOf(animation));
    return clip;
}

// An animation that loops can complete many times. The callback is taken out of the lambda's own
// copy when it first runs, so later notices do not repeat it; this is also why the lambda is
// mutable. A null entry or an empty callback adds no listener.
void CallOnce(TrackEntry* entry, Event<TrackEntry*> TrackEntry::*notice, Callback<> callback) {
    if (entry != nullptr && callback) (entry->*notice).Add(entry, [callback]() mutable { callback.Take()(); });
}

}  // namespace

// When the animation cannot be played the result is null and the callback is dropped without being
// called, so a caller that waits for it has to check the result.
Ref<TrackEntry> SkeletonUtility::SafeSetAnimation(ISkeletonAnimation* animation, std::string_view animationName,
                                                  int animationIndex, bool loop, Callback<> callback) {
    const SkeletonClip* clip = FindPlayable(animation, animationName);
    if (clip == nullptr) return nullptr;
    const Ref<TrackEntry> entry = animation->GetAnimationState()->SetAnimation(animationIndex, *clip, loop);
    AddCompleteCallback(entry, std::move(callback));
    return entry;
}

// Queues on the track instead of replacing what plays there. As with `SafeSetAnimation`, a failure
// gives null and the callback never runs.
Ref<TrackEntry> SkeletonUtility::SafeAddAnimation(ISkeletonAnimation* animation, std::string_view animationName,
                                                  int animationIndex, bool loop, float delay, Callback<> callback) {
    const SkeletonClip* clip = FindPlayable(animation, animationName);
    if (clip == nullptr) return nullptr;
    const Ref<TrackEntry> entry = animation->GetAnimationState()->AddAnimation(animationIndex, *clip, loop, delay);
    AddCompleteCallback(entry, std::move(callback));
    return entry;
}

void SkeletonUtility::AddCompleteCallback(TrackEntry* trackEntry, Callback<> callback) {
    CallOnce(trackEntry, &TrackEntry::OnComplete, std::move(callback));
}

void SkeletonUtility::AddEndCallback(TrackEntry* trackEntry, Callback<> callback) {
    CallOnce(trackEntry, &TrackEntry::OnEnd, std::move(callback));
}

void SkeletonUtility::SafeRefreshSkeleton(ISkeletonAnimation* animation) {
    if (animation == nullptr || !animation->IsValid()) return;
    // The tracks go first, so no animation is left to pose the skeleton over the setup pose that
    // is restored last.
    animation->GetAnimationState()->ClearTracks();
    animation->GetAnimationState()->Update(0.0f);
    animation->GetSkeleton()->SetToSetupPose();
}

void SkeletonUtility::InitializeSkeletonAnimation(ISkeletonAnimation* animation, bool overwrite) {
    if (animation != nullptr) animation->Initialize(overwrite);
}

void SkeletonUtility::SetAttachment(ISkeletonAnimation* animation, std::string_view slotName,
                                    std::string_view attachmentName) {
    Skeleton* skeleton = animation ? animation->GetSkeleton() : nullptr;
    // An unknown attachment is passed over without a log, and the slot keeps what it shows.
    if (skeleton && skeleton->FindAttachment(slotName, attachmentName))
        skeleton->SetAttachment(slotName, attachmentName);
}

// Unlike most methods here, this one needs a skeleton that is not null.
Vector3 SkeletonUtility::BoneToWorldPosition(std::string_view boneName, ISkeletonAnimation* animation) {
    return animation->BoneToWorldPosition(animation->FindBone(boneName));
}

// The bone's position is taken as a point in the transform's space, at z 0. Without a bone that
// point is the origin, so the result is the transform's own position.
Vector3 SkeletonUtility::BoneToWorldPosition(const Bone* bone, const Transform* transform) {
    return transform->TransformPoint(Vector3(bone ? bone->WorldPosition() : Vector2(), 0.0f));
}

// The new object is named after the bone, "hand" giving "handFx". A skeleton on a canvas gets a
// `RectTransform`, as UI objects need one; the cast also gives null for a null skeleton, which
// leads to a plain object.
Ref<BoneFollower> SkeletonUtility::InstantiateBoneFollower(ISkeletonAnimation* animation, const std::string& boneName,
                                                           Transform* parent) {
    const std::string name = boneName + "Fx";
    const Ref<SceneObject> object = dynamic_cast<SkeletonGraphic*>(animation)
                                        ? SceneObject::Create<RectTransform>(name, parent)
                                        : SceneObject::Create(name, parent);
    const Ref<BoneFollower> follower = object->AddComponent<BoneFollower>();
    follower->SetSkeletonAnimation(animation);
    follower->SetBone(boneName);
    return follower;
}

}  // namespace Inkvale
