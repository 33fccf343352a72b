/*
 * Declares the asset that ties the separate settings assets together, so that code can reach them
 * from one static call. The links sit in one group, which holds the pets links as a nested record
 * and can be extended with sections from other folders. Callers read the group through a const
 * reference, while a field visitor reaches the same data through the chain of Fields methods.
 */
#pragma once

#include "core/settings/SettingsLink.h"
#include "core/utils/RecordSections.h"
#include "foundation/singletons/AssetSingleton.h"

namespace Inkvale {

// Forward declarations are enough to declare the links, and keep this widely shared header free of
// the settings' own headers. Code that reads through a link must include the header of the linked
// class itself: `modesInfo->firstModeToPlay` needs GameModesInfo.h.
class AdsSettings;
class AdsSkinPanelsSettings;
class AnnouncerSettings;
class BonusLevelSettings;
class BossLevelSettings;
class BossLevelTargetSettings;
class CameraShakeSettings;
class CoinLevelObjectSettings;
class ColorProfilesSettings;
class CommonBackgroundsSettings;
class CommonContentSettings;
class CommonDynamicSettings;
class CommonLevelSettings;
class CommonLevelTargetSettings;
class CommonMonolithSettings;
class CommonPhysicalObjectsSettings;
class CommonRewardSettings;
class CommonSpikesSettings;
class CommonVisualObjectsSettings;
class DialogPopupSettings;
class DynamiteSettings;
class ForceMeterRewardPackSettings;
class ForceMeterUiSettings;
class GameModesInfo;
class IngameCameraSettings;
class LaserSettings;
class LevelGraphicSettings;
class LevelTargetAnimationNamesSettings;
class LevelTargetSettings;
class LevelTargetSkinsSettings;
class LevelWinMotionSettings;
class LevelsOrder;
class LinkedMarkerLevelObjectSettings;
class LiquidSettings;
class PerfectsSettings;
class PetAnimationSettings;
class PetLevelSettings;
class PetRenderSeparatorSettings;
class PetSkinsSettings;
class PetUiSettings;
class PetWeaponSkinSettings;
class PortalsSettings;
class ProjectileSkinsSettings;
class ProjectileSmashSettings;
class ProjectileSmashShakeSettings;
class RocketLaunchDrawSettings;
class RouletteRewardPackSettings;
class ShooterAimingSettings;
class ShooterAnimationSettings;
class ShooterSettings;
class ShooterSkinsFxsSettings;
class ShooterSkinsSettings;
class ShooterTrajectoryDrawSettings;
class SingleRewardPackSettings;
class SkinsColorSettings;
class SkipAnimationSettings;
class SpinRouletteSettings;
class TransitionSettings;
class TutorialSettings;
class VibrationSettings;
class WeaponSkinSettings;

/// The hub of all tuning values: `IngameData::Settings().modesInfo->firstModeToPlay`. The links of a feature that the
/// game does not have are empty.
class IngameData final : public AssetSingleton<IngameData> {
public:
    // A plain record held by value inside SettingsGroup, not an asset of its own. Its links are
    // visited together, under one field of the group.
    struct Pets {
        void Fields(FieldVisitor& visit);

        SettingsLink<PetSkinsSettings> skinsSettings;
        SettingsLink<PetAnimationSettings> animationSettings;
        SettingsLink<PetRenderSeparatorSettings> renderSeparatorSettings;
        SettingsLink<PetUiSettings> uiSettings;
        SettingsLink<PetLevelSettings> levelSettings;
        // Has the same name as a link in SettingsGroup but another class, so the two cannot stand
        // in for each other.
        SettingsLink<PetWeaponSkinSettings> weaponSkinSettings;
    };

    /// An event's links are a section that its folder adds (`SettingsGroup::AddSection`, `Section<T>()`). Those of
    /// an order below `GroupsOrder` are visited after `shooterAnimationSettings`, the others, its groups, after
    /// `shooterSkinsFxsSettings`.
    struct SettingsGroup : RecordSections<SettingsGroup> {
        // The first order that counts as a group: a section of order 99 comes at the earlier
        // point, one of order 100 at the later.
        static constexpr int GroupsOrder = 100;

        // Lists the links by hand, so a new member needs a matching visit there, at the same place
        // in the order as its declaration here.
        void Fields(FieldVisitor& visit);

        SettingsLink<GameModesInfo> modesInfo;
        SettingsLink<ShooterSettings> shooter;
        SettingsLink<CommonLevelSettings> level;
        SettingsLink<CommonPhysicalObjectsSettings> physicalObject;
        SettingsLink<CommonVisualObjectsSettings> commonVisualObjectsSettings;
        // Not to be confused with levelTargetSettings below, which links another class.
        SettingsLink<CommonLevelTargetSettings> levelTarget;
        SettingsLink<CommonMonolithSettings> monolith;
        SettingsLink<DynamiteSettings> dynamiteSettings;
        SettingsLink<LevelTargetSettings> levelTargetSettings;
        SettingsLink<LiquidSettings> liquidSettings;
        SettingsLink<CommonSpikesSettings> commonSpikesSettings;
        // The class differs from what the member's name suggests: this links PerfectsSettings.
        SettingsLink<PerfectsSettings> currencySettings;
        SettingsLink<VibrationSettings> vibrationSettings;
        SettingsLink<AnnouncerSettings> announcerSettings;
        // Shares its class with announcerSettings, so only the field name tells the two apart,
        // both here and in a visit.
        SettingsLink<AnnouncerSettings> skullAnnouncerSettings;
        SettingsLink<AdsSettings> adsSettings;
        SettingsLink<TutorialSettings> tutorialSettings;
        SettingsLink<ShooterSkinsSettings> shooterSkinsSettings;
        SettingsLink<WeaponSkinSettings> weaponSkinSettings;
        SettingsLink<LevelWinMotionSettings> levelWinMotionSettings;
        SettingsLink<CommonBackgroundsSettings> commonBackgroundsSettings;
        SettingsLink<RouletteRewardPackSettings> rouletteRewardSettings;
        SettingsLink<SingleRewardPackSettings> shopResultSettings;
        // Same class as shopResultSettings, but a separate link, so the two results can be tuned
        // apart.
        SettingsLink<SingleRewardPackSettings> premiumShopResultSettings;
        SettingsLink<CameraShakeSettings> cameraShakeSettings;
        SettingsLink<LevelsOrder> levelsOrder;
        SettingsLink<TransitionSettings> transitionSettings;
        SettingsLink<ShooterAimingSettings> shooterAimingSettings;
        SettingsLink<ColorProfilesSettings> colorProfilesSettings;
        SettingsLink<BossLevelSettings> bossLevelSettings;
        SettingsLink<CommonRewardSettings> commonRewardSettings;
        SettingsLink<BossLevelTargetSettings> bossLevelTargetSettings;
        SettingsLink<ProjectileSkinsSettings> projectileSkinsSettings;
        SettingsLink<DialogPopupSettings> dialogPopupSettings;
        SettingsLink<PortalsSettings> portalsSettings;
        SettingsLink<IngameCameraSettings> ingameCameraSettings;
        SettingsLink<LaserSettings> laserSettings;
        SettingsLink<SpinRouletteSettings> spinRouletteSettings;
        SettingsLink<ForceMeterRewardPackSettings> forceMeterRewardPackSettings;
        // This link and the next use one class for two sets of panels, for shooter skins and for
        // weapon skins. Swapping them would still compile.
        SettingsLink<AdsSkinPanelsSettings> shooterSkinPanelsSettings;
        SettingsLink<AdsSkinPanelsSettings> weaponSkinPanelsSettings;
        SettingsLink<CommonDynamicSettings> commonDynamicSettings;
        SettingsLink<ForceMeterUiSettings> forceMeterUiSettings;
        // The last link before the sections of an order below GroupsOrder are visited. A link
        // declared after it belongs after that call in Fields too.
        SettingsLink<ShooterAnimationSettings> shooterAnimationSettings;
        SettingsLink<CoinLevelObjectSettings> coinLevelObjectSettings;
        SettingsLink<ProjectileSmashSettings> projectileSmashSettings;
        SettingsLink<ShooterTrajectoryDrawSettings> trajectoryDrawSettings;
        SettingsLink<RocketLaunchDrawSettings> rocketLaunchDrawSettings;
        SettingsLink<SkinsColorSettings> skinsColorSettings;
        SettingsLink<LevelTargetSkinsSettings> levelTargetSkinsSettings;
        SettingsLink<LevelGraphicSettings> levelGraphicSettings;
        SettingsLink<ProjectileSmashShakeSettings> projectileSmashShakeSettings;
        SettingsLink<LevelTargetAnimationNamesSettings> levelTargetAnimationNamesSettings;
        SettingsLink<BonusLevelSettings> bonusLevelSettings;
        SettingsLink<SkipAnimationSettings> skipAnimationSettings;
        // The sections from GroupsOrder upwards are visited between this link and pets.
        SettingsLink<ShooterSkinsFxsSettings> shooterSkinsFxsSettings;
        // Held by value, so the record itself is there even when its links are empty. Check the
        // single link, not the record.
        Pets pets;
        SettingsLink<CommonContentSettings> commonContentSettings;
        SettingsLink<LinkedMarkerLevelObjectSettings> linkedMarkerLevelObjectSettings;
    };

    // Static, so callers need not fetch the instance. The result is const, which keeps them from
    // replacing a link or changing the pets record.
    static const SettingsGroup& Settings();

    // Visits the group as one field, so the links lie one level below the asset's root, and those
    // of pets two levels below.
    void Fields(FieldVisitor& visit) override;

private:
    // Private, so other code reads it through Settings(), while visitors can fill or read it
    // through Fields.
    SettingsGroup settings;
};

}  // namespace Inkvale
