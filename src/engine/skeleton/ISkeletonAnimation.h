#pragma once

#include "engine/skeleton/AnimationState.h"
#include "engine/skeleton/Skeleton.h"

namespace Inkvale {

class Transform;

/// What `SkeletonAnimation` (in the world) and `SkeletonGraphic` (on a canvas) share: a skeleton and the state that
/// animates it. Both are built on first use, also on an inactive object, and are null without `skeletonData`.
class ISkeletonAnimation {
public:
    virtual ~ISkeletonAnimation() = default;

    /// With `overwrite`, starts afresh from the fields below, with a new animation state that has no subscribers. The
    /// skeleton stays the same object unless the data changed.
    void Initialize(bool overwrite);
    bool IsValid() { return GetSkeleton() != nullptr; }
    Skeleton* GetSkeleton();
    AnimationState* GetAnimationState();
    /// These give null for an unknown name, or without data.
    Bone* FindBone(std::string_view name);
    const SkeletonClip* FindAnimation(std::string_view name);

    /// What each frame does: advances the state, applies it and updates the bones. 0 shows a change at once.
    void Advance(float seconds);

    virtual Transform& GetTransform() const = 0;
    /// How long a unit of the rig is in the transform's space.
    virtual float UnitSize() const { return 1; }
    /// Where the bone is in the scene; for null, the origin of the skeleton.
    Vector3 BoneToWorldPosition(const Bone* bone) const;

    Ref<SkeletonData> skeletonData;
    std::string initialSkinName;
    /// Played on track 0 at every initialisation, if not empty.
    std::string startingAnimation;
    bool startingLoop = true;
    float timeScale = 1;
    bool usesUnscaledTime = false;

    /// After every initialisation.
    Event<ISkeletonAnimation*> OnRebuild;
    /// A ragdoll has moved the bones, which happens between frames too.
    Event<> OnBonesMoved;

protected:
    void SkeletonFields(FieldVisitor& visit);
    void CheckSkeletonContent() const;
    void AdvanceByFrame();
    /// The skeleton, or null. A clip that was started after this frame's `Advance` shows its first pose.
    Skeleton* PoseForDrawing();

private:
    std::shared_ptr<Skeleton> skeleton;
    std::shared_ptr<AnimationState> state;
};

}  // namespace Inkvale
