/*
 * Turns a reward into one visible picture in the popup. `SetupReward` first switches the pictures
 * by the reward's `Type()`, then finds its concrete class to read the skin and load the art from
 * the game settings. The two have to agree: a new kind of skin needs both a line in `ShowOnly` and
 * a cast in `SetupReward`.
 */
#include "ui/level/rewards/UiRewardReceiveScreenSkinHandler.h"

#include "core/enums/ShooterColorType.h"
#include "core/rewards/RewardData.h"
#include "core/settings/IngameData.h"
#include "core/skeleton/SkeletonUtility.h"
#include "core/skins/WeaponSkinSettings.h"
#include "core/utils/CommonUtility.h"
#include "engine/base/Fields.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/ui/graphics/Image.h"
#include "foundation/diagnostics/CustomDebug.h"
#include "gameflow/proposal/rewards/ShooterSkinReward.h"
#include "gameflow/proposal/rewards/WeaponSkinReward.h"
#include "pets/rewards/PetSkinReward.h"
#include "pets/ui/PetUiSettings.h"
#include "shooting/animation/ShooterAnimationSettings.h"
#include "shooting/skins/ShooterSkinComponent.h"
#include "shooting/skins/ShooterSkinsSettings.h"

namespace Inkvale {

void UiRewardReceiveScreenSkinHandler::Data::Fields(FieldVisitor& visit) {
    visit("shooterSkinAnimation", shooterSkinAnimation);
    visit("shooterRewardRoots", shooterRewardRoots);
    visit("weaponRewardRoots", weaponRewardRoots);
    visit("weaponSkinIcon", weaponSkinIcon);
    visit("petSkinAnimation", petSkinAnimation);
    visit("petRewardRoots", petRewardRoots);
}

UiRewardReceiveScreenSkinHandler::UiRewardReceiveScreenSkinHandler(Data handlerData) : data(std::move(handlerData)) {
    // `None` matches none of the three kinds, so every picture and its roots go off.
    ShowOnly(RewardType::None);
}

void UiRewardReceiveScreenSkinHandler::SetupReward(const RewardData& reward) const {
    // Runs before the casts, so a reward that is no skin, such as a currency, ends with everything
    // hidden and a log line.
    ShowOnly(reward.Type());
    if (const auto* outfit = dynamic_cast<const ShooterSkinReward*>(&reward)) return ShowShooter(outfit->skinType);
    if (const auto* weapon = dynamic_cast<const WeaponSkinReward*>(&reward)) return ShowWeapon(weapon->skinType);
    if (const auto* pet = dynamic_cast<const PetSkinReward*>(&reward)) return ShowPet(pet->skinType);
    CustomDebug::LogFormat("Not implemented logic for type {0} in {1}", reward.Type(),
                           "UiRewardReceiveScreenSkinHandler");
}

void UiRewardReceiveScreenSkinHandler::ShowOnly(RewardType type) const {
    // Switches a picture together with its extra roots. The calls below run in order, so a root
    // listed under two kinds follows the last one: shared by outfit and weapon, it would be hidden
    // for an outfit.
    const auto show = [](const Component& picture, const std::vector<Ref<SceneObject>>& roots, bool isShown) {
        picture.sceneObject->SetActive(isShown);
        CommonUtility::SetObjectsActive(roots, isShown);
    };
    show(*data.shooterSkinAnimation, data.shooterRewardRoots, type == RewardType::ShooterSkin);
    show(*data.weaponSkinIcon, data.weaponRewardRoots, type == RewardType::WeaponSkin);
    show(*data.petSkinAnimation, data.petRewardRoots, type == RewardType::PetSkin);
}

void UiRewardReceiveScreenSkinHandler::ShowShooter(ShooterSkinType skin) const {
    SkeletonGraphic* figure = data.shooterSkinAnimation;
    figure->skeletonData = IngameData::Settings().shooterSkinsSettings->GetSkeletonDataAsset(skin);
    // Emptied before the rebuild, so that a skin name meant for other skeleton data is not looked
    // up in the new data. `WearOutfit` dresses the figure once it is rebuilt.
    figure->initialSkinName.clear();
    figure->Initialize(true);
    ShooterSkinComponent::WearOutfit(skin, figure, ShooterColorType::Default);
    SkeletonUtility::SafeSetAnimation(figure, IngameData::Settings().shooterAnimationSettings->RandomDanceAnimation());
    // Queued behind the dance rather than replacing it.
    SkeletonUtility::SafeAddAnimation(figure, "idle_empty", 0, true);
}

void UiRewardReceiveScreenSkinHandler::ShowWeapon(WeaponSkinType skin) const {
    const WeaponSkinSettings& settings = *IngameData::Settings().weaponSkinSettings;
    // May be null, in which case the small picture is used and enlarged to 3 times its native
    // size. The scale is written in both cases, so a large picture shown after a small one goes
    // back to 1.
    const Ref<Sprite> large = settings.TryGetSkinUiResultSprite(skin);
    data.weaponSkinIcon->sprite = large ? large : settings.GetSkinUiSprite(skin);
    // Has to follow the change of sprite, since the size is taken from the sprite now set.
    data.weaponSkinIcon->SetNativeSize();
    data.weaponSkinIcon->transform->SetLocalScale(large ? 1.0f : ScaleWeaponIconRoot);
}

void UiRewardReceiveScreenSkinHandler::ShowPet(PetSkinType skin) const {
    data.petSkinAnimation->skeletonData = IngameData::Settings().pets.uiSettings->FindMainMenuSkeletonData(skin);
    // Forces a rebuild, so that the figure takes up the data just assigned.
    data.petSkinAnimation->Initialize(true);
}

}  // namespace Inkvale
