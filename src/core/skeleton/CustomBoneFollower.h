#pragma once

#include "engine/scene/Behaviour.h"

namespace Inkvale {

class Bone;
class SkeletonAnimation;

/// Keeps its object on a bone, with a switch for each part of the pose.
class CustomBoneFollower final : public Behaviour {
public:
    void Fields(FieldVisitor& visit) override;

    SkeletonAnimation* SkeletonRenderer() const { return skeletonRenderer; }
    void SetSkeletonRenderer(SkeletonAnimation* value);
    /// Logs an unknown name and gives false.
    bool SetBone(std::string name);
    /// Finds the bone again; it does so by itself whenever the skeleton is rebuilt.
    void Initialize();
    /// Moves to the bone; call it to do so ahead of the frame's own turn.
    void LateUpdate() override;

    std::string boneName;
    bool followZPosition = true;
    bool followBoneRotation = true;
    /// Where the skeleton is not its parent: X and Y take the skeleton's angles, and Z the bone's.
    bool followBoneRotationX = true;
    bool followBoneRotationY = true;
    bool followBoneRotationZ = true;
    bool followSkeletonFlip = true;
    bool followLocalScale = false;
    bool initializeOnAwake = true;

private:
    void Awake() override;
    void FollowAsChild();
    void FollowInWorld();
    /// A bone of negative x scale points the other way.
    float MirrorAngle() const;

    Ref<SkeletonAnimation> skeletonRenderer;
    bool valid = false;
    Bone* bone = nullptr;
    bool skeletonTransformIsParent = false;
};

}  // namespace Inkvale
