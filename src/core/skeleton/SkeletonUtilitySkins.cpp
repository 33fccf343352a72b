#include "core/player/PlayerData.h"
#include "core/services/GameServices.h"
#include "core/settings/IngameData.h"
#include "core/skeleton/SkeletonUtility.h"
#include "core/statistics/IPlayerStatisticService.h"
#include "engine/scene/Transform.h"
#include "foundation/diagnostics/CustomDebug.h"
#include "shooting/skins/ProjectileSkinsSettings.h"
#include "shooting/skins/ShooterSkinsSettings.h"

namespace Inkvale {

namespace {

void WearSkin(ISkeletonAnimation& animation, SkinPointer skin) {
    animation.Initialize(true);
    animation.GetSkeleton()->SetSkin(std::move(skin));
    animation.GetSkeleton()->SetToSetupPose();
}

}  // namespace

SkinPointer SkeletonUtility::FindSkin(std::string_view name, ISkeletonAnimation* animation) {
    if (name.empty() || animation == nullptr || !animation->skeletonData) return nullptr;
    return animation->skeletonData->FindSkin(name);
}

void SkeletonUtility::SetShooterSkin(ShooterSkinType skinType, ISkeletonAnimation* animation,
                                     ShooterColorType colorType) {
    SkinPointer skin =
        FindSkin(IngameData::Settings().shooterSkinsSettings->GetAssetSkin(skinType, colorType), animation);
    if (!skin) return CustomDebug::LogFormat("Cannot set {0} skin", skinType);
    WearSkin(*animation, std::move(skin));
}

void SkeletonUtility::SetShooterSkins(WeaponType weaponType, ISkeletonAnimation* animation,
                                      ShooterColorType colorType) {
    PlayerData* player = GameServices::Instance()->PlayerStatisticService()->PlayerData();
    const IngameData::SettingsGroup& settings = IngameData::Settings();
    const std::string outfitName = settings.shooterSkinsSettings->GetAssetSkin(player->CurrentSkin(), colorType);
    const std::string weaponName =
        settings.projectileSkinsSettings->GetAssetSkin(player->GetCurrentWeaponSkin(weaponType), colorType);
    const SkinPointer outfit = FindSkin(outfitName, animation);
    const SkinPointer weapon = FindSkin(weaponName, animation);
    if (!outfit || !weapon) {
        CustomDebug::LogFormat("Can't set skins for {0} string {1}. Weapon: {2} // Shooter: {3} string {4}",
                               animation->GetTransform().Name(), outfitName, weapon ? weaponName : "",
                               outfit ? outfitName : "", weaponName);
        return;
    }
    WearCombinedSkin(*animation, *outfit, *weapon);
}

void SkeletonUtility::WearCombinedSkin(ISkeletonAnimation& animation, const Skin& outfit, const Skin& weapon) {
    const auto both = std::make_shared<Skin>("shooter_and_weapon_skins");
    both->AddSkin(outfit);
    both->AddSkin(weapon);
    WearSkin(animation, both);
}

}  // namespace Inkvale
