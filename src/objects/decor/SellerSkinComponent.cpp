/*
 * Dresses the figure in one skin merged from its outfit and a randomly drawn weapon, anew at each
 * Enable.
 */
#include "objects/decor/SellerSkinComponent.h"

#include "core/skeleton/SkeletonUtility.h"
#include "core/utils/CommonUtility.h"
#include "engine/base/Random.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "foundation/diagnostics/CustomDebug.h"

namespace Inkvale {

SellerSkinComponent::SellerSkinComponent(std::string mainSkin, std::vector<std::string> allowedWeaponSkins)
    : mainSkin(std::move(mainSkin)), allowedWeaponSkins(std::move(allowedWeaponSkins)) {}

void SellerSkinComponent::Enable() {
    SkeletonAnimation* animation = levelObject->GetSkeletonAnimation();
    const SkinPointer outfit = SkeletonUtility::FindSkin(mainSkin, animation);
    const int weaponIndex = Random::Range(0, static_cast<int>(allowedWeaponSkins.size()));
    const SkinPointer weapon =
        SkeletonUtility::FindSkin(CommonUtility::SafeGet(allowedWeaponSkins, weaponIndex), animation);
    // Both skins are needed: if either is missing, this logs and leaves the skeleton untouched.
    if (!outfit || !weapon) return CustomDebug::LogFormat("No combined skins found in {0}", "SellerSkinComponent");

    // Merges into a new skin, so the two found skins are only read from.
    const auto combined = std::make_shared<Skin>("main_and_weapon_skin");
    combined->AddSkin(*outfit);
    combined->AddSkin(*weapon);
    // Rebuilds the skeleton, so it must come before GetSkeleton; a skin set earlier would be lost
    // with the old one.
    animation->Initialize(true);
    Skeleton& skeleton = *animation->GetSkeleton();
    skeleton.SetSkin(combined);
    // Follows SetSkin so that the slots take their attachments from the new skin.
    skeleton.SetToSetupPose();
}

}  // namespace Inkvale
