/*
 * Keeps the shooter's skeleton dressed in the player's current outfit and weapon skin. StartGame
 * subscribes to the player's skin events and to the level state, and Deinitialize takes the same
 * subscriptions back. Both routes end in RefreshSkin, which picks colour and weapon, resolves two
 * skin names through the settings and wears them as one combined skin. WearOutfit stands apart: it
 * is static and puts on an outfit without a weapon.
 */
#include "shooting/skins/ShooterSkinComponent.h"

#include "core/enums/GameMode.h"
#include "core/enums/ShooterColorType.h"
#include "core/enums/WeaponType.h"
#include "core/keys/AudioKeys.h"
#include "core/keys/EffectKeys.h"
#include "core/level/GameModeExtension.h"
#include "core/level/LevelContext.h"
#include "core/player/PlayerData.h"
#include "core/settings/GameModesInfo.h"
#include "core/settings/IngameData.h"
#include "core/skeleton/SkeletonUtility.h"
#include "core/skins/ShooterSkinType.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "foundation/diagnostics/CustomDebug.h"
#include "levels/Level.h"
#include "presentation/effects/EffectManager.h"
#include "presentation/sound/SoundManager.h"
#include "shooting/shooter/Shooter.h"
#include "shooting/skins/ProjectileSkinsSettings.h"
#include "shooting/skins/ShooterSkinsSettings.h"

namespace Inkvale {

void ShooterSkinComponent::WearOutfit(ShooterSkinType skinType, ISkeletonAnimation* animation,
                                      ShooterColorType colorType) {
    SkinPointer skin = SkeletonUtility::FindSkin(
        IngameData::Settings().shooterSkinsSettings->GetAssetSkin(skinType, colorType), animation);
    // Returns before WearSkin, so the figure is not touched when the rig lacks the skin.
    if (!skin) return CustomDebug::LogFormat("Cannot set {0} skin", skinType);
    SkeletonUtility::WearSkin(*animation, std::move(skin));
}

void ShooterSkinComponent::StartGame() {
    Player().OnShooterSkinSetted.Add(this, &ShooterSkinComponent::OnSkinChanged);
    Player().OnWeaponSkinSetted.Add(this, &ShooterSkinComponent::OnSkinChanged);
    Level::OnLevelStateChanged.Add(this, &ShooterSkinComponent::Level_OnLevelStateChanged);
    // Opens the gate that RefreshSkin tests; until here a refresh does nothing.
    allowChangeSkins = true;
}

void ShooterSkinComponent::Deinitialize() {
    Player().OnShooterSkinSetted.RemoveAll(this);
    Player().OnWeaponSkinSetted.RemoveAll(this);
    Level::OnLevelStateChanged.RemoveAll(this);
    allowChangeSkins = false;
}

void ShooterSkinComponent::RefreshSkin() {
    if (!allowChangeSkins || !shooter) return;
    ShooterColorType color = shooter->ColorType();
    WeaponType weaponType = Context().weaponType;
    // In these modes the weapon comes from the mode, not from the level's context, and the colour
    // is Default whatever the shooter's own. The menu scene is left out, so there the shooter
    // keeps its colour and the context's weapon.
    if (Context().sceneMode != GameMode::MenuScene && GameModeExtension::IsBoltreachLiveOps(Context().mode)) {
        // A mode that converts to no weapon falls back to None.
        weaponType = GameModesInfo::TryConvertModeToWeapon(Context().mode).value_or(WeaponType::None);
        color = ShooterColorType::Default;
    }

    const ShooterSkinType skinType = Player().CurrentSkin();
    const WeaponSkinType weaponSkinType = Player().GetCurrentWeaponSkin(weaponType);
    // Comes before the skeleton is fetched, so that both skins are looked up on the body the
    // shooter has after its own refresh.
    shooter->RefreshSkin(skinType);

    SkeletonAnimation* body = shooter->GetSkeletonAnimation();
    const std::string outfitName = IngameData::Settings().shooterSkinsSettings->GetAssetSkin(skinType, color);
    const std::string weaponName = IngameData::Settings().projectileSkinsSettings->GetAssetSkin(weaponSkinType, color);
    const SkinPointer outfit = SkeletonUtility::FindSkin(outfitName, body);
    const SkinPointer weapon = SkeletonUtility::FindSkin(weaponName, body);
    // Both skins or neither: if one is missing the combined skin is not worn, and listeners are
    // not told of a weapon that does not show.
    if (outfit && weapon) {
        SkeletonUtility::WearCombinedSkin(*body, *outfit, *weapon);
        OnWeaponSkinApplied.Raise(weaponSkinType);
    } else {
        // An empty name after Weapon or Shooter in the message shows which of the two was not
        // found.
        CustomDebug::LogFormat(
            "Can't set skin type {0} and weapon type {1} \nfor {2} string {3}.\n Weapon: {4} // Shooter: {5} // "
            "Weapon: {6}",
            skinType, weaponSkinType, body->Name(), outfitName, weapon ? weapon->Name() : "",
            outfit ? outfit->Name() : "", weaponName);
    }
}

// Serves both player events, so a new outfit and a new weapon give the same sound and effect. A
// refresh caused by the level state goes straight to RefreshSkin and stays silent.
void ShooterSkinComponent::OnSkinChanged() {
    RefreshSkin();
    SoundManager::Instance()->PlayOneShot(AudioKeys::Ui::WEAPONSKINSWIPE);
    EffectManager::Instance()->PlaySystemOnce(EffectKeys::FxGUISkinsCharacterChange, {}, {}, shooter->transform,
                                              TransformMode::Local);
}

void ShooterSkinComponent::Level_OnLevelStateChanged(LevelState state) {
    if (state == LevelState::Initialized) RefreshSkin();
}

}  // namespace Inkvale
