#pragma once

#include "engine/scene/Component.h"

namespace Inkvale {

class Bone;
class ISkeletonAnimation;
class Skeleton;

/// Keeps its object on a bone, in the world or on a canvas: after every frame's animation, and at every step of a
/// ragdoll. It finds the bone again when the skeleton is rebuilt, and stays put while there is none.
class BoneFollower final : public Component {
public:
    void Fields(FieldVisitor& visit) override;
    void CheckContent() override;

    /// Unless one is set, the nearest skeleton at or above its parent.
    ISkeletonAnimation* GetSkeletonAnimation() const;
    void SetSkeletonAnimation(ISkeletonAnimation* value);
    const std::string& BoneName() const { return boneName; }
    /// Moves to the bone at once. Gives false when the skeleton has none of that name.
    bool SetBone(std::string name);
    /// Moves to the bone now.
    void Follow();

    bool followsRotation = true;
    bool followsScale = false;

private:
    void OnEnable() override;
    void OnDisable() override;
    Bone* FindBone();

    Ref<ISkeletonAnimation> skeletonAnimation;
    std::string boneName;

    Ref<ISkeletonAnimation> followed;
    /// The owner of `bone`.
    Ref<Skeleton> skeleton;
    Bone* bone = nullptr;
};

}  // namespace Inkvale
