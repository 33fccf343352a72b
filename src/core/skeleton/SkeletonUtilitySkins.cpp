/*
 * Finds skins by name and dresses a skeleton in one skin, or in two merged into a fresh skin that
 * goes through the same WearSkin path.
 */
#include "core/skeleton/SkeletonUtility.h"

namespace Inkvale {

SkinPointer SkeletonUtility::FindSkin(std::string_view name, ISkeletonAnimation* animation) {
    if (name.empty() || animation == nullptr || !animation->skeletonData) return nullptr;
    return animation->skeletonData->FindSkin(name);
}

void SkeletonUtility::WearSkin(ISkeletonAnimation& animation, SkinPointer skin) {
    // Initialising comes first, since it starts the skeleton afresh and would undo a skin set
    // earlier.
    animation.Initialize(true);
    animation.GetSkeleton()->SetSkin(std::move(skin));
    animation.GetSkeleton()->SetToSetupPose();
}

void SkeletonUtility::WearCombinedSkin(ISkeletonAnimation& animation, const Skin& outfit, const Skin& weapon) {
    const auto both = std::make_shared<Skin>("shooter_and_weapon_skins");
    both->AddSkin(outfit);
    both->AddSkin(weapon);
    WearSkin(animation, both);
}

}  // namespace Inkvale
