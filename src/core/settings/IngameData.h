#pragma once

#include "core/settings/SettingsLink.h"
#include "foundation/singletons/AssetSingleton.h"

namespace Inkvale {

class AdsSettings;
class AdsSkinPanelsSettings;
class AnnouncerSettings;
class BoltreachSettings;
class BoltreachVisualSettings;
class BonusLevelSettings;
class BossLevelSettings;
class BossLevelTargetSettings;
class BotSettings;
class CameraShakeSettings;
class ChestSettings;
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
class CurrencyAnnouncerSettings;
class DialogPopupSettings;
class DynamiteSettings;
class ForceMeterRewardPackSettings;
class ForceMeterUiSettings;
class GameModesInfo;
class HappyHoursVisualSettings;
class IngameCameraSettings;
class LaserSettings;
class LeagueRewardSettings;
class LeagueSettings;
class LeagueVisualSettings;
class LevelGraphicSettings;
class LevelTargetAnimationNamesSettings;
class LevelTargetSettings;
class LevelTargetSkinsSettings;
class LevelWinMotionSettings;
class LevelsOrder;
class LinkedMarkerLevelObjectSettings;
class LiquidSettings;
class MansionRewardPackSettings;
class MonopolySettings;
class MonopolyVisualSettings;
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
class SeasonEventSettings;
class SeasonEventVisualSettings;
class SequenceRewardPackSettings;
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
    struct Monopoly {
        void Fields(FieldVisitor& visit);

        SettingsLink<MonopolySettings> settings;
        SettingsLink<MonopolyVisualSettings> visualSettings;
    };

    struct Boltreach {
        void Fields(FieldVisitor& visit);

        SettingsLink<LevelsOrder> liveOpsLevelsOrder;
        SettingsLink<CurrencyAnnouncerSettings> currencyAnnouncerSettings;
        SettingsLink<BoltreachSettings> settings;
        SettingsLink<BoltreachVisualSettings> visualSettings;
    };

    struct SeasonEvent {
        void Fields(FieldVisitor& visit);

        SettingsLink<SeasonEventSettings> seasonEventSettings;
        SettingsLink<SeasonEventVisualSettings> seasonEventVisualSettings;
        SettingsLink<SequenceRewardPackSettings> forceMeterSeasonEventRewardPackSettings;
        SettingsLink<SpinRouletteSettings> spinRouletteCashSeasonEventRewardPackSettings;
        SettingsLink<SpinRouletteSettings> spinRouletteSkinSeasonEventRewardPackSettings;
        SettingsLink<SpinRouletteSettings> spinRouletteWaiponSeasonEventRewardPackSettings;
        SettingsLink<HappyHoursVisualSettings> happyHoursVisualSettings;
    };

    struct League {
        void Fields(FieldVisitor& visit);

        SettingsLink<LeagueSettings> leagueSettings;
        SettingsLink<LeagueVisualSettings> leagueVisualSettings;
        SettingsLink<LeagueRewardSettings> leagueRewardSettings;
        SettingsLink<BotSettings> botSettings;
        SettingsLink<ChestSettings> chestSettings;
        SettingsLink<HappyHoursVisualSettings> happyHoursVisualSettings;
    };

    struct Pets {
        void Fields(FieldVisitor& visit);

        SettingsLink<PetSkinsSettings> skinsSettings;
        SettingsLink<PetAnimationSettings> animationSettings;
        SettingsLink<PetRenderSeparatorSettings> renderSeparatorSettings;
        SettingsLink<PetUiSettings> uiSettings;
        SettingsLink<PetLevelSettings> levelSettings;
        SettingsLink<PetWeaponSkinSettings> weaponSkinSettings;
    };

    struct SettingsGroup {
        void Fields(FieldVisitor& visit);

        SettingsLink<GameModesInfo> modesInfo;
        SettingsLink<ShooterSettings> shooter;
        SettingsLink<CommonLevelSettings> level;
        SettingsLink<CommonPhysicalObjectsSettings> physicalObject;
        SettingsLink<CommonVisualObjectsSettings> commonVisualObjectsSettings;
        SettingsLink<CommonLevelTargetSettings> levelTarget;
        SettingsLink<CommonMonolithSettings> monolith;
        SettingsLink<DynamiteSettings> dynamiteSettings;
        SettingsLink<LevelTargetSettings> levelTargetSettings;
        SettingsLink<LiquidSettings> liquidSettings;
        SettingsLink<CommonSpikesSettings> commonSpikesSettings;
        SettingsLink<PerfectsSettings> currencySettings;
        SettingsLink<VibrationSettings> vibrationSettings;
        SettingsLink<AnnouncerSettings> announcerSettings;
        SettingsLink<AnnouncerSettings> skullAnnouncerSettings;
        SettingsLink<AdsSettings> adsSettings;
        SettingsLink<TutorialSettings> tutorialSettings;
        SettingsLink<ShooterSkinsSettings> shooterSkinsSettings;
        SettingsLink<WeaponSkinSettings> weaponSkinSettings;
        SettingsLink<LevelWinMotionSettings> levelWinMotionSettings;
        SettingsLink<CommonBackgroundsSettings> commonBackgroundsSettings;
        SettingsLink<RouletteRewardPackSettings> rouletteRewardSettings;
        SettingsLink<SingleRewardPackSettings> shopResultSettings;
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
        SettingsLink<AdsSkinPanelsSettings> shooterSkinPanelsSettings;
        SettingsLink<AdsSkinPanelsSettings> weaponSkinPanelsSettings;
        SettingsLink<CommonDynamicSettings> commonDynamicSettings;
        SettingsLink<ForceMeterUiSettings> forceMeterUiSettings;
        SettingsLink<ShooterAnimationSettings> shooterAnimationSettings;
        SettingsLink<MansionRewardPackSettings> mansionRewardPackSettings;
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
        SettingsLink<ShooterSkinsFxsSettings> shooterSkinsFxsSettings;
        Monopoly monopoly;
        Boltreach boltreach;
        SeasonEvent seasonEvent;
        League league;
        Pets pets;
        SettingsLink<CommonContentSettings> commonContentSettings;
        SettingsLink<LinkedMarkerLevelObjectSettings> linkedMarkerLevelObjectSettings;
    };

    static const SettingsGroup& Settings();

    void Fields(FieldVisitor& visit) override;

private:
    SettingsGroup settings;
};

}  // namespace Inkvale
