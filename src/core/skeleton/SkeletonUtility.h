#pragma once

#include "core/enums/ShooterColorType.h"
#include "core/enums/WeaponType.h"
#include "core/skins/ShooterSkinType.h"
#include "engine/base/Callback.h"
#include "engine/skeleton/ISkeletonAnimation.h"

namespace Inkvale {

class BoneFollower;

/// Calls on a skeleton, in the world or on a canvas, that log what is missing and go on.
class SkeletonUtility {
public:
    /// Both give null when the skeleton has no such animation. The callback runs at the first completion only.
    static Ref<TrackEntry> SafeSetAnimation(ISkeletonAnimation* animation, std::string_view animationName,
                                            int animationIndex = 0, bool loop = false, Callback<> callback = nullptr);
    static Ref<TrackEntry> SafeAddAnimation(ISkeletonAnimation* animation, std::string_view animationName,
                                            int animationIndex = 0, bool loop = false, float delay = 0.0f,
                                            Callback<> callback = nullptr);
    /// Each callback runs once.
    static void AddCompleteCallback(TrackEntry* trackEntry, Callback<> callback);
    static void AddEndCallback(TrackEntry* trackEntry, Callback<> callback);

    /// Clears all tracks and goes back to the setup pose.
    static void SafeRefreshSkeleton(ISkeletonAnimation* animation);
    static void InitializeSkeletonAnimation(ISkeletonAnimation* animation, bool overwrite);
    /// Does nothing unless the skeleton has that attachment for that slot.
    static void SetAttachment(ISkeletonAnimation* animation, std::string_view slotName,
                              std::string_view attachmentName);

    /// For a missing bone, the skeleton's origin.
    static Vector3 BoneToWorldPosition(std::string_view boneName, ISkeletonAnimation* animation);
    static Vector3 BoneToWorldPosition(const Bone* bone, const Transform* transform);
    static Ref<BoneFollower> InstantiateBoneFollower(ISkeletonAnimation* animation, const std::string& boneName,
                                                     Transform* parent);

    static SkinPointer FindSkin(std::string_view name, ISkeletonAnimation* animation);
    /// These start the animation afresh, which drops its tracks and subscribers. The second wears both skins at once.
    static void WearSkin(ISkeletonAnimation& animation, SkinPointer skin);
    static void WearCombinedSkin(ISkeletonAnimation& animation, const Skin& outfit, const Skin& weapon);
};

}  // namespace Inkvale
